#pragma once
// G: the one holder of the player's saved progress. It names the key of every stored value, reads
// and writes those keys, keeps the stored lists (buy and merge counts per car level, buff-card and
// task states) and the board record, and runs the daily reset. Both game modes and every garage
// panel read and write the state here; nothing else keeps game progress.
//
// Everything is static. The state comes into being at first use with zero lists and a fresh
// player; `loadData()` then brings in the saved progress. Every change is written to the
// key-value store as it happens (the frame loop commits the store at the end of each frame).
//
// The single values are read from the store on every access (it keeps them in memory), each with
// its range: a stored value of the wrong type or out of its range is damaged, logged, kept under
// "<key>.damaged" and replaced by its default (see StoredValue).

#include "state/BigInteger.h"
#include "state/Data_ComposeElement.h"
#include "state/Data_Player.h"
#include "state/Tuning.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace roadlet {

// The tuning constants come from Tuning, so G::MAX_COMPOSE_ELEMENT_LEVEL and the like still read.
class G : public Tuning {
public:
    G() = delete;

    enum RewardType : std::int32_t { ET_Gold = 0, ET_Diamond = 1 };
    enum BuffCardBuyState : std::int32_t { BCBS_Lock = 0, BCBS_Normal = 1, BCBS_Bought = 2 };
    enum TaskFinishState : std::int32_t { TFS_UnFinish = 0, TFS_Unclaimed = 1, TFS_Finish = 2 };

    // A daily task's state and progress, stored as "state|count".
    struct TaskDaily {
        std::int32_t state = TFS_UnFinish;
        std::int32_t curFinishTargetNum = 0;

        std::string toString() const;
        // Anything but exactly two "|"-separated whole numbers reads as state 0, count 0.
        static TaskDaily parse(std::string_view text);
        bool operator==(const TaskDaily&) const = default;
    };

    // The driving level reached (0-based), stored under "game.level".
    class Roadlet {
    public:
        std::int32_t level();
        void setLevel(std::int32_t value);
        static constexpr const char* m_LevelID = "game.level";
    };

    // ---- stored keys
    static constexpr const char* KEY_LAST_DATE_STR = "save-id-lastDateStr";
    static constexpr const char* KEY_FRIST_ENTER_GAME = "save-id-fristEnterGame";
    static constexpr const char* KEY_NEED_SHOW_NEWBIE_GUIDE = "save-id-needShowNewbieGuide";
    static constexpr const char* KEY_CUR_GOLD_ICOME_SPEED = "save-id-curGoldIcomeSpeed";
    static constexpr const char* KEY_GOLD_INCOME_ADD_SPEED_TIME = "save-id-goldIncomeAddSpeedTime";
    static constexpr const char* KEY_GOLD_INCOME_ADD_SPEED_START_TIME = "save-id-goldIncomeAddSpeedStartTime";
    static constexpr const char* KEY_CUR_GOLD_ICOME_BASE_MUL = "save-id-curGoldIcomeBaseMul";
    static constexpr const char* KEY_CUR_GOLD_ICOME_BUFF_CARD_MUL = "save-id-curGoldIcomeBuffCardMul";
    static constexpr const char* KEY_GOLD_INCOME_ADD_MUL_TIME = "save-id-goldIncomeAddMulTime";
    static constexpr const char* KEY_GOLD_INCOME_ADD_MUL_START_TIME = "save-id-goldIncomeAddMulStartTime";
    static constexpr const char* KEY_COMPOSE_ELEMENT_BUY_TIMES = "save-id-composeElementBuyTimes";
    static constexpr const char* KEY_COMPOSE_ELE_TIMES_DETAILED = "save-id-composeEleTimesDetailed";
    static constexpr const char* KEY_COMPOSE_ELEMENT_DATA = "save-id-ComposeElementDataKey";
    static constexpr const char* KEY_CUR_WILL_CREATE_ELE_LEVEL = "save-id-curWillCreateEleLevel";
    static constexpr const char* KEY_BUY_ELE_REDUCE_COST_GOLD_BUFF_CARD_MUL =
        "save-id-buyEleReduceCostGoldBuffCardMul";
    static constexpr const char* KEY_CUR_USE_COMPOSE_ELE_LEVEL = "save-id-curUseComposeEleLevel";
    static constexpr const char* KEY_CUR_MAX_COMPOSE_ELE_LEVEL = "save-id-curMaxComposeEleLevel";
    static constexpr const char* KEY_LAST_OFF_LINE_START_SECOND = "save-id-lastOffLineStartSecond";
    static constexpr const char* KEY_LAST_GAIN_ELE_BY_SHOP_AD_SECOND = "save-id-lastGainEleByShopADSecond";
    static constexpr const char* KEY_ELE_BUFF_BUY_STATE = "save-id-eleBuffBuyState";
    static constexpr const char* KEY_TASK_ACHIEVE_STATE = "save-id-taskAchieveState";
    static constexpr const char* KEY_TASK_DAILY_STATE = "save-id-taskDailyState";
    static constexpr const char* KEY_VIBRATE = "vibrate";
    static constexpr const char* KEY_OPEN_CARTOON = "openCartoon";

