#include "PlaytestRunner.h"

#include "GameApp.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/UI.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace roadlet::app {
namespace {

struct CommandEntry {
    std::string usage;
    PlaytestRunner::Command run;
};

std::map<std::string, CommandEntry>& commands();
std::map<std::string, std::function<nlohmann::json()>>& sections();
std::map<std::string, PlaytestRunner::TargetForm>& targetForms();

double number(PlaytestRunner& r, const std::string& text, const std::string& what) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
        r.fail(what + " must be a number, not \"" + text + "\"");
    }
    return v;
}

// "1.5" or "1.5s" seconds.
double seconds(PlaytestRunner& r, std::string text) {
    if (!text.empty() && text.back() == 's') {
        text.pop_back();
    }
    double v = number(r, text, "the time");
    if (v < 0) {
        r.fail("the time cannot be negative");
    }
    return v;
}

void need(PlaytestRunner& r, const PlaytestRunner::Args& args, std::size_t least, std::size_t most,
          const char* name) {
    if (args.size() < least || args.size() > most) {
        r.fail(std::string(name) + ": wrong number of arguments (usage: " + commands()[name].usage + ")");
    }
}

// The value at a dotted path ("board.cells.0.level") in a dump.
const nlohmann::json* lookup(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) {
                return nullptr;
            }
            node = &*it;
        } else if (node->is_array()) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            if (ec != std::errc{} || end != part.data() + part.size() || index >= node->size()) {
                return nullptr;
            }
            node = &(*node)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return node;
}

std::string shown(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool compare(const nlohmann::json& actual, const std::string& op, const std::string& expected,
             std::string& why) {
    if (op == "contains") {
        std::string text = shown(actual);
        return text.find(expected) != std::string::npos;
    }
    // Numbers compare as numbers (big gold amounts as decimal text compare by length, then digits).
    bool bothNumbers = false;
    double a = 0;
    double e = 0;
    if (actual.is_number()) {
        a = actual.get<double>();
        auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), e);
        bothNumbers = ec == std::errc{} && end == expected.data() + expected.size();
    }
    if (op == "==" || op == "!=") {
        bool equal = bothNumbers ? a == e : shown(actual) == expected;
        return op == "==" ? equal : !equal;
    }
    if (!bothNumbers) {
        why = "is not a number";
        return false;
    }
    if (op == "<") {
        return a < e;
    }
    if (op == "<=") {
        return a <= e;
    }
    if (op == ">") {
        return a > e;
    }
    if (op == ">=") {
        return a >= e;
    }
    why = "unknown comparison " + op;
    return false;
}

