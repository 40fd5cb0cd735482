// The runner's own commands and dump sections; the scenes add theirs (see SceneContext).

#include "Expectation.h"
#include "GameApp.h"
#include "PlatformServices.h"
#include "PlaytestRunner.h"
#include "ScriptHooks.h"
#include "bridge/desktop/DesktopScreen.h"
#include "engine/CalendarClock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace roadlet::app {
namespace {

using Args = PlaytestRunner::Args;

// Both bounds are inclusive. The name must be the one the command was registered under, because
// the usage text is looked up by it; if nothing is found the message shows the bare name.
void need(PlaytestRunner& r, const Args& args, std::size_t least, std::size_t most, const char* name) {
    if (args.size() < least || args.size() > most) {
        const ScriptHooks::CommandEntry* entry = ScriptHooks::command(name);
        r.fail(std::string(name) + ": wrong number of arguments (usage: " + (entry ? entry->usage : name) +
               ")");
    }
}

// "1.5" or "1.5s" seconds, from 0 to a day.
double seconds(PlaytestRunner& r, std::string text) {
    // Takes off a single "s", so "1.5s" is read as "1.5" while "1.5ss" still has a letter left
    // when it reaches the number check.
    if (!text.empty() && text.back() == 's') {
        text.pop_back();
    }
    double v = r.number(text, "the time");
    if (v < 0) {
        r.fail("the time cannot be negative");
    }
    if (v > PlaytestRunner::kMaxWaitSeconds) {
        r.fail("the time is longer than a day (" + text + " s); move the clock instead");
    }
    return v;
}

// A leading sign means a shift from the present calendar time; other text is read as a local date
// and time. Both end up as one shift in seconds, so the limit is checked in one place. No frame is
// run here: the game first runs with the new time in the next command that plays frames.
void clockCommand(PlaytestRunner& r, const Args& a) {
    need(r, a, 1, 1, "clock");
    const std::string& v = a[0];
    double shift = 0;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        // The sign is cut off and applied afterwards, so "-90" is read as 90 and becomes a shift
        // of -90.
        double s = r.number(v.substr(1), "the clock change");
        shift = v[0] == '+' ? s : -s;
    } else {
        std::optional<std::int64_t> utc = engine::parseLocalDateTime(v);
        if (!utc) {
            r.fail("clock wants +SECONDS, -SECONDS or \"yyyy-MM-dd HH:mm:ss\", not \"" + v + "\"");
        }
        // The date is turned into its distance from the current calendar, which may itself have
        // been moved. If that stands at 12:00:00 and the script asks for 13:00:00 the same day,
        // the shift is 3600, barring a change of local time between the two.
        shift = static_cast<double>(*utc - engine::CalendarClock::current().utcSeconds());
    }
    if (std::fabs(shift) > PlaytestRunner::kMaxClockSeconds) {
        r.fail("clock: \"" + v + "\" moves the calendar by more than a hundred years");
    }
    r.app().moveClock(shift);
}

void expectCommand(PlaytestRunner& r, const Args& a) {
    // A new dump is made for each expectation, so it sees the state after the command before it.
    ExpectationResult result = checkExpectation(r.dump(), a);
    switch (result.outcome) {
    case ExpectationResult::Outcome::Met:
        return;
    case ExpectationResult::Outcome::Failed:
        // The switch relies on failExpectation not returning, or control would run on into the
        // case for a badly written line. The two are kept apart so that an unmet expectation is
        // not reported as a script mistake.
        r.failExpectation(result.message);
    case ExpectationResult::Outcome::BadLine:
        r.fail(result.message);
    }
}

