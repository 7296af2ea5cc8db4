/*
 * Passes on the engine's data folder, as a prefix for file names, and the device's id.
 */
#include "services/framework/Utility.h"

#include "engine/storage/Storage.h"
#include "engine/system/Device.h"

namespace AFramework::Utility {

std::string GetSavePath() {
    // Without this check the result would be "/", the root of the file system.
    if (Engine::Storage::Folder().empty()) throw std::runtime_error("No data folder is open.");
    return Engine::Storage::Folder().string() + "/";
}

const std::string& GetUDID() {
    return Engine::Device::UniqueId();
}

}  // namespace AFramework::Utility