void builtIns() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    auto& c = commands();
    c["tap"] = {"tap TARGET", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                    need(r, a, 1, 1, "tap");
                    engine::Vector2 p = r.targetPoint(a[0]);
                    engine::Input::pressAt(p);
                    r.runFrames(1);
                    engine::Input::releaseAt(p);
                    r.runFrames(1);
                }};
    c["press"] = {"press TARGET", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                      need(r, a, 1, 1, "press");
                      engine::Input::pressAt(r.targetPoint(a[0]));
                      r.runFrames(1);
                  }};
    c["release"] = {"release [TARGET]", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                        need(r, a, 0, 1, "release");
                        engine::Input::releaseAt(a.empty() ? engine::Input::pointerPosition()
                                                           : r.targetPoint(a[0]));
                        r.runFrames(1);
                    }};
    c["move"] = {"move TARGET", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                     need(r, a, 1, 1, "move");
                     engine::Input::moveTo(r.targetPoint(a[0]));
                     r.runFrames(1);
                 }};
    c["hold"] = {"hold TARGET SECONDS", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                     need(r, a, 2, 2, "hold");
                     engine::Vector2 p = r.targetPoint(a[0]);
                     double s = seconds(r, a[1]);
                     engine::Input::pressAt(p);
                     r.runSeconds(s);
                     engine::Input::releaseAt(p);
                     r.runFrames(1);
                 }};
    c["drag"] = {"drag FROM TO [SECONDS]", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                     need(r, a, 2, 3, "drag");
                     engine::Vector2 from = r.targetPoint(a[0]);
                     engine::Vector2 to = r.targetPoint(a[1]);
                     double s = a.size() == 3 ? seconds(r, a[2]) : 0.3;
                     int frames = std::max(2, static_cast<int>(std::lround(s / r.app().frameTime())));
                     engine::Input::pressAt(from);
                     r.runFrames(1);
                     for (int i = 1; i <= frames; ++i) {
                         float t = static_cast<float>(i) / static_cast<float>(frames);
                         engine::Input::moveTo(from + (to - from) * t);
                         r.runFrames(1);
                     }
                     engine::Input::releaseAt(to);
                     r.runFrames(1);
                 }};
    c["wait"] = {"wait SECONDS", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                     need(r, a, 1, 1, "wait");
                     r.runSeconds(seconds(r, a[0]));
                 }};
    c["frames"] = {"frames COUNT", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                       need(r, a, 1, 1, "frames");
                       double n = number(r, a[0], "the frame count");
                       if (n < 0 || n != std::floor(n)) {
                           r.fail("the frame count must be a whole number of 0 or more");
                       }
                       r.runFrames(static_cast<int>(n));
                   }};
    c["clock"] = {"clock +SECONDS | -SECONDS | \"yyyy-MM-dd HH:mm:ss\"",
                  [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                      need(r, a, 1, 1, "clock");
                      const std::string& v = a[0];
                      if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
                          double s = number(r, v.substr(1), "the clock change");
                          r.app().moveClock(v[0] == '+' ? s : -s);
                      } else if (!r.app().setClock(v)) {
                          r.fail("clock wants +SECONDS, -SECONDS or \"yyyy-MM-dd HH:mm:ss\", not \"" + v +
                                 "\"");
                      }
                  }};
    c["restart"] = {"restart", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                        need(r, a, 0, 0, "restart");
                        if (!r.app().restart()) {
                            r.fail("the game did not start again");
                        }
                        r.runFrames(1);
                    }};
    c["screenshot"] = {"screenshot NAME", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                           need(r, a, 1, 1, "screenshot");
                           std::filesystem::path file = r.outputFolder() / (a[0] + ".png");
                           if (!r.app().platform().screenshot(file)) {
                               r.fail("cannot write the screenshot " + file.string());
                           }
                           engine::logInfo("screenshot " + file.string());
                       }};
    c["dump"] = {"dump FILE", [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                     need(r, a, 1, 1, "dump");
                     std::filesystem::path file = r.outputFolder() / a[0];
                     std::filesystem::create_directories(file.parent_path());
                     std::ofstream out(file);
                     out << r.dump().dump(2) << '\n';
                     if (!out) {
                         r.fail("cannot write the dump " + file.string());
                     }
                 }};
    c["expect"] = {"expect PATH OP VALUE (OP: == != < <= > >= contains; or: expect PATH exists / missing)",
                   [](PlaytestRunner& r, const PlaytestRunner::Args& a) {
                       if (a.size() == 2 && (a[1] == "exists" || a[1] == "missing")) {
                           bool there = lookup(r.dump(), a[0]) != nullptr;
                           if (there != (a[1] == "exists")) {
                               throw PlaytestRunner::ScriptError{"expected " + a[0] + " to be " +
                                                                 (a[1] == "exists" ? "there" : "absent")};
                           }
                           return;
                       }
                       need(r, a, 3, 3, "expect");
                       nlohmann::json state = r.dump();
                       const nlohmann::json* value = lookup(state, a[0]);
                       if (value == nullptr) {
                           throw PlaytestRunner::ScriptError{"expected " + a[0] + " " + a[1] + " " + a[2] +
                                                             ", but the dump has no " + a[0]};
                       }
                       std::string why;
                       if (!compare(*value, a[1], a[2], why)) {
                           throw PlaytestRunner::ScriptError{"expected " + a[0] + " " + a[1] + " " + a[2] +
                                                             ", found " + shown(*value) +
                                                             (why.empty() ? "" : " (" + why + ")")};
                       }
                   }};
    c["log"] = {"log TEXT...", [](PlaytestRunner&, const PlaytestRunner::Args& a) {
                    std::string text;
                    for (const std::string& w : a) {
                        text += (text.empty() ? "" : " ") + w;
                    }
                    engine::logInfo("script: " + text);
                }};

    auto& s = sections();
    s["frame"] = [] {
        return nlohmann::json{{"count", engine::Time::frameCount()},
                              {"time", engine::Time::time()},
                              {"unscaledTime", engine::Time::unscaledTime()},
                              {"timeScale", engine::Time::timeScale()}};
    };
    s["clock"] = [] {
        const engine::CalendarClock& clock = engine::CalendarClock::current();
        return nlohmann::json{{"local", clock.local().text()}, {"timeSecond", clock.timeSecond()}};
    };
    s["scenes"] = [] {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            list.push_back(engine::SceneManager::getSceneAt(i)->name());
        }
        engine::Scene* active = engine::SceneManager::activeScene();
        return nlohmann::json{{"loaded", list}, {"active", active != nullptr ? active->name() : ""}};
    };
    s["pointer"] = [] {
        engine::Vector2 p = engine::Input::pointerPosition();
        return nlohmann::json{{"x", p.x}, {"y", p.y}, {"held", engine::Input::pointerHeld()}};
    };
}

