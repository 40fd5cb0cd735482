#pragma once
// The text of a playtest script: a line into words, and the names of the files a script writes.
// Pure rules, so they are tested on their own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::app {

// A line as words: blanks separate them, double quotes keep blanks inside a word, and a `#` that
// starts a word starts a comment. A quote left open makes the line unreadable: nothing, and the
// reason in `error`.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line, std::string& error);

// A file a script names (a screenshot, a dump) inside the script's output folder: a relative path
// that stays inside it (no "..", not absolute, not empty). Nothing, and the reason in `error`,
// for any other name.
std::optional<std::filesystem::path> outputFile(const std::filesystem::path& folder, std::string_view name,
                                                std::string& error);

} // namespace roadlet::app
