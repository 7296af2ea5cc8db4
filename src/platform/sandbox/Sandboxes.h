#pragma once

#include "platform/sandbox/AnalyticsSandbox.h"
#include "platform/sandbox/ConsentSandbox.h"
#include "platform/sandbox/CrashReportSandbox.h"
#include "platform/sandbox/GamesSandbox.h"
#include "platform/sandbox/IdentitySandbox.h"
#include "platform/sandbox/PushSandbox.h"
#include "platform/sandbox/StoreSandbox.h"
#include "platform/sandbox/ads/AudioAdSandbox.h"
#include "platform/sandbox/ads/BackfillSandbox.h"
#include "platform/sandbox/ads/MediationSandbox.h"
#include "platform/sandbox/ads/OfferwallSandbox.h"

namespace Platform {

/// Every outside service that is played locally. They are installed while this lives, which needs a running App and
/// an open data folder.
struct Sandboxes {
    AnalyticsSandbox analytics;
    ConsentSandbox consent;
    CrashReportSandbox crashReports;
    GamesSandbox games;
    IdentitySandbox identity;
    PushSandbox push;
    StoreSandbox store;
    MediationSandbox mediation;
    BackfillSandbox backfill;
    AudioAdSandbox audioAds;
    OfferwallSandbox offerwall;
};

}  // namespace Platform
