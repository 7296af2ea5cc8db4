#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Learns the device's public address once per run. Whatever goes wrong, the last good address serves instead.
class IPDetector {
public:
    static IPDetector& Instance();
    /// Replaces the one of this process.
    static void SetInstance(IPDetector detector) { Instance() = std::move(detector); }

    /// The lookup runs as a routine of that component.
    void RequestIP(Engine::Component& component);
    /// Empty until an address is known.
    std::string GetIPAddress() const;
    bool IsIPAddress() const;

    static void SetIPAddressToPlayerData(const std::string& ip);
    static std::string GetIPAddressFromPlayerData();

    /// Takes the address out of the service's reply.
    void OnReply(const std::string& text);

private:
    Engine::Routine LookUp();

    std::string ipAddress;
};
