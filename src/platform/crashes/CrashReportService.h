#pragma once

#include <string>

#include "platform/Service.h"

namespace Platform {

/// Keeps a trail of what the game did last, to be read after a crash.
class CrashReportService : public Service<CrashReportService> {
public:
    virtual void Activate() = 0;
    /// Dropped until the service is activated. Main thread only.
    virtual void LeaveBreadcrumb(const std::string& text) = 0;
};

}  // namespace Platform
