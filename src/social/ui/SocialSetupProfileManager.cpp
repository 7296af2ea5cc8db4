/*
 * Runs the profile popup and finds a country for players who have none. The host calls Setup, Show
 * then opens the popup through the host's callback, and the host answers with OnShow, which fills
 * the fields from the user document. Save sends the name and the country code to UserManager and
 * closes without waiting for the result. Detection is a separate path to the same document, and
 * the code it got from the web is kept to preselect a country in the form.
 */
#include "social/ui/SocialSetupProfileManager.h"

#include "common/JsonRead.h"
#include "engine/core/Random.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/save/SocialServicesConstant.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialServicesAdvanceManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;

namespace {

constexpr char otherCountry[] = "OTH";
constexpr char fallbackCountry[] = "US";
// Both bounds have nine digits, so a generated name has 13 characters: "User" and the number.
constexpr int firstGeneratedNumber = 100000000;
constexpr int endOfGeneratedNumbers = 999999999;

// Without a delegate the list is empty, and then no code counts as listed. It comes by value, so a
// caller that keeps a pointer from NameOf must hold the list in a variable.
Countries CountryList() {
    return SocialServicesConstant::Delegate ? SocialServicesConstant::Delegate->CountriesList() : Countries();
}

// The pointer leads into `countries` and is valid no longer than that list. Null means that the
// code is not in it.
const std::string* NameOf(const Countries& countries, const std::string& code) {
    const auto found = std::ranges::find(countries, code, &Countries::value_type::first);
    return found == countries.end() ? nullptr : &found->second;
}

// The match is exact, so "us" does not count when the list has "US".
bool IsListed(const std::string& code) {
    return !code.empty() && NameOf(CountryList(), code);
}

std::string FieldText(std::string_view field) {
    return JsonRead::AsString(UserManager::Field(field)).value_or("");
}

bool CanEditProfile() {
    return SocialServicesConstant::IsEnabled() && UserManager::instance() && UserManager::HasDocument();
}

void RefreshProfileDots() {
    NotificationDot::RefreshNotificationDots(NotificationDot::NotificationType::SocialSetupProfile);
}

}  // namespace

void SocialSetupProfileManager::Awake() {
    instance = *this;
    FillOptions();
    Logger::Log("SocialSetupProfileManager awake.");
}

// The host may give its settings only after this has woken.
void SocialSetupProfileManager::FillOptions() {
    if (!countryDropdown) return;
    // Emptied first, so that a second fill does not double the entries. The options hold names
    // alone, which is why Save has to look the code up again.
    countryDropdown->options.clear();
    for (const auto& [code, name] : CountryList()) countryDropdown->options.push_back(name);
}

void SocialSetupProfileManager::Setup(std::function<void(bool)> showPopUpAction) {
    instance = *this;
    ShowPopUpAction = std::move(showPopUpAction);
}

void SocialSetupProfileManager::Show() {
    if (!instance || !instance->ShowPopUpAction) throw std::logic_error(setupError);
    instance->ShowPopUpAction(true);
}

void SocialSetupProfileManager::OnShow() {
    // When the profile cannot be edited, the fields and buttons stay as they were.
    if (!CanEditProfile()) return;
    if (countryDropdown->options.empty()) FillOptions();
    // The limit comes first, so that a longer stored name shows, and saves, cut to it.
    if (nameField && SocialServicesConstant::Delegate)
        nameField->characterLimit = SocialServicesConstant::Delegate->DisplayNameLimit();
    FillFields();
    // Save turned both buttons off, and the next showing has to turn them on again.
    ButtonSave->interactable = true;
    ButtonClose->interactable = true;
    ButtonClose->Owner().SetActive(!ForceUpdateProfile);
}

void SocialSetupProfileManager::FillFields() {
    nameField->SetValue(FieldText(UserField::displayName));
    std::string country = FieldText(UserField::country);
    Logger::Log("SocialSetupProfileManager UpdateInfo " + country);
    // A listed country in the document wins over the detected one, which may itself be empty or
    // unlisted and is checked again below.
    if (!IsListed(country)) country = _lastDetectedCountry;
    Logger::Log("SocialSetupProfileManager UpdateInfo " + country);

    // With nothing stored and "FR" detected and listed, the dropdown is hidden but set to France,
    // and Save still reads it. A stored "OTH" is listed yet counts as unknown, so the dropdown
    // shows.
    const bool isKnown = IsListed(country) && country != otherCountry;
    if (!isKnown) country = otherCountry;
    countryDropdownParent->SetActive(!isKnown);

    const Countries countries = CountryList();
    const std::string* name = NameOf(countries, country);
    // An option that is not found selects index 0, the first country.
    const auto option = std::ranges::find(countryDropdown->options, name ? *name : "");
    countryDropdown->SetValueWithoutNotify(
        option == countryDropdown->options.end() ? 0 : int(option - countryDropdown->options.begin()));
}

