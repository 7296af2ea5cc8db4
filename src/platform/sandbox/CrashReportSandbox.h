#pragma once

#include "platform/crashes/CrashReportService.h"
#include "platform/sandbox/Journal.h"

namespace Platform {

/// Writes each breadcrumb to "breadcrumbs.jsonl" in the data folder at once, so that a crash loses none.
class CrashReportSandbox final : public CrashReportService {
public:
    void Activate() override {
        isActive = true;
        LeaveBreadcrumb("Launch");
    }

    void LeaveBreadcrumb(const std::string& text) override {
        if (isActive) journal.Append({{"breadcrumb", text}});
    }

private:
    static constexpr std::uintmax_t maxFileBytes = 64 * 1024;

    Journal journal{"breadcrumbs.jsonl", maxFileBytes};
    bool isActive = false;
};

}  // namespace Platform
