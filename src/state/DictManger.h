#pragma once
// Holder of the five design tables of the garage. The tables are parsed once, before the saved
// state is loaded, and are read-only afterwards; every consumer indexes their `data` lists
// directly (car level - 1, player level - 1, achievement id, daily task id).
//
// JSON form of each table: {"data": [ {row}, ... ]}. A member a row lacks leaves its field at 0 or
// empty; members with other names are ignored. A member of the wrong kind (text where a number
// belongs, a number that is not a 32-bit integer) is logged and also leaves the field at its
// default.

#include "state/Dict_ComposeElements.h"
#include "state/Dict_Player.h"
#include "state/Dict_ShopBuffCard.h"
#include "state/Dict_TaskAchieve.h"
#include "state/Dict_TaskDialy.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

class DictManger {
public:
    static inline Dict_ComposeElements m_ComposeEleDict;
    static inline Dict_Player m_PlayerDict;
    static inline Dict_ShopBuffCard m_ShopBuffCardDict;
    static inline Dict_TaskAchieve m_TaskAchieveDict;
    static inline Dict_TaskDialy m_TaskDialyDict;

    // The five texts, as the scene hands them over.
    struct Texts {
        std::string m_ComposeEleJson;
        std::string m_PlayerJson;
        std::string m_ShopBuffCardJson;
        std::string m_TaskAchieveJson;
        std::string m_TaskDialyJson;
    };

    // Files under the asset folder that hold the tables.
    static constexpr std::string_view kComposeEleFile = "tables/cars.json";
    static constexpr std::string_view kPlayerFile = "tables/players.json";
    static constexpr std::string_view kShopBuffCardFile = "tables/buffCards.json";
    static constexpr std::string_view kTaskAchieveFile = "tables/achievements.json";
    static constexpr std::string_view kTaskDialyFile = "tables/dailyTasks.json";

    // Parses the five texts in order (cars, players, buff cards, achievements, daily tasks). A text
    // that is not such a table is logged and leaves its table empty; returns false if any was.
    static bool parse(const Texts& texts);
    // Reads the five files from the asset folder and parses them.
    static bool loadFromFolder(const std::filesystem::path& assetFolder);
    // The design rules the game relies on (28 cars in level order, 20 buff cards, a strictly rising
    // player table that starts above 0, at most 10 achievements, 2 daily tasks, ...). Each broken
    // rule gives one line; an empty list means the tables are fit to play.
    static std::vector<std::string> validate();

    static void resetToStartup();
};

} // namespace roadlet
