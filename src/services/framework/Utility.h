#pragma once

#include <string>

namespace AFramework::Utility {

/// The data folder, with a closing "/". Throws while none is open.
std::string GetSavePath();
/// The device's unique id.
const std::string& GetUDID();

}  // namespace AFramework::Utility
