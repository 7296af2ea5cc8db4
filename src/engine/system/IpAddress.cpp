/*
 * Tells the version of an address by letting inet_pton parse it, first as IPv4, then as IPv6.
 */
#include "engine/system/IpAddress.h"

#include <arpa/inet.h>

namespace Engine {

std::optional<int> IpVersionOf(const std::string& text) {
    // c_str() would end at the NUL, and whatever follows it would go unchecked.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    in6_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) == 1) return 4;
    if (inet_pton(AF_INET6, text.c_str(), &parsed) == 1) return 6;
    return std::nullopt;
}

}  // namespace Engine
