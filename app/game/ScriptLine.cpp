/*
 * Turns script text into words and file names by rules that depend on the arguments alone,
 * reporting a refusal through error and an empty result.
 */
#include "ScriptLine.h"

namespace roadlet::app {

std::optional<std::vector<std::string>> splitScriptLine(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a word as begun even with nothing in it, so "" gives an empty argument. Quotes
            // may sit mid-word: a"b c"d is the one word ab cd.
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) {
                words.push_back(word);
                word.clear();
                any = false;
            }
        } else if (!quoted && c == '#' && !any) {
            break; // the rest is a comment
        } else {
            word.push_back(c);
            any = true;
        }
    }
    if (quoted) {
        error = "a quote is left open";
        return std::nullopt;
    }
    if (any) {
        words.push_back(word);
    }
    return words;
}

std::optional<std::filesystem::path> outputFile(const std::filesystem::path& folder, std::string_view name,
                                                std::string& error) {
    std::filesystem::path relative{std::string(name)};
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        error = "a file name cannot be empty";
        return std::nullopt;
    }
    // The root name is checked apart because on Windows "C:x" has one without being absolute.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        error = "\"" + std::string(name) + "\" is not inside the playtest folder: name a file in it";
        return std::nullopt;
    }
    for (const std::filesystem::path& part : relative) {
        // Compares whole parts, so "a..b" passes while "a/../b" is refused.
        if (part == "..") {
            error = "\"" + std::string(name) + "\" leaves the playtest folder: \"..\" is not allowed";
            return std::nullopt;
        }
    }
    // Catches a trailing slash, as in "shots/".
    if (!relative.has_filename()) {
        error = "\"" + std::string(name) + "\" names a folder, not a file";
        return std::nullopt;
    }
    return folder / relative;
}

} // namespace roadlet::app
