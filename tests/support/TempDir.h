#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away. Tests keep their stores and logs in one of these, never in the user's folders.

#include <filesystem>

namespace roadlet::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return m_Path / child; }

private:
    std::filesystem::path m_Path;
};

} // namespace roadlet::testing
