#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

/// What every fuzzer shares. A fuzzer returns normally for any input that the game must cope with, and aborts
/// (through a sanitizer, or Fail) for one that it does not.
namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of its own for this process, made on first use and emptied by Reset.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "oaken-fuzz-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(name);
    }();
    return folder;
}

inline void Reset() {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry);
}

/// A check that the input broke.
[[noreturn]] inline void Fail(std::string_view what) {
    fprintf(stderr, "FUZZ FAILURE: %.*s\n", int(what.size()), what.data());
    std::abort();
}

inline void Check(bool condition, std::string_view what) {
    if (!condition) Fail(what);
}

}  // namespace Fuzz
