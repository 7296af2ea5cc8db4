/*
 * Holds the purchase code's log switch, its overlay texts and the log call that obeys the switch.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"

namespace PemaroLibs {

struct IAPConstant {
    enum class DebugType { Enable, Disable };
    static inline DebugType ENABLE_DEBUG = DebugType::Enable;
    static inline const bool kept = Engine::RunStatics::Keep(ENABLE_DEBUG);
};

/// What the busy overlay says about a purchase.
struct IAPMessage {
    static constexpr char START_BUY[] = "LOADING";
    static constexpr char FAIL_PURCHASE[] = "PURCHASE FAILED";
};

struct IAPUtilities {
    // The switch is read at each call, so a change takes effect from the next message on.
    static void DebugLog(std::string_view msg) {
        if (IAPConstant::ENABLE_DEBUG == IAPConstant::DebugType::Enable) Engine::Log::Info("IAP - {}", msg);
    }
};

}  // namespace PemaroLibs
