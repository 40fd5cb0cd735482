#pragma once
// The playtest runner: plays a script against the running game, one command a line, for QA and for
// our end-to-end tests. See the README ("Playtest scripts") for the commands.
//
// A line that cannot be run (unknown command, bad arguments, a target that is not there) stops the
// script with its line number: exit status 2. A failed expectation stops it too: exit status 1.
// SIGINT or SIGTERM stop it between two frames: 130 or 143. Each scene adds its own commands,
// targets and dump sections through its SceneContext (see ScriptHooks).

#include "ScriptHooks.h"
#include "engine/Math.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace roadlet::app {

class GameApp;

class PlaytestRunner {
public:
    using Args = ScriptHooks::Args;

    // The longest a `wait` may last (and the most frames a `frames` may run): a day of play. A
    // script that asks for more has a typo in it, and would seem to hang.
    static constexpr double kMaxWaitSeconds = 86400.0;
    // How far a `clock` line may move the calendar: a hundred years either way.
    static constexpr double kMaxClockSeconds = 100.0 * 365.25 * 86400.0;

    PlaytestRunner(GameApp& app, std::filesystem::path outputFolder);

    int runFile(const std::filesystem::path& script);
    int runText(std::string_view text, std::string_view scriptName = "script");

    nlohmann::json dump() const { return ScriptHooks::dump(); }

    // For commands.
    GameApp& app() { return m_App; }
    void runFrames(int frames);
    void runSeconds(double seconds);
    // A target as a screen point: "@x,y" in canvas units (origin bottom left of the canvas), a form
    // a scene added ("cell:row,column"), or the path of an active UI object (its centre).
    engine::Vector2 targetPoint(const std::string& target);
    // A number argument (finite); fails the line for anything else. `what` names it in the message.
    double number(const std::string& text, const std::string& what);
    // The line cannot be run: the script stops with status 2.
    [[noreturn]] void fail(const std::string& message);
    // An expectation was not met: the script stops with status 1.
    [[noreturn]] void failExpectation(const std::string& message);
    // A file the script writes, inside the output folder (fails the line for any other name).
    std::filesystem::path outputFile(std::string_view name);
    const std::filesystem::path& outputFolder() const { return m_Output; }
    const std::string& lastMessage() const { return m_LastMessage; }

private:
    struct Stop {
        int status;
        std::string message;
    };
    void runLine(const Args& words);
    GameApp& m_App;
    std::filesystem::path m_Output;
    std::string m_LastMessage;
};

// Registers the runner's own commands and dump sections (the constructor does; a second call
// changes nothing).
void registerBuiltInScriptHooks();

} // namespace roadlet::app
