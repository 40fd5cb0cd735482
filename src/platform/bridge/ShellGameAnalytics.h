#pragma once
// The host's level analytics, reached through the chosen analytics bridge. Scores leave as floats.

namespace roadlet {

class ShellGameAnalytics {
public:
    static void Init();
    static void HighestLevel(int level);
    static void LevelStart(int level);
    static void HighestScore(int score);
    static void LevelFail(int level, int score);
    static void LevelComplete(int level, int score);
};

} // namespace roadlet