    // ---- state besides the stored keys
    static Data_Player player;
    static BigInteger offLineGoldIncome;
    static bool needShowOffLineGoldincome;
    static Roadlet roadlet;
    // In-memory copies of the stored lists, at least their full length.
    static std::vector<std::int32_t> m_ComposeElementBuyTimesArr;
    static std::vector<std::int32_t> m_ComposeEleTimesDetailed;
    static std::vector<std::int32_t> eleBuffBuyStateArr;
    static std::vector<std::int32_t> taskAchieveStateArr;
    static std::vector<TaskDaily> taskDailyStateArr;

    // ---- start-up and the day
    // The start-up load: daily reset, player, buy counts, buff cards, daily tasks, achievements,
    // merge counts. The design tables must be loaded first.
    static void loadData();
    // On the first load of a new calendar day: remember the day and clear the daily tasks.
    static void resetDataByDaily();
    static std::string lastDateStr();
    static void setLastDateStr(const std::string& value);

    // ---- flags
    // True until the first driving start has been seen.
    static bool fristEnterGame();
    static void setFristEnterGame(bool value);
    // Newbie guide step: GUIDE_PLAY (press play), GUIDE_BUY (buy a car), GUIDE_MERGE (merge two),
    // or GUIDE_FINISHED.
    static constexpr std::int32_t GUIDE_PLAY = 0;
    static constexpr std::int32_t GUIDE_BUY = 1;
    static constexpr std::int32_t GUIDE_MERGE = 2;
    static constexpr std::int32_t GUIDE_FINISHED = -1;
    static std::int32_t newbieGuideStep();
    static void setNewbieGuideStep(std::int32_t value);
    static bool vibrate();
    static void setVibrate(bool value);
    static bool openCartoon();
    static void setOpenCartoon(bool value);

    // ---- income boosts
    static std::int32_t curGoldIcomeSpeed();
    static void setCurGoldIcomeSpeed(std::int32_t value);
    static std::int32_t goldIncomeAddSpeedTime();
    static void setGoldIncomeAddSpeedTime(std::int32_t value);
    static std::int64_t goldIncomeAddSpeedStartTime();
    static void setGoldIncomeAddSpeedStartTime(std::int64_t value);
    static std::int32_t curGoldIcomeBaseMul();
    static void setCurGoldIcomeBaseMul(std::int32_t value);
    static float curGoldIcomeBuffCardMul();
    static void setCurGoldIcomeBuffCardMul(float value);
    static std::int32_t goldIncomeAddMulTime();
    static void setGoldIncomeAddMulTime(std::int32_t value);
    static std::int64_t goldIncomeAddMulStartTime();
    static void setGoldIncomeAddMulStartTime(std::int64_t value);
    // Base multiplier + income buff.
    static float curGoldIcomeTotalMul();
    static float buyEleReduceCostGoldBuffCardMul();
    static void setBuyEleReduceCostGoldBuffCardMul(float value);

