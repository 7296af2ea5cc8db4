/*
 * Finds the game's folders and reads, replaces and locks what is in them through POSIX calls. Fail
 * turns errno into an exception, and OpenFile closes its descriptor on whichever path leaves a
 * function. A write goes to a draft, is flushed to the disk and then takes the real name by a
 * rename. The lock rests on one descriptor that stays open as long as its FolderLock lives.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace Engine::Files {
namespace {

constexpr const char* dataFolderName = "oaken-drift";

// As a default argument, errno is read at the call, before the formatting in here can change it.
// Callers that do more after the failure pass a saved value.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    // Gives up ownership: the -1 left behind keeps the destructor from closing what the caller now
    // holds.
    int Release() { return std::exchange(descriptor, -1); }

private:
    int descriptor = -1;
};

bool WriteDurably(const fs::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return false;
    while (!bytes.empty()) {
        // A write may take fewer bytes than it was given: if 6 of 10 are accepted, remove_prefix
        // leaves 4 for the next round. A signal shows as EINTR and is retried.
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Descriptor()) == 0;
}

}  // namespace

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DefaultDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over, as if the variable were unset.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / dataFolderName;
    const char* const home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder to save in; name a folder with --data");
    return fs::path(home) / ".local/share" / dataFolderName;
}

void MakePrivateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("make the folder", folder, error.value());
    // A folder that everybody shares, such as /tmp, is not ours to close; nor do all file systems know permissions.
    if ((fs::status(folder).permissions() & fs::perms::sticky_bit) != fs::perms::none) return;
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
}

std::optional<std::string> Read(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("read", path);

    std::string bytes;
    char block[16 * 1024];
    while (const ssize_t count = read(file.Descriptor(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    // The draft lies in the file's own folder, so that rename can replace the file in one step.
    const fs::path draft = file.string() + ".new";
    if (!WriteDurably(draft, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
        // Saved first, because unlink may overwrite it.
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", file, error);
    }
    // The new name is safe from a power cut only once the folder is on the disk too.
    if (const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY); folder) fsync(folder.Descriptor());
}

fs::path SetAside(const fs::path& file) {
    // With "save.damaged-1" already there, "save" becomes "save.damaged-2".
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;
        if (rename(file.c_str(), aside.c_str()) != 0) Fail("set aside", file);
        return aside;
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    if (access(folder.c_str(), W_OK) != 0) Fail("write to the folder", folder);
    OpenFile file(folder / "lock", O_RDWR | O_CREAT);
    if (!file) Fail("write to the folder", folder);
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) Fail("lock the folder", folder);
        throw std::runtime_error(fmt::format("The game is already running with the data in {}", folder.string()));
    }
    // Closing the descriptor would drop the lock, so it is taken from `file` before that goes. On
    // the throws above, `file` still closes it.
    descriptor = file.Release();
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Engine::Files
