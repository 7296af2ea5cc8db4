#pragma once

#include "engine/core/RunStatics.h"
#include "engine/scene/Template.h"

namespace SocialServices::Demo::Advance {

class SocialConfirmNode;

/// Shows the social layer's questions below its own object, one at a time. The popup around it is the game's.
class SocialConfirmManager final : public Engine::Component {
public:
    /// The host is told true before a dialog shows, and false once it is answered.
    void Setup(std::function<void(bool)> showPopUpAction);

    /// Shows a copy of a template that has a SocialConfirmNode; set the actions right after. Throws before Setup.
    static void Show(const Engine::Template& ConfirmNode);
    static void SetBodyText(std::string bodyStr);

    void OnCloseButtonEvent() { AnswerWith(CloseAction); }
    void OnNoButtonEvent() { AnswerWith(NoAction); }
    void OnYesButtonEvent() { AnswerWith(YesAction); }
    void DismissPopup();

    // The dialog is dismissed and these are emptied after one has run, so it has to show any next dialog later.
    static inline Engine::Action CloseAction;
    static inline Engine::Action YesAction;
    static inline Engine::Action NoAction;
    static inline const bool kept = Engine::RunStatics::Keep(CloseAction, YesAction, NoAction);

private:
    void Awake() override { instance = *this; }
    void AnswerWith(Engine::Action action);
    void ShowHost(bool shown) const;

    static inline Engine::Handle<SocialConfirmManager> instance;

    Engine::Handle<SocialConfirmNode> CurrentNode;
    std::function<void(bool)> ShowPopUpAction;
};

}  // namespace SocialServices::Demo::Advance