    static void addGoldIncomeSpeed(std::int32_t speedMul, std::int32_t addTime);
    static void resetGoldIncomeSpeed();
    static void addGoldIncomeMul(std::int32_t speedMul, std::int32_t addTime);
    static void resetGoldIncomeMul();
    // Seconds left of the running speed boost (0 or less: none or over). A clock set back does not
    // add time: the span since the start counts as 0.
    static std::int64_t goldIncomeAddSpeedRemainSecond();
    // Seconds left of the running income multiplier.
    static std::int64_t goldIncomeAddMulRemainSecond();
    // Ends whichever boost has run out; reports whether one ended. The garage screen's periodic
    // check calls it, so a boost that ran out while the game was closed ends on the next check.
    static bool endExpiredGoldIncomeBoosts();

    // ---- car levels
    // Level the buy button creates.
    static std::int32_t curWillCreateEleLevel();
    static void setCurWillCreateEleLevel(std::int32_t value);
    // Car level chosen for the driving mode.
    static std::int32_t curUseComposeEleLevel();
    static void setCurUseComposeEleLevel(std::int32_t value);
    // Highest car level ever made. A damaged one becomes the highest level on the saved board.
    static std::int32_t curMaxComposeEleLevel();
    static void setCurMaxComposeEleLevel(std::int32_t value);

    // ---- times (seconds since 0001-01-01 local)
    static std::int64_t curTimeSecond();
    // When the player last left the garage; the current time second when never stored.
    static std::int64_t lastOffLineStartSecond();
    static void setLastOffLineStartSecond(std::int64_t value);
    static std::int64_t lastGainEleByShopADSecond();
    static void setLastGainEleByShopADSecond(std::int64_t value);

    // ---- stored lists
    static void loadComposeElementBuyTimes();
    static void addComposeElementBuyTimes(std::int32_t eleLevel, std::int32_t times);
    static void loadComposeEleTimesDetailed();
    // One more car of `level` made by merging; marks the achievements it completes.
    static void addComposeEleTimes(std::int32_t level);
    static const std::vector<std::int32_t>& getComposeEleTimesDetailed() { return m_ComposeEleTimesDetailed; }
    static void loadEleBuffBuyState();
    static void updateEleBuffBuyState(std::int32_t level, std::int32_t type, std::int32_t state);
    static const std::vector<std::int32_t>& getEleBuffBuyState() { return eleBuffBuyStateArr; }
    static void loadTaskAchieveState();
    static void updateTaskAchieveState(std::int32_t id, std::int32_t state);
    static const std::vector<std::int32_t>& getTaskAchieveState() { return taskAchieveStateArr; }
    static void loadTaskDailyState();
    static void addTaskDailyFinishNumAndUpdateState(std::int32_t id);
    static void finishTaskDaily(std::int32_t id);
    static void resetTaskDaily();
    static const std::vector<TaskDaily>& getTaskDailyState() { return taskDailyStateArr; }
    static constexpr int getTaskDailyNum = MAX_TASK_DAILY_COUNT;

    // ---- the board record
    // The saved cars, in the reverse of their stored order (the board places them walking the list
    // from its end). The empty record gives one level-1 car at row 0, column 0.
    static std::vector<Data_ComposeElement> getComposeElementData();
    static bool saveComposeElementData(const std::string& elementsStr);
    // The board text for a list of cars: records "row,column,level" joined by "|".
    static std::string composeElementDataText(const std::vector<Data_ComposeElement>& cars);

    // ---- economy
    // Gold price of one car of that level.
    static BigInteger GetEleNeedCostGoldNum(std::int32_t level);
    struct WillCreateEleInfo {
        std::int32_t level = 1;
        BigInteger price = 0;
    };
    // The level the buy button offers and its price.
    static WillCreateEleInfo GetWillCreateEleInfo();

    // Back to the first-use state (zero lists, a fresh player).
    static void resetToStartup();
};

} // namespace roadlet
