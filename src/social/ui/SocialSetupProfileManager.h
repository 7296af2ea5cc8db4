#pragma once

#include "engine/Engine.h"
#include "engine/core/RunStatics.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "social/core/Answer.h"

namespace SocialServices::Demo::Advance {

/// The popup that asks the player for a name and a country before they appear on a leaderboard, and the country
/// detection that fills in the country without asking. A host sets it up once with its show and hide callback.
class SocialSetupProfileManager final : public Engine::Component {
public:
    static constexpr char setupError[] = "SocialSetupProfileManager: You must first call Setup(...)";

    void Setup(std::function<void(bool)> showPopUpAction);
    /// Throws before Setup.
    static void Show();
    /// For the host, when the popup has appeared.
    void OnShow();
    /// Writes the name and the country, and closes the popup at once.
    void Save();
    void OnCloseClicked(bool confirmNewProfile);
    void OnCloseButtonClicked() { OnCloseClicked(false); }

    /// Whether the loaded user document still lacks a name or a country.
    static bool NeedToSetProfile();
    /// Asks the web, then the device, for a player without a country. Before Setup it answers false, then throws.
    static void DetectAndSetCountryIfExist(Done callback);
    void DetectAndSetCountryOnInstance(Done callback);

    static inline Engine::Handle<SocialSetupProfileManager> instance;
    /// Each runs once, and is then emptied. The argument: a new profile was confirmed.
    static inline std::function<void(bool)> CloseAction;
    static inline Engine::Action UpdateProfileAction;
    /// Hides the close button, so that the player has to save.
    static inline bool ForceUpdateProfile = false;
    static inline const bool kept = Engine::RunStatics::Keep(CloseAction, UpdateProfileAction, ForceUpdateProfile);

    Engine::Handle<Engine::InputField> nameField;
    Engine::Handle<Engine::Dropdown> countryDropdown;
    /// Shown only while no usable country is known.
    Engine::Handle<Engine::Object> countryDropdownParent;
    Engine::Handle<Engine::Button> ButtonSave;
    Engine::Handle<Engine::Button> ButtonClose;
    std::string _lastDetectedCountry;

private:
    void Awake() override;
    void FillOptions();
    void FillFields();
    void UseCountry(std::string code, Done callback);

    std::function<void(bool)> ShowPopUpAction;
};

}  // namespace SocialServices::Demo::Advance
