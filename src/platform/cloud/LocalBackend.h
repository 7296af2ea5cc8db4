#pragma once

#include <filesystem>
#include <memory>

#include "cloud/Protocol.h"

namespace Cloud {
class Backend;
}

namespace Platform {

/// The backend inside the game. It opens its database at the first request, so that costs the main thread nothing.
class LocalBackend : public Cloud::Transport {
public:
    explicit LocalBackend(const std::filesystem::path& dataFolder);
    ~LocalBackend() override;

    /// Unix seconds, for the requests that follow.
    void SetTime(std::int64_t time) { now = time; }
    /// A damaged database is set aside and a new one begun: the progress itself is in the stored settings.
    void Open();
    Json Send(const Cloud::Request& request) override;

private:
    std::filesystem::path folder;
    std::filesystem::path remoteValuesFile;
    std::int64_t now = 0;
    std::unique_ptr<Cloud::Backend> backend;
};

}  // namespace Platform
