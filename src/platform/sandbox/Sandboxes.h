#pragma once

#include "platform/sandbox/AnalyticsSandbox.h"

namespace Platform {

/// Every outside service that is played locally. They are installed while this lives, which needs a running App and
/// an open data folder.
struct Sandboxes {
    AnalyticsSandbox analytics;
};

}  // namespace Platform
