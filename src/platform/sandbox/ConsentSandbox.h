#pragma once

#include "platform/consent/ConsentService.h"
#include "platform/sandbox/Replies.h"
#include "platform/sandbox/StateFile.h"

namespace Platform {

/// Asks every player once, on a sheet. It needs the device to be online.
class ConsentSandbox final : public ConsentService {
public:
    void UpdateInformation(const ConsentRequest& request, Completion onDone) override;
    void ShowFormIfRequired(Completion onDone) override;
    Status ConsentStatus() const override;
    bool IsFormAvailable() const override { return unansweredStatus == Status::Required; }
    void Reset() override;

private:
    void ShowForm(const Completion& onDone);

    StateFile state{"consent"};
    Replies replies;
    Status unansweredStatus = Status::Unknown;
};

}  // namespace Platform
