#pragma once

#include "engine/ui/InputField.h"

namespace SocialServices::Demo::Advance {

/// One question, built from a template. It may lack any of its parts.
class SocialConfirmNode : public Engine::Component {
public:
    // Each adds a listener to that button.
    void SetCloseEvent(Engine::Action action) { AddListener(CloseButton, std::move(action)); }
    void SetNoEvent(Engine::Action action) { AddListener(NoButton, std::move(action)); }
    virtual void SetYesEvent(Engine::Action action) { AddListener(YesButton, std::move(action)); }
    /// Those that were added above; the buttons keep their press feedback.
    void RemoveAllListeners() { listeners.clear(); }
    void SetBodyText(std::string bodyStr);

    Engine::Handle<Engine::Button> CloseButton;
    Engine::Handle<Engine::Button> YesButton;
    Engine::Handle<Engine::Button> NoButton;
    Engine::Handle<Engine::Text> BodyText;

private:
    void AddListener(Engine::Handle<Engine::Button> button, Engine::Action action);

    std::vector<Engine::Subscription> listeners;
};

/// A question whose Yes is usable only once a word has been typed, in whatever case.
class SocialDeleteConfirmNode final : public SocialConfirmNode {
public:
    void OnInputTextFieldChanged();

    Engine::Handle<Engine::InputField> _confirmTextField;
    std::string _confirmString = "confirm";

private:
    void OnEnable() override { OnInputTextFieldChanged(); }
};

}  // namespace SocialServices::Demo::Advance
