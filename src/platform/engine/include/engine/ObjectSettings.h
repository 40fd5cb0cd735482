#pragma once
// Per-object settings read from data (a scenery file's "settings"): a crossing car's path and speed, a
// trigger's kind. Values are true/false, numbers, texts or lists of numbers; a template reads the ones it
// knows with the typed getters, which give nothing when the key is absent and say so in `problem` when
// it holds another type.

#include "engine/Vector.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace roadlet::engine {

class ObjectSettings {
public:
    using Value = std::variant<bool, double, std::string, std::vector<double>>;

    void set(std::string_view key, Value value);
    bool has(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }
    bool empty() const { return m_Values.empty(); }
    const std::map<std::string, Value, std::less<>>& values() const { return m_Values; }

    std::optional<double> number(std::string_view key, std::string* problem = nullptr) const;
    std::optional<std::string> text(std::string_view key, std::string* problem = nullptr) const;
    std::optional<bool> flag(std::string_view key, std::string* problem = nullptr) const;
    // A list of exactly three numbers.
    std::optional<Vector3> vector3(std::string_view key, std::string* problem = nullptr) const;

private:
    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace roadlet::engine
