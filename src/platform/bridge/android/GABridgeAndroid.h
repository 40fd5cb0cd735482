#pragma once
// The level analytics on the Android host: static calls on the host analytics class, made at once.

#include "bridge/IGABridge.h"

#include <string>

namespace roadlet {

class GABridgeAndroid : public IGABridge {
public:
    // Resolves the host analytics class (logged when it is missing).
    GABridgeAndroid();

    void HighestLevel(int level) override;
    void LevelStart(int level) override;
    void Init() override;
    void HighestScore(float score) override;
    void LevelFail(int level, float score) override;
    void LevelComplete(int level, float score) override;

private:
    std::string clzGAWrapper;
};

} // namespace roadlet
