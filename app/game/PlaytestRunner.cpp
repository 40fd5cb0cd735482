/*
 * Plays a script against the game one line at a time. runText splits a line into words and runLine
 * looks the first one up in ScriptHooks and calls it with the rest. Commands call back into the
 * runner to advance frames, read numbers and resolve screen points. A failure at any depth is
 * thrown as a Stop, which runText catches and turns into the exit status and m_LastMessage.
 */
#include "PlaytestRunner.h"

#include "GameApp.h"
#include "PlatformServices.h"
#include "ScriptLine.h"
#include "engine/Camera.h"
#include "engine/DataFolder.h"
#include "engine/EngineSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/UI.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace roadlet::app {
namespace {

const char* signalName(int signal) {
    return signal == 2 ? "SIGINT" : signal == 15 ? "SIGTERM" : "a signal";
}

} // namespace

PlaytestRunner::PlaytestRunner(GameApp& app, std::filesystem::path outputFolder)
    : m_App(app), m_Output(std::move(outputFolder)) {
    registerBuiltInScriptHooks();
    // A script gets no video unless it says how videos end (`video`).
    PlatformServices::answerVideos(DesktopHost::VideoOutcome::None);
    // With an error_code, a folder that cannot be made does not throw out of the constructor; one
    // that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(m_Output, ec);
}

void PlaytestRunner::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame, so a long wait ends at the next frame boundary. Signal 2 gives
        // status 128 + 2 = 130.
        if (int signal = m_App.interruptSignal(); signal != 0) {
            throw Stop{128 + signal, std::string("stopped by ") + signalName(signal)};
        }
        m_App.frame();
    }
}

void PlaytestRunner::runSeconds(double s) {
    // Rounds to the nearest whole frame: at 0.02 s a frame, 1 s is 50 frames, and less than half a
    // frame runs none.
    runFrames(static_cast<int>(std::lround(s / static_cast<double>(m_App.frameTime()))));
}

// Tries the forms in order: "@x,y", then a registered prefix, then an object path. A colon after
// an unregistered prefix is not an error; the whole text is then looked up as a path.
engine::Vector2 PlaytestRunner::targetPoint(const std::string& target) {
    if (!target.empty() && target[0] == '@') {
        std::size_t comma = target.find(',');
        if (comma == std::string::npos) {
            fail("a point is written @x,y, not \"" + target + "\"");
        }
        double x = number(target.substr(1, comma - 1), "x");
        // Everything after the first comma is y, so "@1,2,3" fails here on "2,3".
        double y = number(target.substr(comma + 1), "y");
        // Both axes use the width ratio. With a reference width of 720 and a screen 1080 wide,
        // "@360,400" becomes (540, 600).
        float scale = static_cast<float>(engine::Screen::width()) /
                      static_cast<float>(engine::EngineSettings::current().referenceWidth);
        return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
    }
    if (std::size_t colon = target.find(':'); colon != std::string::npos) {
        if (const ScriptHooks::TargetForm* form = ScriptHooks::targetForm(target.substr(0, colon))) {
            return (*form)(*this, target.substr(colon + 1));
        }
    }
    engine::GameObject* object = engine::GameObject::find(target);
    if (object == nullptr) {
        fail("there is no active object \"" + target + "\"");
    }
    std::optional<engine::Rect> rect = engine::screenRectOf(*object);
    if (!rect) {
        fail("\"" + target + "\" is not on a UI canvas");
    }
    return rect->center();
}

double PlaytestRunner::number(const std::string& text, const std::string& what) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end check refuses "12s". It
    // also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
        fail(what + " must be a number, not \"" + text + "\"");
    }
    return v;
}

void PlaytestRunner::fail(const std::string& message) {
    throw Stop{2, message};
}

void PlaytestRunner::failExpectation(const std::string& message) {
    throw Stop{1, message};
}

std::filesystem::path PlaytestRunner::outputFile(std::string_view name) {
    std::string error;
    // The app:: is needed: inside the class, the plain name finds this method.
    std::optional<std::filesystem::path> file = app::outputFile(m_Output, name, error);
    if (!file) {
        fail(error);
    }
    return *file;
}

void PlaytestRunner::runLine(const Args& words) {
    // A scene just built (at start-up or by a restart) has not run its first frame yet; the script
    // sees it as the player does, started.
    if (engine::Time::frameCount() == 0) {
        runFrames(1);
    }
    // words must hold at least one word; runText skips blank and comment lines before calling.
    const ScriptHooks::CommandEntry* command = ScriptHooks::command(words[0]);
    if (command == nullptr) {
        fail("unknown command \"" + words[0] + "\"");
    }
    // A copy: a command may replace the scenes (restart) and with them the table it came from.
    ScriptHooks::Command run = command->run;
    run(*this, Args(words.begin() + 1, words.end()));
}

int PlaytestRunner::runText(std::string_view text, std::string_view scriptName) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in a message matches the file.
        ++number;
        try {
            std::string error;
            std::optional<Args> words = splitScriptLine(line, error);
            if (!words) {
                fail(error);
            }
            if (words->empty()) {
                continue;
            }
            runLine(*words);
        } catch (const Stop& stop) {
            m_LastMessage = std::string(scriptName) + ":" + std::to_string(number) + ": " + stop.message;
            // The one place a script's failure is reported.
            engine::logError(m_LastMessage);
            return stop.status;
        }
    }
    // Clears what an earlier failed run left, so an empty message goes with status 0.
    m_LastMessage.clear();
    return 0;
}

int PlaytestRunner::runFile(const std::filesystem::path& script) {
    std::optional<std::string> text = engine::readTextFile(script);
    if (!text) {
        // Names the full path, as no line is involved; messages from runText carry just the file
        // name.
        m_LastMessage = "cannot read the script " + script.string();
        engine::logError(m_LastMessage);
        return 2;
    }
    return runText(*text, script.filename().string());
}

} // namespace roadlet::app
