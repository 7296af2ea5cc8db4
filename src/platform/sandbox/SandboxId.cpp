/*
 * Hashes the service's name with the device's id, so that ids differ between services, and keeps
 * 12 bytes, which make 24 hex digits.
 */
#include "platform/sandbox/SandboxId.h"

#include <fmt/format.h>

#include "common/Crypto.h"
#include "engine/system/Device.h"

namespace Platform {

std::string SandboxId(std::string_view service) {
    constexpr std::size_t idBytes = 12;
    return Crypto::Hex(Crypto::Sha256(fmt::format("{}/{}", service, Engine::Device::UniqueId())).substr(0, idBytes));
}

}  // namespace Platform
