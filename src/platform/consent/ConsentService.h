#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace Platform {

struct ConsentRequest {
    enum class Geography { Actual, Eea, Elsewhere };

    /// Where the test devices are taken to be.
    Geography debugGeography = Geography::Actual;
    std::vector<std::string> testDeviceIds = {};
    bool isUnderAgeOfConsent = false;
};

/// Asks the player whether ads may be personalised, and remembers the answer.
class ConsentService : public Service<ConsentService> {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    /// With the error, if there was one.
    using Completion = std::function<void(const std::optional<std::string>&)>;

    /// Finds out whether this player must be asked.
    virtual void UpdateInformation(const ConsentRequest& request, Completion onDone) = 0;
    /// Completes when the form is dismissed, or when none is needed. The game goes on running behind the form.
    virtual void ShowFormIfRequired(Completion onDone) = 0;

    virtual Status ConsentStatus() const = 0;
    virtual bool IsFormAvailable() const = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;
};

}  // namespace Platform
