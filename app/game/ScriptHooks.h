#pragma once
// What playtest scripts can reach: commands, target forms ("cell:1,2") and sections of the state
// dump. The runner adds its built-ins; each scene adds its own through its SceneContext, and they
// go again when that scene goes (an owner number names who added an entry; 0 is the runner's own,
// which stay).

#include "engine/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace roadlet::app {

class PlaytestRunner;

class ScriptHooks {
public:
    using Owner = std::uint64_t;
    static constexpr Owner kRunner = 0;
    using Args = std::vector<std::string>;
    using Command = std::function<void(PlaytestRunner&, const Args& args)>;
    // Resolves the rest of "prefix:rest" to a screen point; calls fail() on the runner for a bad rest.
    using TargetForm = std::function<engine::Vector2(PlaytestRunner&, const std::string& rest)>;
    using Section = std::function<nlohmann::json()>;

    struct CommandEntry {
        std::string usage;
        Command run;
        Owner owner = kRunner;
    };

    // A fresh owner number for a scene's entries.
    static Owner newOwner();
    // `usage` is shown with argument errors. A later entry of the same name replaces an earlier one.
    static void addCommand(Owner owner, const std::string& name, std::string usage, Command command);
    static void addTargetForm(Owner owner, const std::string& prefix, TargetForm resolve);
    static void addDumpSection(Owner owner, const std::string& name, Section section);
    // Drops every entry of that owner (the runner's own cannot be dropped).
    static void removeOwner(Owner owner);

    static const CommandEntry* command(const std::string& name);
    static const TargetForm* targetForm(const std::string& prefix);
    // Every section, by name.
    static nlohmann::json dump();
};

} // namespace roadlet::app
