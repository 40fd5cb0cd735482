/*
 * Holds the tables behind the playtest hooks: commands, dump sections and target forms, each entry
 * filed by name and tagged with its owner. A scene takes a number from newOwner, adds entries
 * under it, and removeOwner later clears that number from all three tables. The runner looks
 * entries up by name while a script plays.
 */
#include "ScriptHooks.h"

namespace roadlet::app {
namespace {

struct SectionEntry {
    ScriptHooks::Section section;
    ScriptHooks::Owner owner = ScriptHooks::kRunner;
};
struct TargetEntry {
    ScriptHooks::TargetForm resolve;
    ScriptHooks::Owner owner = ScriptHooks::kRunner;
};

struct Tables {
    std::map<std::string, ScriptHooks::CommandEntry> commands;
    std::map<std::string, SectionEntry> sections;
    std::map<std::string, TargetEntry> targets;
    ScriptHooks::Owner lastOwner = ScriptHooks::kRunner;
};

Tables& tables() {
    static Tables t;
    return t;
}

template <class Map>
void eraseOwner(Map& map, ScriptHooks::Owner owner) {
    std::erase_if(map, [owner](const auto& entry) { return entry.second.owner == owner; });
}

} // namespace

ScriptHooks::Owner ScriptHooks::newOwner() {
    // Counts up before returning, so the first scene gets 1 and no owner is ever given kRunner's
    // 0.
    return ++tables().lastOwner;
}

void ScriptHooks::addCommand(Owner owner, const std::string& name, std::string usage, Command command) {
    // Replacing an entry also replaces its owner. The earlier entry is not kept, so it does not
    // come back when the new owner is removed.
    tables().commands[name] = {std::move(usage), std::move(command), owner};
}

void ScriptHooks::addTargetForm(Owner owner, const std::string& prefix, TargetForm resolve) {
    tables().targets[prefix] = {std::move(resolve), owner};
}

void ScriptHooks::addDumpSection(Owner owner, const std::string& name, Section section) {
    tables().sections[name] = {std::move(section), owner};
}

void ScriptHooks::removeOwner(Owner owner) {
    if (owner == kRunner) {
        return;
    }
    eraseOwner(tables().commands, owner);
    eraseOwner(tables().sections, owner);
    eraseOwner(tables().targets, owner);
}

const ScriptHooks::CommandEntry* ScriptHooks::command(const std::string& name) {
    auto it = tables().commands.find(name);
    // The pointer goes straight into the map: adding other names leaves it valid, erasing this
    // entry does not.
    return it != tables().commands.end() ? &it->second : nullptr;
}

const ScriptHooks::TargetForm* ScriptHooks::targetForm(const std::string& prefix) {
    auto it = tables().targets.find(prefix);
    return it != tables().targets.end() ? &it->second.resolve : nullptr;
}

nlohmann::json ScriptHooks::dump() {
    nlohmann::json out = nlohmann::json::object();
    // A copy: a section may not change the tables, but nothing stops it from trying.
    std::map<std::string, SectionEntry> sections = tables().sections;
    for (const auto& [name, entry] : sections) {
        // A section that returns null still gets its key.
        out[name] = entry.section();
    }
    return out;
}

} // namespace roadlet::app