void pointerCommands() {
    ScriptHooks::addCommand(ScriptHooks::kRunner, "tap", "tap TARGET", [](PlaytestRunner& r, const Args& a) {
        need(r, a, 1, 1, "tap");
        // The point is worked out once, before the press, so the release lands on the same place
        // even if the target moves or disappears in between. Press and release get a frame each;
        // in one frame the game might not see the pointer down.
        engine::Vector2 p = r.targetPoint(a[0]);
        engine::Input::pressAt(p);
        r.runFrames(1);
        engine::Input::releaseAt(p);
        r.runFrames(1);
    });
    ScriptHooks::addCommand(ScriptHooks::kRunner, "press", "press TARGET",
                            [](PlaytestRunner& r, const Args& a) {
                                need(r, a, 1, 1, "press");
                                // The pointer stays down after this command, so that move, wait
                                // and finally release can follow in the script.
                                engine::Input::pressAt(r.targetPoint(a[0]));
                                r.runFrames(1);
                            });
    ScriptHooks::addCommand(
        ScriptHooks::kRunner, "release", "release [TARGET]", [](PlaytestRunner& r, const Args& a) {
            need(r, a, 0, 1, "release");
            // Without a target the pointer is let go where it is, which ends a press without
            // naming the place again.
            engine::Input::releaseAt(a.empty() ? engine::Input::pointerPosition() : r.targetPoint(a[0]));
            r.runFrames(1);
        });
    ScriptHooks::addCommand(ScriptHooks::kRunner, "move", "move TARGET",
                            [](PlaytestRunner& r, const Args& a) {
                                need(r, a, 1, 1, "move");
                                engine::Input::moveTo(r.targetPoint(a[0]));
                                r.runFrames(1);
                            });
    ScriptHooks::addCommand(ScriptHooks::kRunner, "hold", "hold TARGET SECONDS",
                            [](PlaytestRunner& r, const Args& a) {
                                need(r, a, 2, 2, "hold");
                                engine::Vector2 p = r.targetPoint(a[0]);
                                // Both arguments are read before the press, so a bad time stops
                                // the command without leaving the pointer held down.
                                double s = seconds(r, a[1]);
                                engine::Input::pressAt(p);
                                r.runSeconds(s);
                                engine::Input::releaseAt(p);
                                r.runFrames(1);
                            });
    ScriptHooks::addCommand(
        ScriptHooks::kRunner, "drag", "drag FROM TO [SECONDS]", [](PlaytestRunner& r, const Args& a) {
            need(r, a, 2, 3, "drag");
            engine::Vector2 from = r.targetPoint(a[0]);
            engine::Vector2 to = r.targetPoint(a[1]);
            double s = a.size() == 3 ? seconds(r, a[2]) : 0.3;
            // The time is turned into a number of moves: 0.3 seconds at 60 frames a second gives
            // 18. At least two are made, so even a drag of 0 seconds passes through the middle
            // before it reaches the end.
            int frames = std::max(2, static_cast<int>(std::lround(s / r.app().frameTime())));
            engine::Input::pressAt(from);
            // The press gets a frame of its own at the start point, so the game can pick up what
            // lies there before the pointer moves.
            r.runFrames(1);
            for (int i = 1; i <= frames; ++i) {
                // Counting from 1 makes the last step exactly 1, so the pointer has arrived before
                // it is released. With two moves the steps are 0.5 and 1.
                float t = static_cast<float>(i) / static_cast<float>(frames);
                engine::Input::moveTo(from + (to - from) * t);
                r.runFrames(1);
            }
            // Released one frame after arriving. The 18 moves of the example above thus take 20
            // frames in all, with one for the press and one for this.
            engine::Input::releaseAt(to);
            r.runFrames(1);
        });
}

