#pragma once
// The playtest runner: plays a script against the running game, one command a line, for QA and for
// our end-to-end tests. See the README ("Playtest scripts") for the commands.
//
// A line that cannot be run (unknown command, bad arguments, a target that is not there) stops the
// script with its line number: exit status 2. A failed expectation stops it too: exit status 1.
// Each game system adds its own commands and its own section of the state dump.

#include "engine/Math.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::app {

class GameApp;

class PlaytestRunner {
public:
    struct ScriptError {
        std::string message;
    };
    using Args = std::vector<std::string>;
    using Command = std::function<void(PlaytestRunner&, const Args& args)>;

    PlaytestRunner(GameApp& app, std::filesystem::path outputFolder);

    int runFile(const std::filesystem::path& script);
    int runText(std::string_view text, std::string_view scriptName = "script");

    // Adds a command (`usage` is shown with argument errors).
    static void addCommand(const std::string& name, std::string usage, Command command);
    // Adds a target form: "prefix:rest" (say "cell:1,2") resolves to a screen point through
    // `resolve`, which calls fail() for a bad rest.
    using TargetForm = std::function<engine::Vector2(PlaytestRunner&, const std::string& rest)>;
    static void addTargetForm(const std::string& prefix, TargetForm resolve);
    // Adds a section to the state dump.
    static void addDumpSection(const std::string& name, std::function<nlohmann::json()> section);
    nlohmann::json dump() const;

    // For commands.
    GameApp& app() { return m_App; }
    void runFrames(int frames);
    void runSeconds(double seconds);
    // A target as a screen point: "@x,y" in canvas units (origin bottom left of the 720-wide canvas),
    // a form added with addTargetForm ("cell:row,column"), or the path of an active UI object (its
    // centre).
    engine::Vector2 targetPoint(const std::string& target);
    [[noreturn]] void fail(const std::string& message);
    const std::filesystem::path& outputFolder() const { return m_Output; }
    const std::string& lastMessage() const { return m_LastMessage; }

private:
    void runLine(const Args& words);
    GameApp& m_App;
    std::filesystem::path m_Output;
    std::string m_LastMessage;
};

// Splits a script line into words; double quotes keep spaces inside a word.
std::vector<std::string> splitScriptLine(std::string_view line);

} // namespace roadlet::app
