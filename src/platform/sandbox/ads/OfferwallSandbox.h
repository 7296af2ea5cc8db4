#pragma once

#include <set>

#include "platform/ads/OfferwallService.h"
#include "platform/sandbox/Replies.h"
#include "platform/sandbox/StateFile.h"

namespace Theme {
class Widget;
}

namespace Platform {

/// A few offers that a tap completes; when all are done, the next visit finds them anew. The first open one is
/// "Sandbox/Accept". The placement "video_unit" is a house ad that pays a little. It needs the device to be online.
class OfferwallSandbox final : public OfferwallService {
public:
    void Connect(Text sdkKey) override;
    bool IsConnected() const override { return isConnected; }

    void RequestContent(Text placement) override;
    bool IsContentAvailable(Text placement) const override { return loaded.contains(placement); }
    bool IsContentReady(Text placement) const override { return loaded.contains(placement); }
    void ShowContent(Text placement) override;
    void CompleteAction(Text) override {}

    void RequestBalance() override;
    void Spend(int amount, Text spendId) override;

private:
    /// Answers with false also while there is no connection.
    void Answer(std::function<void(bool)> answer);
    int Balance() const;
    bool HasSpent(Text spendId) const;
    /// The balance and the note of the spend change together.
    void TakeOnce(int amount, Text spendId);
    void Earn(int amount);
    void ShowVideo(Text placement);
    void ShowWall(Text placement);
    void ListOffers(Theme::Widget list, Text placement);
    void Dismiss(Text placement);

    StateFile state{"offerwall"};
    Replies replies;
    std::set<std::string> loaded;
    bool isConnected = false;
};

}  // namespace Platform
