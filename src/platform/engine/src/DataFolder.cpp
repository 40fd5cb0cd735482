/*
 * Finds the folder for the program's data and the one for its assets, and reads whole files. Both
 * searches go from the most explicit choice to the most general: the option passed in, a variable
 * with the engine's prefix, then the usual places. The data folder is created if needed, and
 * failure gives nullopt; the asset search always returns a path, but tests only the candidates
 * near the executable.
 */
#include "engine/DataFolder.h"

#include "engine/EngineSettings.h"
#include "engine/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#ifndef ROADLET_SOURCE_ASSETS_DIR
// A relative path, so this fallback depends on the working directory.
#define ROADLET_SOURCE_ASSETS_DIR "assets"
#endif

namespace roadlet::engine {
namespace {

std::optional<std::filesystem::path> fromEnv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable set to nothing counts as unset, so the search goes on.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path executableFolder() {
    std::error_code ec;
    // On Linux this link names the running binary; if it cannot be read, the current folder stands
    // in.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

std::string variable(const char* suffix) {
    // Prefix GAME and suffix _ASSETS give GAME_ASSETS.
    return EngineSettings::current().environmentPrefix + suffix;
}

} // namespace

std::optional<std::filesystem::path> resolveDataFolder(const std::optional<std::filesystem::path>& option) {
    const std::string& name = EngineSettings::current().name;
    const std::string dataVariable = variable("_DATA_DIR");
    std::optional<std::filesystem::path> folder = option;
    if (!folder) {
        folder = fromEnv(dataVariable);
    }
    if (!folder) {
        // The XDG rules ask for an absolute path; a relative one is ignored and HOME is tried
        // instead.
        if (auto xdg = fromEnv("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
            folder = *xdg / name;
        } else if (auto home = fromEnv("HOME")) {
            folder = *home / ".local" / "share" / name;
        }
    }
    if (!folder) {
        logError("data folder: neither " + dataVariable + ", XDG_DATA_HOME nor HOME is set; pass --data-dir");
        return std::nullopt;
    }
    std::error_code ec;
    // Missing parents are created too, and a folder that already exists is no error.
    std::filesystem::create_directories(*folder, ec);
    if (ec || !std::filesystem::is_directory(*folder)) {
        logError("data folder: cannot create " + folder->string() + ": " + ec.message());
        return std::nullopt;
    }
    return folder;
}

std::filesystem::path resolveAssetFolder(const std::optional<std::filesystem::path>& option) {
    if (option) {
        return *option;
    }
    if (auto env = fromEnv(variable("_ASSETS"))) {
        return *env;
    }
    std::filesystem::path exe = executableFolder();
    for (const std::filesystem::path& candidate :
         {exe / "assets", exe / ".." / "share" / EngineSettings::current().name / "assets"}) {
        std::error_code ec;
        // The tables subfolder tells the engine's assets from some other folder of that name. With
        // ec, a missing path gives false and no exception.
        if (std::filesystem::is_directory(candidate / "tables", ec)) {
            // Turns bin/../share into share by text alone, without following links.
            return candidate.lexically_normal();
        }
    }
    return ROADLET_SOURCE_ASSETS_DIR;
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, line ends included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logError("cannot read the file " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it yields an empty string and no
    // error.
    if (in.bad()) {
        logError("reading the file " + path.string() + " failed");
        return std::nullopt;
    }
    return text.str();
}

} // namespace roadlet::engine
