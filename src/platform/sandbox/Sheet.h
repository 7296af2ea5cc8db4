#pragma once

#include "theme/Popup.h"

namespace Platform {

/// A full-screen sheet of the device, on which a sandbox service talks to the player. The game is paused while one is
/// open. Its controls are known to the driver as "Sandbox/<name>".
class Sheet : public Engine::Component {
public:
    /// An empty canvas above everything, to be laid out by the caller.
    static Sheet& Open();
    /// Fills it with a popup that says that this is a sandbox and that no money moves.
    Theme::Popup Popup(std::string title, Theme::PopupLook look = {});
    /// That notice alone, for a sheet with a layout of its own.
    static Theme::Widget Notice(Theme::Widget parent);

    /// For a sheet that only lies over the game and does not pause it.
    void LetGameRun() { cover.Reset(); }

    /// Gone at once; the game resumes with the next frame.
    void Close();

    /// The back key, while this is the topmost sheet.
    Engine::Action onBack;

protected:
    void OnAttach() override;

private:
    void Update() override;
    bool IsTopmost() const;

    Engine::Subscription cover;
    std::int64_t openedInFrame = 0;
};

}  // namespace Platform
