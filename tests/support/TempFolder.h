/*
 * Ties a uniquely named folder to an object's lifetime: the constructor makes it and the
 * destructor removes it with its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh folder that goes away with the test.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "oaken-test-XXXXXX";
        // mkdtemp replaces the X's within name itself, so the path is taken from it afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = name;
    }
    ~TempFolder() {
        // Receives a failed removal in place of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
