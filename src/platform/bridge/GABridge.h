#pragma once
// The do-nothing bridge for the level analytics: what runs where no host is attached. `createInstance` makes
// a bridge of the implementation chosen at start-up (see BridgeImplementations); `Instance` is the
// one made on first use.

#include "bridge/IGABridge.h"

#include <memory>

namespace roadlet {

class GABridge : public IGABridge {
public:
    void HighestLevel(int /*level*/) override {}
    void LevelStart(int /*level*/) override {}
    void Init() override {}
    void HighestScore(float /*score*/) override {}
    void LevelFail(int /*level*/, float /*score*/) override {}
    void LevelComplete(int /*level*/, float /*score*/) override {}

    static std::unique_ptr<IGABridge> createInstance();
    static IGABridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IGABridge> s_Instance;
};

} // namespace roadlet
