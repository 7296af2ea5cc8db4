#pragma once

#include "engine/ui/Image.h"

/// One of the Christmas packs: locked, on sale or bought.
class EventOfferPack final : public Engine::Component {
public:
    void ResetUI();
    void ShowLockPart() { Show({.lock = true, .done = true, .button = true}); }
    void ShowActivePart() { Show({.lock = false, .done = false, .button = true}); }
    void ShowDonePart() { Show({.lock = false, .done = true, .button = false}); }
    void DoAnimActive();
    void DoAnimDone();

    Engine::Handle<Engine::Object> LockPart;
    Engine::Handle<Engine::Object> ActivePart;
    Engine::Handle<Engine::Object> DonePart;
    /// It cannot be pressed while the pack is locked.
    Engine::Handle<Engine::Object> PurchaseButton;
    Engine::Handle<Engine::Image> ImageLock;
    /// The veil over a pack that is not on sale.
    Engine::Handle<Engine::Image> ImageDone1;
    Engine::Handle<Engine::Image> ImageCheck;

private:
    struct Parts {
        bool lock;
        bool done;
        bool button;
    };

    void Show(Parts parts);
    void SetLocked(bool locked);
};
