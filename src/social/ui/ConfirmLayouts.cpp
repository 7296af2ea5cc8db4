/*
 * Turns a ConfirmLook into a dialog template. ConfirmTemplate copies the look into the template's
 * builder, which adds the node component first and then stacks the emblem, optional body card,
 * question, optional word field and answers. The parts that must be reachable later go into the
 * node's handles; the buttons get no action here, because listeners are subscribed through the
 * node.
 */
#include "social/ui/ConfirmLayouts.h"

#include "social/ui/SocialConfirmNode.h"
#include "theme/Dialog.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;
using namespace Theme;

namespace {

void AddWordField(Widget dialog, SocialDeleteConfirmNode& node) {
    node._confirmTextField =
        dialog.Field("InputTextField", "Type the word here").Calling(&SocialDeleteConfirmNode::OnInputTextFieldChanged);
}

void AddAnswers(Widget dialog, SocialConfirmNode& node, const ConfirmLook& look) {
    // Hues are compared by name: with Red, Yes is red and No green, while the default Teal gives a
    // green Yes and an orange No.
    const bool isDangerous = look.hue.name == Red.name;
    const Widget row = dialog.Row(30);
    if (!look.no.empty())
        node.NoButton = row.Button(look.no, isDangerous ? Green : Orange, {}).Named("NoButtonEvent").Sized(360, 160);
    node.YesButton = row.Button(look.yes, isDangerous ? Red : Green, {}).Named("YesButtonEvent").Sized(360, 160);
    node.CloseButton = dialog.CloseButton({});
}

void LayOutConfirm(Object& root, const ConfirmLook& look) {
    root.Stretch();
    auto& node = look.asksForWord ? root.Add<SocialDeleteConfirmNode>() : root.Add<SocialConfirmNode>();
    const Widget dialog = Dialog(root, look.title, {.hue = look.hue});

    const Widget emblem = dialog.Group().Sized(300, 250);
    emblem.Rays(430);
    emblem.Picture(look.icon, 250);
    if (!look.body.empty()) {
        const Widget card = dialog.Card(640, 190);
        card.Picture("Icons/Avatar", 130).Pinned(Align::Left, 100, 4);
        node.BodyText = card.Note(look.body, 54).Stretched({200, 20, 30, 26}).Aligned(Align::Left);
    }
    dialog.Paragraph(look.question, 740);
    // The node is held as its base type here, so the derived one is looked up again; the same flag
    // created it above.
    if (look.asksForWord) AddWordField(dialog, root.Require<SocialDeleteConfirmNode>());
    AddAnswers(dialog, node, look);
}

}  // namespace

Template ConfirmTemplate(ConfirmLook look) {
    return {look.title, [look](Object& root) { LayOutConfirm(root, look); }};
}

}  // namespace SocialServices::Demo::Advance
