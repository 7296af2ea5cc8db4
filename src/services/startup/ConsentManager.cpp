/*
 * Takes the player through consent in two steps: update the consent information, then show the
 * form if one is required. Three flags record the progress, and WaitForConsent derives its answer
 * from two of them, which the loading screen polls. The callbacks set the flags, so nothing here
 * blocks.
 */
#include "services/startup/ConsentManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/ads/BackfillNetwork.h"
#include "platform/consent/ConsentService.h"

using namespace Engine;
using Platform::BackfillNetwork;
using Platform::ConsentRequest;
using Platform::ConsentService;

void ConsentManager::Awake() {
    I = this;
    Owner().KeepAcrossScenes();
}

void ConsentManager::Start() {
    if (auto* service = ConsentService::Installed()) {
        const ConsentRequest request{.debugGeography = ConsentRequest::Geography::Eea, .isUnderAgeOfConsent = false};
        Log::Info("ConsentManager: asking for the consent information, as for the EEA, of no minor");
        service->UpdateInformation(request, WhileAlive([this](const auto& error) { OnConsentInfoUpdated(error); }));
    } else {
        // A missing service takes the same path as a failed update, which ends the wait at once
        // instead of leaving it pending.
        OnConsentInfoUpdated("This device has no consent service.");
    }
    // The second ad network's reports then reach the game where its scene lives.
    if (auto* backfill = BackfillNetwork::Installed()) {
        backfill->SetReportsOnMainThread(true);
        Log::Info("ConsentManager: the back-fill network reports on the main thread");
    }
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    _consentInfoUpdated = true;
    Log::Info("ConsentManager: the consent information has {}", error ? "failed" : "arrived");
    if (!error) return CheckAndLoadConsentForm();
    // Both flags are needed to end the wait: WaitForConsent reports pending while either is false.
    _popupLoaded = _consentDone = true;
    Log::Error("ConsentManager: {}", *error);
}

void ConsentManager::CheckAndLoadConsentForm() {
    auto* service = ConsentService::Installed();
    // Leaves before _consentDone is cleared. Without a service no callback would come to set it
    // again, and the wait would reopen for good.
    if (!service) return;
    _consentDone = false;
    _popupLoaded = true;
    Log::Info("ConsentManager: showing the form, if one is required");
    service->ShowFormIfRequired(WhileAlive([this](const std::optional<std::string>& error) {
        if (error) return Log::Error("ConsentManager: {}", *error);
        Log::Info("ConsentManager: the form is done");
        _consentDone = true;
    }));
}

void ConsentManager::CheckAndLoadConsentFormForiOS() {
    StartRoutine(LoadFormWhenInformed());
}

Routine ConsentManager::LoadFormWhenInformed() {
    // The flag is set on failure too, so this routine moves on to the form step after either
    // outcome.
    co_await Until([this] { return _consentInfoUpdated; });
    CheckAndLoadConsentForm();
}

bool ConsentManager::WaitForConsent() const {
    // Until the form step has begun or been skipped, the answer is pending, whatever _consentDone
    // says.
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
