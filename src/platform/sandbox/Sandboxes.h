#pragma once

#include "platform/sandbox/AnalyticsSandbox.h"
#include "platform/sandbox/ConsentSandbox.h"
#include "platform/sandbox/CrashReportSandbox.h"
#include "platform/sandbox/GamesSandbox.h"
#include "platform/sandbox/IdentitySandbox.h"
#include "platform/sandbox/PushSandbox.h"
#include "platform/sandbox/StoreSandbox.h"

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
};

}  // namespace Platform