void SocialSetupProfileManager::Save() {
    // The generated name goes into the field, because the update below reads the name from there.
    if (nameField->Value().empty())
        nameField->SetValue("User" + std::to_string(Random::Range(firstGeneratedNumber, endOfGeneratedNumbers)));
    const Countries countries = CountryList();
    const std::string selected = countryDropdown->SelectedText();
    // Turns the chosen name back into its code; if two countries shared a name, the first would be
    // taken. No match, as with an empty list, gives "US".
    const auto match = std::ranges::find(countries, selected, &Countries::value_type::second);
    const std::string country = match == countries.end() ? fallbackCountry : match->first;

    const auto onSaved = [this](bool success) {
        if (success) {
            Logger::Log("Update info success");
        } else {
            ButtonSave->interactable = true;
            Logger::Log("Update info fail");
        }
        // Runs after a failure as well. The static is emptied before the call, so an action that
        // sets a new one does not lose it.
        if (auto action = std::exchange(UpdateProfileAction, {})) action();
    };
    UserManager::I()->UpdateProfile({{UserField::displayName, nameField->Value()}, {UserField::country, country}},
                                    WhileAlive(onSaved));
    OnCloseClicked(true);
    ButtonSave->interactable = false;
    ButtonClose->interactable = false;
}

void SocialSetupProfileManager::OnCloseClicked(bool confirmNewProfile) {
    if (!ShowPopUpAction) throw std::logic_error(setupError);
    ShowPopUpAction(false);
    // The popup is told to hide first, and the action is taken out of the static before it runs,
    // so it may set the next one.
    if (auto action = std::exchange(CloseAction, {})) action(confirmNewProfile);
    if (!confirmNewProfile) ForceUpdateProfile = false;
}

// Answers false while no document is loaded, since missing fields would prove nothing then.
bool SocialSetupProfileManager::NeedToSetProfile() {
    return SocialServicesConstant::IsEnabled() && UserManager::HasDocument() &&
           !(UserManager::HasField(UserField::displayName) && UserManager::HasField(UserField::country));
}

void SocialSetupProfileManager::DetectAndSetCountryIfExist(Done callback) {
    if (!instance) {
        // Answered before the throw, so that whoever waits on the callback is not left hanging.
        Answer(callback, false);
        throw std::logic_error(setupError);
    }
    instance->DetectAndSetCountryOnInstance(std::move(callback));
}

void SocialSetupProfileManager::DetectAndSetCountryOnInstance(Done callback) {
    Logger::Log("DetectAndSetCountryIfExist");
    if (!SocialServicesConstant::IsEnabled()) {
        Logger::Log("DetectAndSetCountryIfExist 1");
        return Answer(callback, false);
    }
    if (!UserManager::HasDocument()) {
        Logger::Log("DetectAndSetCountryIfExist 2");
        return Answer(callback, false);
    }
    // A country already in the document is never replaced here. False therefore also means that
    // there was nothing to do, not just that detection failed.
    if (UserManager::HasField(UserField::country)) {
        Logger::Log("DetectAndSetCountryIfExist 3");
        return Answer(callback, false);
    }
    SocialServicesAdvanceManager::GetCountryByAPI(
        SocialServicesAdvanceManager::LookUpAddress(),
        WhileAlive([this, callback](const std::string& code) { UseCountry(code, callback); }));
}

void SocialSetupProfileManager::UseCountry(std::string code, Done callback) {
    // Kept before the check, even when empty or unlisted. The device's region is not kept here: if
    // the web gives nothing and the region is a listed "DE", "DE" goes to the document alone.
    _lastDetectedCountry = code;
    if (!IsListed(code)) {
        Logger::Log("DetectAndSetCountryIfExist not found " + (code.empty() ? "api_EMPTY" : "api_" + code));
        code = SocialServicesAdvanceManager::GetCountryByPlugin();
        if (!IsListed(code)) {
            Logger::Log("DetectAndSetCountryIfExist not found " + (code.empty() ? "plugin_EMPTY" : "plugin_" + code));
            return Answer(callback, false);
        }
    }
    Logger::Log("DetectAndSetCountryIfExist Country has found " + code);
    // Captures the callback and not `this`, so it does not depend on the popup still existing. The
    // dots refresh on either result, before the caller is answered.
    UserManager::I()->UpdateProfile({{UserField::country, code}}, [callback](bool success) {
        Logger::Log(success ? "DetectAndSetCountryIfExist Update info success"
                            : "DetectAndSetCountryIfExist Update info fail");
        RefreshProfileDots();
        Answer(callback, success);
    });
}

}  // namespace SocialServices::Demo::Advance
