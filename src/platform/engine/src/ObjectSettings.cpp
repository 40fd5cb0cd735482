/*
 * Keeps named values of mixed types and reads them back by the type the caller expects. Every
 * reader goes through one typed lookup, which tells a missing key from a value of the wrong type.
 * Both return nothing, but only the second writes a problem text.
 */
#include "engine/ObjectSettings.h"

namespace roadlet::engine {

namespace {

template <class T>
std::optional<T> typed(const std::map<std::string, ObjectSettings::Value, std::less<>>& values,
                       std::string_view key, const char* kind, std::string* problem) {
    auto it = values.find(key);
    // A missing key is no problem: the text is left untouched, so callers can treat the setting as
    // optional.
    if (it == values.end()) {
        return std::nullopt;
    }
    if (const T* v = std::get_if<T>(&it->second)) {
        return *v;
    }
    if (problem != nullptr) {
        *problem = "\"" + std::string(key) + "\" is not " + kind;
    }
    return std::nullopt;
}

} // namespace

void ObjectSettings::set(std::string_view key, Value value) {
    // Setting an existing key replaces its value, even with one of another type.
    m_Values.insert_or_assign(std::string(key), std::move(value));
}

std::optional<double> ObjectSettings::number(std::string_view key, std::string* problem) const {
    return typed<double>(m_Values, key, "a number", problem);
}

std::optional<std::string> ObjectSettings::text(std::string_view key, std::string* problem) const {
    return typed<std::string>(m_Values, key, "a text", problem);
}

std::optional<bool> ObjectSettings::flag(std::string_view key, std::string* problem) const {
    return typed<bool>(m_Values, key, "true or false", problem);
}

std::optional<Vector3> ObjectSettings::vector3(std::string_view key, std::string* problem) const {
    std::optional<std::vector<double>> list = typed<std::vector<double>>(m_Values, key, "[x, y, z]", problem);
    if (!list) {
        return std::nullopt;
    }
    // The type alone does not fix the length, so a list such as [1, 2] is reported here.
    if (list->size() != 3) {
        if (problem != nullptr) {
            *problem = "\"" + std::string(key) + "\" is not [x, y, z]";
        }
        return std::nullopt;
    }
    return Vector3{static_cast<float>((*list)[0]), static_cast<float>((*list)[1]),
                   static_cast<float>((*list)[2])};
}

} // namespace roadlet::engine