std::map<std::string, CommandEntry>& commands() {
    static std::map<std::string, CommandEntry> table;
    return table;
}

std::map<std::string, PlaytestRunner::TargetForm>& targetForms() {
    static std::map<std::string, PlaytestRunner::TargetForm> table;
    return table;
}

std::map<std::string, std::function<nlohmann::json()>>& sections() {
    static std::map<std::string, std::function<nlohmann::json()>> table;
    return table;
}

} // namespace

std::vector<std::string> splitScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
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
    if (any) {
        words.push_back(word);
    }
    return words;
}

PlaytestRunner::PlaytestRunner(GameApp& app, std::filesystem::path outputFolder)
    : m_App(app), m_Output(std::move(outputFolder)) {
    builtIns();
    std::error_code ec;
    std::filesystem::create_directories(m_Output, ec);
}

void PlaytestRunner::addCommand(const std::string& name, std::string usage, Command command) {
    builtIns();
    commands()[name] = {std::move(usage), std::move(command)};
}

void PlaytestRunner::addTargetForm(const std::string& prefix, TargetForm resolve) {
    targetForms()[prefix] = std::move(resolve);
}

void PlaytestRunner::addDumpSection(const std::string& name, std::function<nlohmann::json()> section) {
    builtIns();
    sections()[name] = std::move(section);
}

nlohmann::json PlaytestRunner::dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, section] : sections()) {
        out[name] = section();
    }
    return out;
}

void PlaytestRunner::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_App.frame();
    }
}

void PlaytestRunner::runSeconds(double s) {
    runFrames(static_cast<int>(std::lround(s / static_cast<double>(m_App.frameTime()))));
}

engine::Vector2 PlaytestRunner::targetPoint(const std::string& target) {
    if (!target.empty() && target[0] == '@') {
        std::size_t comma = target.find(',');
        if (comma == std::string::npos) {
            fail("a point is written @x,y, not \"" + target + "\"");
        }
        double x = number(*this, target.substr(1, comma - 1), "x");
        double y = number(*this, target.substr(comma + 1), "y");
        float scale = static_cast<float>(engine::Screen::width()) /
                      static_cast<float>(engine::EngineSettings::current().referenceWidth);
        return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
    }
    if (std::size_t colon = target.find(':'); colon != std::string::npos) {
        auto it = targetForms().find(target.substr(0, colon));
        if (it != targetForms().end()) {
            return it->second(*this, target.substr(colon + 1));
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

void PlaytestRunner::fail(const std::string& message) {
    throw ScriptError{"!" + message};
}

void PlaytestRunner::runLine(const Args& words) {
    // A screen just built (at start-up or by a restart) has not run its first frame yet; the
    // script sees it as the player does, started.
    if (engine::Time::frameCount() == 0) {
        runFrames(1);
    }
    auto it = commands().find(words[0]);
    if (it == commands().end()) {
        fail("unknown command \"" + words[0] + "\"");
    }
    Args args(words.begin() + 1, words.end());
    it->second.run(*this, args);
}

int PlaytestRunner::runText(std::string_view text, std::string_view scriptName) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Args words = splitScriptLine(line);
        if (words.empty()) {
            continue;
        }
        try {
            runLine(words);
        } catch (const ScriptError& e) {
            // Messages starting with "!" are script errors; the others failed expectations.
            bool scriptError = !e.message.empty() && e.message[0] == '!';
            m_LastMessage = std::string(scriptName) + ":" + std::to_string(number) + ": " +
                            (scriptError ? e.message.substr(1) : e.message);
            engine::logError(m_LastMessage);
            return scriptError ? 2 : 1;
        }
    }
    m_LastMessage.clear();
    return 0;
}

int PlaytestRunner::runFile(const std::filesystem::path& script) {
    std::optional<std::string> text = engine::readTextFile(script);
    if (!text) {
        m_LastMessage = "cannot read the script " + script.string();
        return 2;
    }
    return runText(*text, script.filename().string());
}

} // namespace roadlet::app
