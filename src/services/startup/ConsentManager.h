#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

/// Has the player asked, once, whether ads may be personalised. It outlives scene loads.
class ConsentManager final : public Engine::Component {
public:
    static inline Engine::Handle<ConsentManager> I;

    /// Consent is still pending. It stays so for good after the form failed.
    bool WaitForConsent() const;
    /// The player has answered, or there is nothing to ask.
    static bool IsShowedConsent();
    static void ResetConsent();
    /// Runs the form step once the consent information is there.
    void CheckAndLoadConsentFormForiOS();

private:
    void Awake() override;
    void Start() override;
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void CheckAndLoadConsentForm();
    Engine::Routine LoadFormWhenInformed();

    bool _consentInfoUpdated = false;
    bool _popupLoaded = false;
    bool _consentDone = false;
};
