#include "services/startup/ConsentManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/consent/ConsentService.h"

using namespace Engine;
using Platform::ConsentRequest;
using Platform::ConsentService;

void ConsentManager::Awake() {
    I = this;
    Owner().KeepAcrossScenes();
}

void ConsentManager::Start() {
    auto* service = ConsentService::Installed();
    if (!service) return OnConsentInfoUpdated("This device has no consent service.");
    Log::Info("ConsentManager: updating the consent information");
    service->UpdateInformation({.debugGeography = ConsentRequest::Geography::Eea, .isUnderAgeOfConsent = false},
                               WhileAlive([this](const auto& error) { OnConsentInfoUpdated(error); }));
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    _consentInfoUpdated = true;
    if (!error) return CheckAndLoadConsentForm();
    _popupLoaded = _consentDone = true;
    Log::Error("ConsentManager: {}", *error);
}

void ConsentManager::CheckAndLoadConsentForm() {
    auto* service = ConsentService::Installed();
    if (!service) return;
    _consentDone = false;
    _popupLoaded = true;
    service->ShowFormIfRequired(WhileAlive([this](const std::optional<std::string>& error) {
        if (error) return Log::Error("ConsentManager: {}", *error);
        _consentDone = true;
    }));
}

void ConsentManager::CheckAndLoadConsentFormForiOS() {
    StartRoutine(LoadFormWhenInformed());
}

Routine ConsentManager::LoadFormWhenInformed() {
    co_await Until([this] { return _consentInfoUpdated; });
    CheckAndLoadConsentForm();
}

bool ConsentManager::WaitForConsent() const {
    if (!_popupLoaded) return true;
    Log::Info("Consent done: {}", _consentDone);
    return !_consentDone;
}

bool ConsentManager::IsShowedConsent() {
    const auto* service = ConsentService::Installed();
    return !service || !service->IsFormAvailable() || service->ConsentStatus() == ConsentService::Status::Obtained;
}

void ConsentManager::ResetConsent() {
    if (auto* service = ConsentService::Installed()) service->Reset();
}
