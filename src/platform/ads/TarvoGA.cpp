/*
 * Passes each level event straight to the host's static analytics functions with its arguments
 * unchanged; it keeps no state and checks no order, so the owner decides when Init runs.
 */
#include "ads/TarvoGA.h"

#include "bridge/ShellGameAnalytics.h"

namespace roadlet {

void TarvoGA::Init() {
    ShellGameAnalytics::Init();
}

void TarvoGA::HighestLevel(int level) {
    ShellGameAnalytics::HighestLevel(level);
}

void TarvoGA::HighestScore(int score) {
    ShellGameAnalytics::HighestScore(score);
}

void TarvoGA::LevelStart(int level) {
    ShellGameAnalytics::LevelStart(level);
}

void TarvoGA::LevelFail(int level, int score) {
    ShellGameAnalytics::LevelFail(level, score);
}

void TarvoGA::LevelComplete(int level, int score) {
    ShellGameAnalytics::LevelComplete(level, score);
}

} // namespace roadlet
