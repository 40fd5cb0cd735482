#pragma once
// A fresh engine per test, stepped by hand with a fixed frame time, and a component that writes
// down every hook it hears.

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace roadlet::testing {

// Application settings for one test (a 720 x 1280 canvas unless changed), the engine's defaults
// again afterwards.
class ScopedEngineSettings {
public:
    explicit ScopedEngineSettings(engine::EngineSettings settings = portrait()) {
        engine::EngineSettings::use(std::move(settings));
    }
    ~ScopedEngineSettings() { engine::EngineSettings::use({}); }
    ScopedEngineSettings(const ScopedEngineSettings&) = delete;
    ScopedEngineSettings& operator=(const ScopedEngineSettings&) = delete;

    static engine::EngineSettings portrait() {
        engine::EngineSettings s;
        s.referenceWidth = 720;
        s.referenceHeight = 1280;
        return s;
    }
};

// A component with no behaviour of its own, to own timed calls and routines.
struct Owner : engine::Component {};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::resetToStartup();
        engine::Engine::current().setCommitStoreEachFrame(false);
    }
    void TearDown() override { engine::Engine::resetToStartup(); }

    // Hooks recorded by Recorder components; a member so that it outlives the objects, which are
    // torn down (and still record) in TearDown.
    std::vector<std::string> log;

    void step(float seconds = 1.0f / 45.0f) { engine::Engine::current().step(seconds); }
    void steps(int frames, float seconds = 1.0f / 45.0f) {
        for (int i = 0; i < frames; ++i) {
            step(seconds);
        }
    }
    // An object with a behaviour-less component, made on first use, to own timed calls and routines.
    engine::Component* owner();

private:
    engine::Component* m_Owner = nullptr;
};

inline engine::Component* EngineFixture::owner() {
    if (m_Owner == nullptr) {
        m_Owner = engine::GameObject::create("owner")->addComponent<Owner>();
    }
    return m_Owner;
}

// Appends "<name>.<Hook>" to a shared list for every hook.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string label = {})
        : m_Log(log), m_Label(std::move(label)) {}
    std::function<void(Recorder&, const std::string&)> onHook;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
    bool OnMessage(std::string_view message) override {
        note("Message:" + std::string(message));
        return true;
    }

private:
    void note(const std::string& hook) {
        m_Log->push_back((m_Label.empty() ? name() : m_Label) + "." + hook);
        if (onHook) {
            onHook(*this, hook);
        }
    }
    std::vector<std::string>* m_Log;
    std::string m_Label;
};

// Only the entries whose hook is one of `hooks`.
inline std::vector<std::string> only(const std::vector<std::string>& log,
                                     std::initializer_list<const char*> hooks) {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
        for (const char* hook : hooks) {
            if (entry == hook) {
                out.push_back(entry); // a marker the test put in
            } else if (entry.size() > std::strlen(hook) &&
                       entry.compare(entry.size() - std::strlen(hook), std::string::npos, hook) == 0 &&
                       entry[entry.size() - std::strlen(hook) - 1] == '.') {
                out.push_back(entry);
            }
        }
    }
    return out;
}

} // namespace roadlet::testing
