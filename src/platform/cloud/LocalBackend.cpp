/*
 * Runs the cloud backend inside the game, behind the same transport interface as a server. Open
 * checks the database file, moves a corrupt one out of the way and then creates the backend; Send
 * opens on demand. If opening throws, `backend` stays empty and the next request tries again.
 */
#include "platform/cloud/LocalBackend.h"

#include "cloud/Backend.h"
#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "engine/system/Files.h"

namespace Platform {
namespace {

constexpr char remoteValuesAsset[] = "remote-config.json";

void LogError(const std::string& error) {
    Engine::Log::Error("Cloud backend: {}", error);
}

void SetAsideIfDamaged(const std::filesystem::path& file) {
    try {
        // The temporary connection is closed before the handler below moves the file.
        if (exists(file)) Sql::Database(file).CheckIntegrity();
    } catch (const Sql::Error& error) {
        // Other errors, such as a file that cannot be opened, say nothing about damage, so the
        // file stays where it is.
        if (error.kind != Sql::Error::Kind::Corrupt) throw;
        LogError("its database was damaged and is now " + Engine::Files::SetAside(file).string());
    }
}

}  // namespace

LocalBackend::LocalBackend(const std::filesystem::path& dataFolder) : folder(dataFolder / "cloud") {
    if (Engine::Assets::Exists(remoteValuesAsset)) remoteValuesFile = Engine::Assets::Path(remoteValuesAsset);
}

// Defined here, where Cloud::Backend is a complete type, as unique_ptr needs to delete it.
LocalBackend::~LocalBackend() = default;

void LocalBackend::Open() {
    if (backend) return;
    SetAsideIfDamaged(folder / Cloud::Backend::databaseName);
    backend = std::make_unique<Cloud::Backend>(Cloud::BackendOptions{.dataFolder = folder,
                                                                     .remoteValuesFile = remoteValuesFile,
                                                                     .clock = [this] { return now; },
                                                                     .onError = LogError});
}

Json LocalBackend::Send(const Cloud::Request& request) {
    Open();
    return backend->Send(request);
}

}  // namespace Platform
