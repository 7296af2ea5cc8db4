#pragma once

#include "engine/Engine.h"
#include "theme/Widget.h"

/// Blocks the screen with a spinner and a status while something outside the game is awaited. A timed wait ends by
/// itself, and shows its final status for a moment before the overlay goes.
class BusyOverlay : public Engine::Component {
public:
    /// Ends a timed wait with this final status. Does nothing while none runs.
    void Hide(const std::string& status);
    void UpdateStatus(const std::string& status) { txtRestoreStatus->text = status; }
    /// A timed wait is running.
    bool IsStarted() const { return isStarted; }

    Engine::Handle<Engine::Object> _overlayRoot;
    Engine::Handle<Engine::Image> imgLoading;
    Engine::Handle<Engine::Text> txtRestoreStatus;
    /// Of the spinner, anticlockwise, in degrees for every 50 frames.
    float speed = 10;
    /// How long the final status stays.
    float waitingTime = 2;

protected:
    /// Makes its object a canvas with the overlay on it, hidden. Returns the overlay's root.
    Theme::Widget LayOutSpinner();

    /// Shows the text and restarts the time-out. A hide that was still to come is called off.
    void Open(const std::string& text);
    void CancelDelayedHide() { delayedHide.Stop(); }
    /// One frame: turns the spinner, and ends a timed wait that has run out with that status.
    void Advance(const std::string& timeOutStatus);
    /// What follows the final status.
    virtual Engine::Routine C_Hide() = 0;

    bool isStarted = false;

private:
    /// In frames.
    int timeOut = 0;
    float spinnerAngle = 0;
    Engine::RoutineHandle delayedHide;
};
