/*
 * Lays out covered, faded and clipped buttons on a canvas and checks which of them the ScenePlay
 * helpers report as reachable or readable. A tap that lands is noted by name in clicked.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/ScenePlay.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

Object& AddArea(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& area = parent.AddChild(std::move(name));
    area.SetAnchoredPosition(position);
    area.SetSize(size);
    area.Add<TouchArea>();
    return area;
}

class Survey : public ScenePlay {
protected:
    Survey() { page.Add<Canvas>(); }

    Object& AddButton(Object& parent, const std::string& name, Vec2 position) {
        Object& button = AddArea(parent, name, position, {200, 200});
        button.Add<Button>().onClick.Bind([this, name] { clicked.push_back(name); });
        button.AddChild("Label").Add<Text>().text = name;
        return button;
    }

    Object& page = Scene::Create("Page");
    std::vector<std::string> clicked;
};

TEST_F(Survey, ListsOnlyWhatAFingerReachesAndAnEyeSees) {
    AddButton(page, "Covered", {0, 0});
    // Reaches from 180 to 380 while the shield ends at 300, so a tap has to find the free strip
    // and not the covered centre.
    AddButton(page, "Peeking", {280, 0});
    AddArea(page, "Shield", {0, 0}, {600, 600});
    AddButton(page, "OffScreen", {2000, 0});
    // Alpha 0 hides the label but still lets the button take touches.
    AddButton(page, "Faded", {0, -600}).Add<CanvasGroup>().alpha = 0;
    Object& list = AddArea(page, "List", {0, 600}, {300, 300});
    list.Add<Mask>();
    AddButton(list, "ScrolledAway", {400, 0});
    Step();

    EXPECT_THAT(Buttons(), ElementsAre("Page/Peeking", "Page/Faded"));
    // The shield is a bare touch area with nothing to draw, so Covered can still be read beneath
    // it.
    EXPECT_THAT(Texts(), ElementsAre("Covered", "Peeking"));
    EXPECT_THROW(Tap("Page/Covered"), std::runtime_error);
    Tap("Page/Peeking");
    EXPECT_THAT(clicked, ElementsAre("Peeking"));
}

}  // namespace