void timeCommands() {
    ScriptHooks::addCommand(ScriptHooks::kRunner, "wait", "wait SECONDS",
                            [](PlaytestRunner& r, const Args& a) {
                                need(r, a, 1, 1, "wait");
                                r.runSeconds(seconds(r, a[0]));
                            });
    ScriptHooks::addCommand(
        ScriptHooks::kRunner, "frames", "frames COUNT", [](PlaytestRunner& r, const Args& a) {
            need(r, a, 1, 1, "frames");
            double n = r.number(a[0], "the frame count");
            // The count is read as a general number, so a fraction has to be turned away here: 2.5
            // differs from its floor of 2.
            if (n < 0 || n != std::floor(n)) {
                r.fail("the frame count must be a whole number of 0 or more");
            }
            // The limit depends on the frame time: at 60 frames a second a day is about 5.18
            // million frames. It is checked before the cast below, because converting a double
            // outside the range of int is undefined.
            double most = std::floor(PlaytestRunner::kMaxWaitSeconds / r.app().frameTime());
            if (n > most) {
                r.fail("the frame count is more than a day of frames (" + a[0] + ")");
            }
            r.runFrames(static_cast<int>(n));
        });
    ScriptHooks::addCommand(ScriptHooks::kRunner, "clock",
                            "clock +SECONDS | -SECONDS | \"yyyy-MM-dd HH:mm:ss\"", clockCommand);
    ScriptHooks::addCommand(ScriptHooks::kRunner, "restart", "restart", [](PlaytestRunner& r, const Args& a) {
        need(r, a, 0, 0, "restart");
        if (!r.app().restart()) {
            r.fail("the game did not start again");
        }
        // Plays the first frame of the new run, so the next command does not meet a game that has
        // yet to run one.
        r.runFrames(1);
    });
}

void outputCommands() {
    ScriptHooks::addCommand(ScriptHooks::kRunner, "screenshot", "screenshot NAME",
                            [](PlaytestRunner& r, const Args& a) {
                                need(r, a, 1, 1, "screenshot");
                                // The ending is added here, so a script gives the name without it.
                                std::filesystem::path file = r.outputFile(a[0] + ".png");
                                std::error_code ec;
                                // The error code only keeps this call from throwing. A folder that
                                // already exists is fine, and one that could not be made shows up
                                // as a failed screenshot just below.
                                std::filesystem::create_directories(file.parent_path(), ec);
                                if (!r.app().platform().screenshot(file)) {
                                    r.fail("cannot write the screenshot " + file.string());
                                }
                                engine::logInfo("screenshot " + file.string());
                            });
    ScriptHooks::addCommand(ScriptHooks::kRunner, "dump", "dump FILE", [](PlaytestRunner& r, const Args& a) {
        need(r, a, 1, 1, "dump");
        std::filesystem::path file = r.outputFile(a[0]);
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file);
        // Written with an indent of two spaces. If the file could not be opened the stream has
        // already failed and this writes nothing, which the check after it reports.
        out << r.dump().dump(2) << '\n';
        if (!out) {
            r.fail("cannot write the dump " + file.string());
        }
    });
    ScriptHooks::addCommand(
        ScriptHooks::kRunner, "expect",
        "expect PATH OP VALUE (OP: == != < <= > >= contains; or: expect PATH exists / missing)",
        expectCommand);
    ScriptHooks::addCommand(ScriptHooks::kRunner, "log", "log TEXT...", [](PlaytestRunner&, const Args& a) {
        std::string text;
        for (const std::string& w : a) {
            // The words are joined with one space, since the script line reaches the command
            // already split into arguments.
            text += (text.empty() ? "" : " ") + w;
        }
        engine::logInfo("script: " + text);
    });
}

