#pragma once
// Where the game keeps the player's files (the save store, the log) and where it finds its own
// data files (tables, pictures, sounds).

#include <filesystem>
#include <optional>
#include <string>

namespace roadlet::engine {

// The player's data folder, in order of preference: the command-line option, the environment
// variable <prefix>_DATA_DIR, $XDG_DATA_HOME/<name>, ~/.local/share/<name> (prefix and name from
// EngineSettings). The folder is created when missing. Returns nothing (and logs why) when no
// folder can be found or made.
std::optional<std::filesystem::path> resolveDataFolder(const std::optional<std::filesystem::path>& option);

// The game's data files, in order of preference: the command-line option, the environment variable
// <prefix>_ASSETS, "assets" next to the executable, "../share/<name>/assets" from the executable,
// and the source tree the program was built from.
std::filesystem::path resolveAssetFolder(const std::optional<std::filesystem::path>& option = std::nullopt);

// Reads a whole file as text; logs and returns nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

} // namespace roadlet::engine
