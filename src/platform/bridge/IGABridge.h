#pragma once
// What the level analytics need from the host.

namespace roadlet {

class IGABridge {
public:
    virtual ~IGABridge() = default;
    virtual void HighestLevel(int level) = 0;
    virtual void LevelStart(int level) = 0;
    virtual void Init() = 0;
    virtual void HighestScore(float score) = 0;
    virtual void LevelFail(int level, float score) = 0;
    virtual void LevelComplete(int level, float score) = 0;
};

} // namespace roadlet