void hostCommands() {
    ScriptHooks::addCommand(
        ScriptHooks::kRunner, "key", "key escape|back", [](PlaytestRunner& r, const Args& a) {
            need(r, a, 1, 1, "key");
            // Checked first because the choice below takes any word other than "back" as Escape.
            if (a[0] != "escape" && a[0] != "back") {
                r.fail("key: say escape or back, not \"" + a[0] + "\"");
            }
            engine::Input::pressKey(a[0] == "back" ? engine::Input::Key::Back : engine::Input::Key::Escape);
            r.runFrames(1);
        });
    ScriptHooks::addCommand(ScriptHooks::kRunner, "video", "video watched|closed|none|player",
                            [](PlaytestRunner& r, const Args& a) {
                                need(r, a, 1, 1, "video");
                                using Outcome = DesktopHost::VideoOutcome;
                                // The words are matched exactly, capitals included. Only a match
                                // leaves the loop by returning, so reaching the line after it
                                // means the word is unknown. The choice holds for later videos
                                // too, and no frame is run here.
                                const std::pair<const char*, Outcome> outcomes[] = {
                                    {"watched", Outcome::Watched},
                                    {"closed", Outcome::Closed},
                                    {"none", Outcome::None},
                                    {"player", Outcome::Player}};
                                for (const auto& [word, outcome] : outcomes) {
                                    if (a[0] == word) {
                                        PlatformServices::answerVideos(outcome);
                                        return;
                                    }
                                }
                                r.fail("video: say watched, closed, none or player, not \"" + a[0] + "\"");
                            });
    ScriptHooks::addCommand(
        ScriptHooks::kRunner, "dialog", "dialog watch|close|quit|cancel|rate|later",
        [](PlaytestRunner& r, const Args& a) {
            need(r, a, 1, 1, "dialog");
            using Answer = DesktopScreen::Answer;
            const std::pair<const char*, Answer> answers[] = {
                {"watch", Answer::WatchToEnd}, {"close", Answer::Close}, {"quit", Answer::Quit},
                {"cancel", Answer::Cancel},    {"rate", Answer::Rate},   {"later", Answer::Later}};
            for (const auto& [word, answer] : answers) {
                if (a[0] == word) {
                    // False covers a dialog that does not take this answer as well as no dialog
                    // being open. Either fails the script, so it notices when the expected dialog
                    // did not come up.
                    if (!DesktopScreen::answerOpenDialog(answer)) {
                        r.fail("dialog: no open dialog takes \"" + a[0] + "\"");
                    }
                    return;
                }
            }
            r.fail("dialog: say watch, close, quit, cancel, rate or later, not \"" + a[0] + "\"");
        });
}

// The functions registered here are run when a dump is made, so they read the engine's values of
// that moment and not those at registration.
void sections() {
    ScriptHooks::addDumpSection(ScriptHooks::kRunner, "frame", [] {
        return nlohmann::json{{"count", engine::Time::frameCount()},
                              {"time", engine::Time::time()},
                              {"unscaledTime", engine::Time::unscaledTime()},
                              {"timeScale", engine::Time::timeScale()}};
    });
    ScriptHooks::addDumpSection(ScriptHooks::kRunner, "clock", [] {
        const engine::CalendarClock& clock = engine::CalendarClock::current();
        return nlohmann::json{{"local", clock.local().text()}, {"timeSecond", clock.timeSecond()}};
    });
    ScriptHooks::addDumpSection(ScriptHooks::kRunner, "scenes", [] {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            list.push_back(engine::SceneManager::getSceneAt(i)->name());
        }
        engine::Scene* active = engine::SceneManager::activeScene();
        // Without an active scene the name is an empty text rather than null, so the field keeps
        // its type for an expectation that compares it.
        return nlohmann::json{{"loaded", list}, {"active", active != nullptr ? active->name() : ""}};
    });
    ScriptHooks::addDumpSection(ScriptHooks::kRunner, "pointer", [] {
        engine::Vector2 p = engine::Input::pointerPosition();
        return nlohmann::json{{"x", p.x}, {"y", p.y}, {"held", engine::Input::pointerHeld()}};
    });
}

} // namespace

// Registers the runner's own hooks once for the life of the process. Later calls return at once,
// so the entries are not added a second time.
void registerBuiltInScriptHooks() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    pointerCommands();
    timeCommands();
    outputCommands();
    hostCommands();
    sections();
}

} // namespace roadlet::app
