/*
 * Builds two scenes, a full-screen backdrop and above it a popup of sample widgets, with fixed
 * values and empty handlers.
 */
#include "theme/Gallery.h"

#include "engine/ui/Dropdown.h"
#include "theme/Popup.h"

namespace Theme {

using namespace Engine;

void BuildGallery() {
    Widget(Scene::Create("Scenery")).Stretched().Canvas("Backdrop", Layer::Screen).Backdrop("Scenes/Home");

    const Popup popup(Scene::Create("Gallery"), "Widgets", {.spacing = 22});
    popup.CloseButton({});

    const Widget readouts = popup.Row(60);
    readouts.Pill("Icons/Coin", "12500");
    const Widget bar = readouts.Bar(380, 72);
    // The fill and the caption are set separately: 0.6 here matches the 3/5 below.
    bar.Part("Fill").As<Image>().fillAmount = 0.6f;
    bar.Caption().As<Text>().text = "3/5";

    const Widget prizes = popup.Well(760, 250).Row(50);
    // Rays returns its own new child, so Behind moves the rays and not the prize.
    prizes.Amount("Icons/Hint", "x3").Rays(300).Behind();
    prizes.Card(190, 200).Picture("Icons/Freeze", 130).Badge("12").Pinned(Align::TopRight, 20, 20);
    prizes.Card(190, 200, Purple).Picture("Items/Chest5", 160);

    popup.Paragraph("Tap two identical toys to match them, and clear the table in time.");
    popup.Field("Name", "Your name");
    popup.Dropdown("Country").As<Dropdown>().options = {"Brazil", "Iceland", "Japan"};
    const Widget switches = popup.Row(70);
    switches.Toggle("Music");
    switches.Slider("Volume", 380);

    const Widget tools = popup.Row();
    tools.IconButton("Sound", Blue, {});
    // Out of use, so that the page shows the grey look too.
    tools.IconButton("Gear", Teal, {}).As<Button>().interactable = false;
    tools.Button("x2", Purple, {}).WithIcon("Glyphs/Video").Sized(340, 152);
    popup.Button("Play", Green, {});
    popup.TextButton("No thanks", {});
}

}  // namespace Theme
