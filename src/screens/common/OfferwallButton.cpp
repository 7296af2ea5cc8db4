/*
 * Checks the connection first. Offline, a notice stands for two seconds and nothing is opened or
 * reported; online, the busy overlay goes up, the wall is opened and the click is reported.
 */
#include "screens/common/OfferwallButton.h"

#include "engine/system/Device.h"
#include "screens/overlay/RestorePanel.h"
#include "services/ads/OfferwallManager.h"
#include "services/analytics/CloudAnalytics.h"

using namespace Engine;

void OpenOfferwall(const std::string& location) {
    constexpr float offlineNoticeTime = 2;

    RestorePanel& overlay = RestorePanel::I();
    if (!Device::IsOnline()) {
        overlay.Show("Please check your \r\n internet connection!");
        Tweens::After(overlay, offlineNoticeTime, [&overlay] { overlay.InstantHide(); });
        return;
    }
    overlay.Show(RestorePanel::timedText);
    OfferwallManager::I().ShowOfferwall();
    AFramework::Analytics::CloudAnalytics::Track("OfferWall_Click", {{"location", location}});
}
