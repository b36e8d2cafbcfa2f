#pragma once

#ifdef _WIN32
#include "platform/native/text/WideText.h"
#endif

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace sippora::testing {

// A fresh folder under the system's temporary folder, removed with its
// content at the end; paths in UTF-8 as the platform layer takes them.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("sippora-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Files a test made read-only must become writable to be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` to the file `relative` (created with its folders).
    std::filesystem::path write(const std::filesystem::path& relative,
                                const std::string& content) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    std::filesystem::path path_;
};

// Paths from and to UTF-8. On Windows through the platform layer's own
// conversion: MinGW's std::filesystem garbles char8_t paths.
inline std::filesystem::path fromUtf8(const std::string& text) {
#ifdef _WIN32
    return std::filesystem::path(Utf8ToWide(text));
#else
    return std::filesystem::path(text);
#endif
}

inline std::string utf8(const std::filesystem::path& path) {
#ifdef _WIN32
    return WideToUtf8(path.native());
#else
    return path.native();
#endif
}

inline std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace sippora::testing
