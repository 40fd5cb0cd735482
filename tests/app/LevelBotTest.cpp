// The level bot drives every authored level of the game's own table with the slowest and with the
// fastest car, from the garage's hand-over to the delivery, and wins each: the traffic is timed so
// that a level is neither impossible nor a straight run for any car the garage can make.

#include "DrivingLevelSession.h"

#include "driving/Manager_Level.h"

#include <cstdio>
#include <string>

namespace {

// The garage car driven: 1 (the slowest) or 28 (the fastest).
class LevelBotSession : public roadlet::testing::DrivingLevelSession,
                        public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        startOnGarage();
        roadlet::G::setCurUseComposeEleLevel(GetParam());
    }

    // The bot's record of the attempt it played at `level` (0-based).
    nlohmann::json playLevel(int level) {
        EXPECT_EQ(drive(level, "bot 120"), 0) << runner->lastMessage();
        nlohmann::json attempts = runner->dump()["driving"]["bot"];
        return attempts.size() == 1 ? attempts.back() : nlohmann::json(nullptr);
    }
};

std::string seconds(const nlohmann::json& value) {
    if (!value.is_number()) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value.get<double>());
    return text;
}

TEST_P(LevelBotSession, WinsEveryAuthoredLevel) {
    int levels = 0;
    {
        nlohmann::json first = playLevel(0);
        ASSERT_FALSE(first.is_null());
        levels = static_cast<int>(roadlet::Manager_Level::live()->totalLevelData().totalLevelDetails.size());
        ASSERT_GT(levels, 0);
    }
    std::string table =
        "| level | outcome | time left s | closest call s | smashed |\n| --- | --- | --- | --- | --- |\n";
    for (int level = 0; level < levels; ++level) {
        nlohmann::json attempt = playLevel(level);
        ASSERT_FALSE(attempt.is_null()) << "level " << level + 1;
        EXPECT_EQ(attempt["level"], level);
        EXPECT_EQ(attempt["outcome"], "win") << "level " << level + 1 << ", car " << GetParam();
        table += "| " + std::to_string(level + 1) + " | " + attempt["outcome"].get<std::string>() + " | " +
                 seconds(attempt["timeLeft"]) + " | " + seconds(attempt["closestCall"]) + " | " +
                 std::to_string(attempt["smashed"].get<int>()) + " |\n";
    }
    std::printf("car %d\n%s", GetParam(), table.c_str());
}

INSTANTIATE_TEST_SUITE_P(Cars, LevelBotSession, ::testing::Values(1, 28),
                         [](const ::testing::TestParamInfo<int>& car) {
                             return "car" + std::to_string(car.param);
                         });

} // namespace
