/*
 * Forwards each level event to the shared GABridge instance and keeps no state of its own, so
 * whatever bridge Instance returns at that moment receives the call.
 */
#include "bridge/ShellGameAnalytics.h"

#include "bridge/GABridge.h"

namespace roadlet {

void ShellGameAnalytics::Init() {
    GABridge::Instance().Init();
}

void ShellGameAnalytics::HighestLevel(int level) {
    GABridge::Instance().HighestLevel(level);
}

void ShellGameAnalytics::LevelStart(int level) {
    GABridge::Instance().LevelStart(level);
}

void ShellGameAnalytics::HighestScore(int score) {
    // A float holds every whole number only up to 16,777,216; a score of 16,777,217 arrives as
    // 16,777,216.
    GABridge::Instance().HighestScore(static_cast<float>(score));
}

void ShellGameAnalytics::LevelFail(int level, int score) {
    GABridge::Instance().LevelFail(level, static_cast<float>(score));
}

void ShellGameAnalytics::LevelComplete(int level, int score) {
    GABridge::Instance().LevelComplete(level, static_cast<float>(score));
}

} // namespace roadlet
