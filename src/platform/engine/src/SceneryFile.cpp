/*
 * Turns JSON text into a list of scenery entries. A fault in the document as a whole ends the
 * parse with a problem text and no result. A fault inside one entry is thrown by the reading
 * helpers, caught in the loop of fromJson and noted in the skipped list, so the other entries
 * survive. Fields absent from an entry keep the values SceneryEntry starts with.
 */
#include "engine/SceneryFile.h"

#include "JsonVector.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace roadlet::engine {

namespace {

ObjectSettings::Value readSetting(const nlohmann::json& value, const std::string& key) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Whole numbers become doubles as well, so 3 and 3.0 reach the template as the same kind of
    // value.
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // An empty list passes as an empty vector; a single element that is not a number refuses the
    // entry.
    if (value.is_array()) {
        std::vector<double> numbers;
        for (const auto& n : value) {
            if (!n.is_number()) {
                throw std::invalid_argument("setting \"" + key +
                                            "\" is a list with something other than numbers");
            }
            numbers.push_back(n.get<double>());
        }
        return numbers;
    }
    throw std::invalid_argument("setting \"" + key +
                                "\" is not true/false, a number, a text or a list of numbers");
}

// "props/trees/oak" gives "oak", and a path without a slash comes back whole.
std::string lastPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Fills the caller's entry in place, so that after a throw the index and perhaps the name are
// still there for describe() to report.
void readEntry(const nlohmann::json& value, std::size_t index, SceneryEntry& entry) {
    entry.index = index;
    if (!value.is_object()) {
        throw std::invalid_argument("not an object");
    }
    if (auto name = value.find("name"); name != value.end()) {
        if (!name->is_string()) {
            throw std::invalid_argument("\"name\" is not a text");
        }
        entry.name = name->get<std::string>();
    }
    auto templ = value.find("template");
    if (templ == value.end() || !templ->is_string() || templ->get<std::string>().empty()) {
        throw std::invalid_argument("no \"template\" name");
    }
    entry.templateName = templ->get<std::string>();
    // A missing and an empty name are treated alike. This has to follow the template check, as the
    // name is taken from the template.
    if (entry.name.empty()) {
        entry.name = lastPart(entry.templateName);
    }
    if (auto p = value.find("position"); p != value.end()) {
        entry.position = readVector3(*p, "\"position\"");
    }
    if (auto r = value.find("rotation"); r != value.end()) {
        entry.rotation = readVector3(*r, "\"rotation\"");
    }
    if (auto s = value.find("scale"); s != value.end()) {
        // One number scales all axes alike: 2 becomes {2, 2, 2}. Finiteness is tested after the
        // conversion, because a valid JSON number such as 1e300 does not fit a float.
        if (s->is_number()) {
            const float k = s->get<float>();
            if (!std::isfinite(k)) {
                throw std::invalid_argument("\"scale\" is not finite");
            }
            entry.scale = {k, k, k};
        } else {
            entry.scale = readVector3(*s, "\"scale\"");
        }
    }
    if (auto a = value.find("active"); a != value.end()) {
        if (!a->is_boolean()) {
            throw std::invalid_argument("\"active\" is not true or false");
        }
        entry.active = a->get<bool>();
    }
    if (auto settings = value.find("settings"); settings != value.end()) {
        if (!settings->is_object()) {
            throw std::invalid_argument("\"settings\" is not an object");
        }
        for (const auto& [key, v] : settings->items()) {
            entry.settings.set(key, readSetting(v, key));
        }
    }
}

} // namespace

std::string SceneryEntry::describe() const {
    std::string text = "entry " + std::to_string(index);
    if (!name.empty()) {
        text += " (" + name + ")";
    }
    return text;
}

// The problem text is written only when nothing is returned. Messages are appended to skipped, and
// what it already holds stays.
std::optional<SceneryFile> SceneryFile::fromJson(std::string_view text, std::string_view source,
                                                 std::string& problem, std::vector<std::string>& skipped) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    auto list = doc.find("objects");
    if (list == doc.end() || !list->is_array()) {
        problem = "no \"objects\" list";
        return std::nullopt;
    }
    SceneryFile file;
    file.source = std::string(source);
    for (std::size_t i = 0; i < list->size(); ++i) {
        SceneryEntry entry;
        try {
            readEntry((*list)[i], i, entry);
            // Reached only when the whole entry was read. Its index stays the position in the JSON
            // list: if the second of three fails, indexes 0 and 2 remain.
            file.entries.push_back(std::move(entry));
        } catch (const std::exception& e) {
            skipped.push_back(entry.describe() + ": " + e.what());
        }
    }
    return file;
}

} // namespace roadlet::engine
