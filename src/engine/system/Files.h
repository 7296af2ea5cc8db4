#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file system. What fails throws std::runtime_error, with a message that names the path and the reason.
namespace Engine::Files {

std::filesystem::path ProgramFolder();
/// $XDG_DATA_HOME/oaken-drift, or its usual place under the home folder.
std::filesystem::path DefaultDataFolder();

/// Makes the folder, with its parents, when it is missing, and closes it to everyone but its owner.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Empty when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file with one that only its owner can read. After a crash it holds the old bytes or the new, whole.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
/// Renames a damaged file to a name that nothing has yet, and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Keeps other processes out of a folder for as long as it lives, and no longer than the process does.
class FolderLock {
public:
    /// Throws when the folder cannot be written or another lock holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Engine::Files
