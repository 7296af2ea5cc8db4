/*
 * Builds a scene object with a system canvas and a touch area, and holds the App's cover from
 * OnAttach until Close or LetGameRun drops it. Update hands the back key to `onBack` of the
 * topmost sheet only.
 */
#include "platform/sandbox/Sheet.h"

#include "engine/App.h"
#include "engine/system/Input.h"

namespace Platform {

using namespace Engine;

Sheet& Sheet::Open() {
    return Scene::Create("Sandbox").Add<Sheet>();
}

void Sheet::OnAttach() {
    Owner().MarkAsSystem();
    Owner().Add<Canvas>(Theme::Layer::System);
    Owner().Add<TouchArea>();
    cover = App::Current().Cover();
    openedInFrame = Time::Frame();
}

Theme::Popup Sheet::Popup(std::string title, Theme::PopupLook look) {
    look.layer = Theme::Layer::System;
    const Theme::Popup popup(Owner(), std::move(title), look);
    Notice(popup).Pinned(Align::Bottom, 0, -56);
    return popup;
}

Theme::Widget Sheet::Notice(Theme::Widget parent) {
    const Theme::Widget notice = parent.Plate(700, 72, Theme::Ink);
    notice.Note("Sandbox: no money moves", 40).Tinted(Theme::Gold.main);
    return notice;
}

void Sheet::Close() {
    cover.Reset();
    Owner().SetActive(false);
    Owner().Destroy();
}

void Sheet::Update() {
    // The key press that led to this sheet is not meant for it.
    const bool back = Input::KeyDown(Input::Key::Back) && Time::Frame() != openedInFrame;
    // A copy is run, because the callback may close this sheet or replace `onBack` while it is
    // running.
    if (back && onBack && IsTopmost()) Action{onBack}();
}

bool Sheet::IsTopmost() const {
    const Sheet* topmost = nullptr;
    for (const Canvas& canvas : Canvas::Showing()) {
        // Later canvases overwrite earlier ones, so the last sheet in the showing order wins;
        // canvases without a sheet do not count.
        if (const auto* sheet = canvas.Owner().Get<Sheet>()) topmost = sheet;
    }
    return topmost == this;
}

}  // namespace Platform
