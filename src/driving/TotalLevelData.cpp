/*
 * Turns the level table's JSON text into level and speed records, logging what it cannot use. Load
 * fetches the resource text and hands it to fromJson, which walks the two lists and gives each
 * entry to a converter. The converters read field by field through one typed helper, whose reason
 * for a refusal travels back up into the log line. A bad level is dropped, while a bad speed entry
 * keeps its place with default values.
 */
#include "driving/TotalLevelData.h"

#include "core/Trace.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace roadlet {
namespace {

using nlohmann::json;

// A member of the entry: absent keeps the default; present with another type is an error.
template <class T>
bool read(const json& entry, const char* key, T& out, std::string& problem) {
    // The entry must be an object, which both callers check first: on another JSON kind find
    // returns end, and every field would quietly keep its default.
    auto it = entry.find(key);
    if (it == entry.end()) {
        return true;
    }
    bool fits = false;
    // The kind is tested before get, which throws on some mismatches and quietly turns true into 1
    // for an int. The bool case has to precede the integral one, since bool counts as integral
    // too.
    if constexpr (std::is_same_v<T, bool>) {
        fits = it->is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        fits = it->is_string();
    } else if constexpr (std::is_integral_v<T>) {
        // A whole number written as a float passes: 3.0 equals its truncated value and reads as 3,
        // while 3.5 differs from 3 and is refused.
        fits = it->is_number_integer() ||
               (it->is_number_float() && it->get<double>() == static_cast<double>(it->get<long long>()));
    } else {
        fits = it->is_number();
    }
    if (!fits) {
        problem = std::string(key) + " is " + it->type_name();
        return false;
    }
    out = it->get<T>();
    return true;
}

std::optional<TotalLevelDetail> level(const json& entry, std::string& problem) {
    if (!entry.is_object()) {
        problem = "not an object";
        return std::nullopt;
    }
    TotalLevelDetail d;
    // The chain stops at the first field that fails, so the reason names that field and the
    // half-filled record is discarded.
    if (!read(entry, "id", d.id, problem) || !read(entry, "storageNum", d.storageNum, problem) ||
        !read(entry, "title", d.title, problem) || !read(entry, "tip", d.tip, problem) ||
        !read(entry, "isInPool", d.isInPool, problem) || !read(entry, "path", d.path, problem) ||
        !read(entry, "map", d.map, problem) || !read(entry, "countTime", d.countTime, problem)) {
        return std::nullopt;
    }
    return d;
}

std::optional<SpeedDetail> speeds(const json& entry, std::string& problem) {
    if (!entry.is_object()) {
        problem = "not an object";
        return std::nullopt;
    }
    SpeedDetail s;
    if (!read(entry, "playerSlowSpeed", s.playerSlowSpeed, problem) ||
        !read(entry, "playerSuperEndSpeed", s.playerSuperEndSpeed, problem) ||
        !read(entry, "playerFastSpeed", s.playerFastSpeed, problem) ||
        !read(entry, "playerChangeSlowSpeedTime", s.playerChangeSlowSpeedTime, problem) ||
        !read(entry, "playerChangeFastSpeedTime", s.playerChangeFastSpeedTime, problem)) {
        return std::nullopt;
    }
    return s;
}

} // namespace

TotalLevelData TotalLevelData::fromJson(std::string_view text, std::string_view source) {
    TotalLevelData table;
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Trace::LogError("关卡表无法读取: " + std::string(source) + " is not a JSON object");
        return table;
    }
    // The returned pointer looks into root, so it is good only while root lives. A missing list
    // gives null without a log line; a member of another kind is logged first.
    auto list = [&](const char* key) -> const json* {
        auto it = root.find(key);
        if (it == root.end()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Trace::LogError("关卡表: " + std::string(source) + ": " + key + " is not a list");
            return nullptr;
        }
        return &*it;
    };
    if (const json* levels = list("totalLevelDetails")) {
        for (std::size_t i = 0; i < levels->size(); ++i) {
            std::string problem;
            if (auto d = level((*levels)[i], problem)) {
                table.totalLevelDetails.push_back(std::move(*d));
            } else {
                // The number is the position in the JSON, not in the result: if entry 1 of three
                // is bad, entry 2 ends up at index 1.
                Trace::LogError("关卡表: " + std::string(source) + ": totalLevelDetails " +
                                std::to_string(i) + " left out: " + problem);
            }
        }
    }
    if (const json* cars = list("carSpeedList")) {
        for (std::size_t i = 0; i < cars->size(); ++i) {
            std::string problem;
            if (auto s = speeds((*cars)[i], problem)) {
                table.carSpeedList.push_back(*s);
            } else {
                // A hole would shift every later car onto the wrong speeds: the defaults stand in.
                Trace::LogError("关卡表: " + std::string(source) + ": carSpeedList " + std::to_string(i) +
                                " has the default speeds: " + problem);
                table.carSpeedList.push_back(SpeedDetail{});
            }
        }
    }
    return table;
}

TotalLevelData TotalLevelData::Load() {
    std::optional<std::string> text = engine::Resources::loadText(kResource);
    if (!text) {
        Trace::LogError(std::string("关卡表无法读取: ") + kResource);
        return {};
    }
    return fromJson(*text, kResource);
}

} // namespace roadlet
