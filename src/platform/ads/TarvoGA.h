#pragma once
// The host's level analytics, as the advertising root owns them.

namespace roadlet {

class TarvoGA {
public:
    // Starts the host's analytics.
    void Init();
    void HighestLevel(int level);
    void HighestScore(int score);
    void LevelStart(int level);
    void LevelFail(int level, int score);
    void LevelComplete(int level, int score);
};

} // namespace roadlet
