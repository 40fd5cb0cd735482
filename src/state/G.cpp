/*
 * Holds the player's progress between the saved store and the running game. Single values are read
 * from the store at each call through StoredValue descriptors that carry key, default and valid
 * range, whereas the lists live in memory, are filled by loadData() and are written back whole
 * after each change. Setters that alter income, prices or claimable tasks also refresh the garage
 * screen if one is open. The design tables must be parsed before progress is counted, because task
 * and achievement targets come from them. Prices and the offered car are worked out by Economy
 * from the values kept here.
 */
#include "state/G.h"

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/CalendarClock.h"
#include "engine/KeyValueStore.h"
#include "state/BoardShape.h"
#include "state/DictManger.h"
#include "state/Economy.h"
#include "state/GarageView.h"
#include "state/StoredValue.h"
#include "state/ToolUtils.h"

#include <algorithm>
#include <limits>
#include <set>

namespace roadlet {
namespace {

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

// The latest time second the calendar reaches, 9999-12-31 23:59:59. A stored time past it (or
// before year 1) is damaged; the bound also keeps time arithmetic far from overflow.
constexpr std::int64_t kLastTimeSecond = 315537897599;
// Leaves the upper end of a range open, as for boost durations, which add up with every boost.
constexpr std::optional<std::int32_t> kNoLimit = std::nullopt;

constexpr StoredValue<bool> kFirstDriveSeen{G::KEY_FRIST_ENTER_GAME, false};
// The values after the key are the default, the lowest and the highest one accepted. Guide steps
// thus run from GUIDE_FINISHED to GUIDE_MERGE, and a player without a stored step begins at
// GUIDE_PLAY.
constexpr StoredValue<std::int32_t> kNewbieGuideStep{G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_PLAY,
                                                     G::GUIDE_FINISHED, G::GUIDE_MERGE};
constexpr StoredValue<bool> kVibrate{G::KEY_VIBRATE, true};
constexpr StoredValue<bool> kOpenCartoon{G::KEY_OPEN_CARTOON, true};
constexpr StoredValue<std::int32_t> kRoadletLevel{G::Roadlet::m_LevelID, 0, 0, kNoLimit};

// Factor 1 is the normal speed and also the default, so a missing entry means no boost.
constexpr StoredValue<std::int32_t> kCurGoldIcomeSpeed{G::KEY_CUR_GOLD_ICOME_SPEED, 1, 1, 2};
constexpr StoredValue<std::int32_t> kGoldIncomeAddSpeedTime{G::KEY_GOLD_INCOME_ADD_SPEED_TIME, 0, 0,
                                                            kNoLimit};
// A start of 0 means that no boost is running; addGoldIncomeSpeed() and
// endExpiredGoldIncomeBoosts() both rely on that.
constexpr StoredValue<std::int64_t> kGoldIncomeAddSpeedStartTime{G::KEY_GOLD_INCOME_ADD_SPEED_START_TIME, 0,
                                                                 0, kLastTimeSecond};
constexpr StoredValue<std::int32_t> kCurGoldIcomeBaseMul{G::KEY_CUR_GOLD_ICOME_BASE_MUL, 1, 1,
                                                         G::GIFT_2_REWARD_INCOME_MUL};
// A card's percent / 100; the richest card of the table adds 200 %.
constexpr StoredValue<float> kCurGoldIcomeBuffCardMul{G::KEY_CUR_GOLD_ICOME_BUFF_CARD_MUL, 0.0f, 0.0f,
                                                      100.0f};
constexpr StoredValue<std::int32_t> kGoldIncomeAddMulTime{G::KEY_GOLD_INCOME_ADD_MUL_TIME, 0, 0, kNoLimit};
constexpr StoredValue<std::int64_t> kGoldIncomeAddMulStartTime{G::KEY_GOLD_INCOME_ADD_MUL_START_TIME, 0, 0,
                                                               kLastTimeSecond};
// A cut of 100 % would give cars away, more would pay the player for buying.
constexpr StoredValue<float> kBuyEleReduceCostGoldBuffCardMul{G::KEY_BUY_ELE_REDUCE_COST_GOLD_BUFF_CARD_MUL,
                                                              0.0f, 0.0f, 0.9f};

constexpr StoredValue<std::int32_t> kCurWillCreateEleLevel{G::KEY_CUR_WILL_CREATE_ELE_LEVEL, 1, 1,
                                                           G::MAX_COMPOSE_ELEMENT_LEVEL};
constexpr StoredValue<std::int32_t> kCurUseComposeEleLevel{G::KEY_CUR_USE_COMPOSE_ELE_LEVEL, 1, 1,
                                                           G::MAX_COMPOSE_ELEMENT_LEVEL};
constexpr StoredValue<std::int32_t> kCurMaxComposeEleLevel{G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 1, 1,
                                                           G::MAX_COMPOSE_ELEMENT_LEVEL};

// Default: the current time second, given at each read.
constexpr StoredValue<std::int64_t> kLastOffLineStartSecond{G::KEY_LAST_OFF_LINE_START_SECOND, 0, 0,
                                                            kLastTimeSecond};
constexpr StoredValue<std::int64_t> kLastGainEleByShopADSecond{G::KEY_LAST_GAIN_ELE_BY_SHOP_AD_SECOND, 0, 0,
                                                               kLastTimeSecond};

// Checks the shape only, not the calendar. That is enough because the date is just compared with
// today's text: a day that does not exist merely counts as another day. Empty text stands for no
// day stored yet.
bool isDateText(const std::string& text) {
    return text.empty() || (text.size() == 8 && std::all_of(text.begin(), text.end(),
                                                            [](char c) { return c >= '0' && c <= '9'; }));
}

// Built on first use, so it is ready whatever the order in which the program's static objects are
// initialised.
const StoredValue<std::string>& lastDateStrValue() {
    static const StoredValue<std::string> value{G::KEY_LAST_DATE_STR, "", &isDateText,
                                                "a date as yyyyMMdd or nothing"};
    return value;
}

// Has no check function, since one bad record must not discard the whole board;
// getComposeElementData() checks record by record instead.
const StoredValue<std::string>& composeElementDataValue() {
    static const StoredValue<std::string> value{G::KEY_COMPOSE_ELEMENT_DATA, "", nullptr,
                                                "a board of \"row,column,level\" records"};
    return value;
}

// These ranges apply to each entry of a stored list. The two state ranges name the lowest and
// highest enum value, so a new state outside those ends needs its range widened as well.
constexpr ToolUtils::IntRange kCounts{0, std::numeric_limits<std::int32_t>::max()};
constexpr ToolUtils::IntRange kBuffCardStates{G::BCBS_Lock, G::BCBS_Bought};
constexpr ToolUtils::IntRange kTaskStates{G::TFS_UnFinish, G::TFS_Finish};

// The game's in-memory lists always have at least their full length, whatever the store held, so
// that every index the game uses exists. Longer stored lists keep their extra entries.
void padTo(std::vector<std::int32_t>& list, int length) {
    if (list.size() < static_cast<std::size_t>(length)) {
        list.resize(static_cast<std::size_t>(length), 0);
    }
}

// Does nothing while no garage screen exists.
void questBadgeChanged() {
    if (GarageView* view = GarageView::current()) {
        view->updateQuestBadge();
    }
}

// Writes all records, not just the changed one, because the list is stored under a single key. A
// failed write is only logged; the progress in memory stays.
void saveTaskDaily() {
    std::vector<std::string> texts;
    texts.reserve(G::taskDailyStateArr.size());
    for (const G::TaskDaily& record : G::taskDailyStateArr) {
        texts.push_back(record.toString());
    }
    if (!ToolUtils::SetStringArray(G::KEY_TASK_DAILY_STATE, texts)) {
        Trace::LogError("daily tasks could not be stored");
    }
}

// Level -1 is a gift box and is valid. Level 0 is an empty cell, which has no record of its own,
// so a record with it is rejected.
bool validCell(const Data_ComposeElement& e) {
    return BoardShape::isCell(G::MAX_MAP_UNIT_COUNT, e.row, e.column) &&
           (e.level == -1 || (e.level >= 1 && e.level <= G::MAX_COMPOSE_ELEMENT_LEVEL));
}

} // namespace

Data_Player G::player;
BigInteger G::offLineGoldIncome = 0;
bool G::needShowOffLineGoldincome = false;
G::Roadlet G::roadlet;
// The lists have their full length before loadData() runs, so indexing them early finds zeros and
// not a missing entry.
std::vector<std::int32_t> G::m_ComposeElementBuyTimesArr(MAX_COMPOSE_ELEMENT_LEVEL, 0);
std::vector<std::int32_t> G::m_ComposeEleTimesDetailed(MAX_COMPOSE_ELEMENT_LEVEL, 0);
std::vector<std::int32_t> G::eleBuffBuyStateArr(MAX_ELEMENT_BUFF_CARD_COUNT, 0);
std::vector<std::int32_t> G::taskAchieveStateArr(MAX_TASK_ACHIEVE_COUNT, 0);
std::vector<G::TaskDaily> G::taskDailyStateArr(MAX_TASK_DAILY_COUNT);

// ---------------------------------------------------------------- records

std::string G::TaskDaily::toString() const {
    // State first, then count: state 1 with 3 steps done becomes "1|3". parse() expects this order
    // and exactly two pieces.
    return std::to_string(state) + "|" + std::to_string(curFinishTargetNum);
}

// Text that is not two integers, such as "1|x" or "1|2|3", gives a default record. Numbers are not
// checked for range here; loadTaskDailyState() does that afterwards.
G::TaskDaily G::TaskDaily::parse(std::string_view text) {
    std::vector<std::string_view> pieces = ToolUtils::Split(text, "|");
    if (pieces.size() != 2) {
        return TaskDaily{};
    }
    std::optional<std::int32_t> state = ToolUtils::ParseInt(pieces[0]);
    std::optional<std::int32_t> count = ToolUtils::ParseInt(pieces[1]);
    if (!state || !count) {
        return TaskDaily{};
    }
    return TaskDaily{*state, *count};
}

std::int32_t G::Roadlet::level() {
    return kRoadletLevel.get();
}

void G::Roadlet::setLevel(std::int32_t value) {
    kRoadletLevel.setIfChanged(value);
}

// ---------------------------------------------------------------- start-up and the day

void G::loadData() {
    // A restart of the game (or the next test) starts from a fresh state again.
    static const bool registered = (StaticResets::add(&G::resetToStartup), true);
    (void)registered;
    // Has to come before loadTaskDailyState(), or the tasks of a past day would be read into
    // memory before their stored text is cleared.
    resetDataByDaily();
    player.load();
    loadComposeElementBuyTimes();
    loadEleBuffBuyState();
    loadTaskDailyState();
    loadTaskAchieveState();
    loadComposeEleTimesDetailed();
}

// Starts a new day when the local date differs from the stored one, in either direction, and on
// the first run, when that text is empty. It clears just the stored tasks; the list in memory
// keeps its contents, unlike in resetTaskDaily().
void G::resetDataByDaily() {
    std::string today = engine::CalendarClock::current().local().dateText();
    if (today == lastDateStr()) {
        return;
    }
    setLastDateStr(today);
    ToolUtils::ClearArray(KEY_TASK_DAILY_STATE);
}

std::string G::lastDateStr() {
    return lastDateStrValue().get();
}

void G::setLastDateStr(const std::string& value) {
    lastDateStrValue().setIfChanged(value);
}

// ---------------------------------------------------------------- flags

// The stored flag says whether the first driving start has been seen (1) or not yet (0).
bool G::fristEnterGame() {
    return !kFirstDriveSeen.get();
}
void G::setFristEnterGame(bool value) {
    kFirstDriveSeen.set(!value);
}

std::int32_t G::newbieGuideStep() {
    return kNewbieGuideStep.get();
}
void G::setNewbieGuideStep(std::int32_t value) {
    kNewbieGuideStep.set(value);
}

bool G::vibrate() {
    return kVibrate.get();
}
void G::setVibrate(bool value) {
    kVibrate.set(value);
}

bool G::openCartoon() {
    return kOpenCartoon.get();
}
void G::setOpenCartoon(bool value) {
    kOpenCartoon.set(value);
}

// ---------------------------------------------------------------- income boosts

namespace {
// The screen gets no values passed, so callers must store the new multiplier before calling this.
void multipliersChanged() {
    if (GarageView* view = GarageView::current()) {
        view->updateAddMultipleUI();
    }
}
} // namespace

std::int32_t G::curGoldIcomeSpeed() {
    return kCurGoldIcomeSpeed.get();
}
void G::setCurGoldIcomeSpeed(std::int32_t value) {
    kCurGoldIcomeSpeed.set(value);
    multipliersChanged();
}

std::int32_t G::goldIncomeAddSpeedTime() {
    return kGoldIncomeAddSpeedTime.get();
}
void G::setGoldIncomeAddSpeedTime(std::int32_t value) {
    kGoldIncomeAddSpeedTime.set(value);
}

std::int64_t G::goldIncomeAddSpeedStartTime() {
    return kGoldIncomeAddSpeedStartTime.get();
}
void G::setGoldIncomeAddSpeedStartTime(std::int64_t value) {
    kGoldIncomeAddSpeedStartTime.set(value);
}

std::int32_t G::curGoldIcomeBaseMul() {
    return kCurGoldIcomeBaseMul.get();
}
void G::setCurGoldIcomeBaseMul(std::int32_t value) {
    kCurGoldIcomeBaseMul.set(value);
    multipliersChanged();
}

float G::curGoldIcomeBuffCardMul() {
    return kCurGoldIcomeBuffCardMul.get();
}
void G::setCurGoldIcomeBuffCardMul(float value) {
    kCurGoldIcomeBuffCardMul.set(value);
    multipliersChanged();
}

std::int32_t G::goldIncomeAddMulTime() {
    return kGoldIncomeAddMulTime.get();
}
void G::setGoldIncomeAddMulTime(std::int32_t value) {
    kGoldIncomeAddMulTime.set(value);
}

std::int64_t G::goldIncomeAddMulStartTime() {
    return kGoldIncomeAddMulStartTime.get();
}
void G::setGoldIncomeAddMulStartTime(std::int64_t value) {
    kGoldIncomeAddMulStartTime.set(value);
}

// The two parts are added, not multiplied: a base of 2 with a 50 % card gives 2.5, not 3.
float G::curGoldIcomeTotalMul() {
    return static_cast<float>(curGoldIcomeBaseMul()) + curGoldIcomeBuffCardMul();
}

float G::buyEleReduceCostGoldBuffCardMul() {
    return kBuyEleReduceCostGoldBuffCardMul.get();
}
void G::setBuyEleReduceCostGoldBuffCardMul(float value) {
    kBuyEleReduceCostGoldBuffCardMul.set(value);
    if (GarageView* view = GarageView::current()) {
        // A new cut changes the price on the buy button at once. The level stays the one already
        // chosen; no new offer is made here.
        std::int32_t level = curWillCreateEleLevel();
        view->updateBuyButton(level, GetEleNeedCostGoldNum(level));
    }
}

// The factor replaces the old one, but the time adds up. With 60 s started at 1000 and another 60
// s added at 1030, the start stays 1000, the time becomes 120 and the boost ends at 1120.
void G::addGoldIncomeSpeed(std::int32_t speedMul, std::int32_t addTime) {
    setCurGoldIcomeSpeed(speedMul);
    setGoldIncomeAddSpeedTime(goldIncomeAddSpeedTime() + addTime);
    // Moving the start of a running boost would hand back the seconds already used.
    if (goldIncomeAddSpeedStartTime() == 0) {
        setGoldIncomeAddSpeedStartTime(curTimeSecond());
    }
}

// Clears factor, time and start together. A start left behind would be taken for a running boost,
// and the next one would count from it.
void G::resetGoldIncomeSpeed() {
    setCurGoldIcomeSpeed(1);
    setGoldIncomeAddSpeedTime(0);
    setGoldIncomeAddSpeedStartTime(0);
}

// Works like addGoldIncomeSpeed() for the income multiplier; speedMul is the new base multiplier
// here, not a speed.
void G::addGoldIncomeMul(std::int32_t speedMul, std::int32_t addTime) {
    setCurGoldIcomeBaseMul(speedMul);
    setGoldIncomeAddMulTime(goldIncomeAddMulTime() + addTime);
    if (goldIncomeAddMulStartTime() == 0) {
        setGoldIncomeAddMulStartTime(curTimeSecond());
    }
}

void G::resetGoldIncomeMul() {
    setCurGoldIcomeBaseMul(1);
    setGoldIncomeAddMulTime(0);
    setGoldIncomeAddMulStartTime(0);
}

std::int64_t G::goldIncomeAddSpeedRemainSecond() {
    std::int64_t start = goldIncomeAddSpeedStartTime();
    // Elapsed time below 0 counts as 0, so a clock set back cannot leave more than the full time.
    // With start 1000 and time 120, 1090 gives 30 and 900 gives 120.
    return goldIncomeAddSpeedTime() - std::max<std::int64_t>(0, curTimeSecond() - start);
}

std::int64_t G::goldIncomeAddMulRemainSecond() {
    // End of the boost minus now: 1000 + 120 - 1090 leaves 30 seconds. Zero or less means that it
    // has run out.
    return goldIncomeAddMulStartTime() + goldIncomeAddMulTime() - curTimeSecond();
}

// Ends each boost whose time is up and returns true if at least one ended. The two are
// independent, so both are checked in every call.
bool G::endExpiredGoldIncomeBoosts() {
    bool ended = false;
    // Without a boost the remaining time is zero or negative too. The check on the start keeps
    // this from storing and redrawing the normal speed in each call.
    if (goldIncomeAddSpeedStartTime() != 0 && goldIncomeAddSpeedRemainSecond() <= 0) {
        resetGoldIncomeSpeed();
        ended = true;
    }
    if (goldIncomeAddMulTime() != 0 && goldIncomeAddMulRemainSecond() <= 0) {
        resetGoldIncomeMul();
        ended = true;
    }
    return ended;
}

// ---------------------------------------------------------------- car levels

std::int32_t G::curWillCreateEleLevel() {
    return kCurWillCreateEleLevel.get();
}
void G::setCurWillCreateEleLevel(std::int32_t value) {
    kCurWillCreateEleLevel.setIfChanged(value);
}

std::int32_t G::curUseComposeEleLevel() {
    return kCurUseComposeEleLevel.get();
}
void G::setCurUseComposeEleLevel(std::int32_t value) {
    kCurUseComposeEleLevel.set(value);
}

// A read that can write: if the stored level is damaged, it is rebuilt from the saved board. With
// cars of level 3 and 7 on it the result is at least 7; gift boxes have level -1 and cannot raise
// it.
std::int32_t G::curMaxComposeEleLevel() {
    StoredValue<std::int32_t>::Reading reading = kCurMaxComposeEleLevel.read();
    if (reading.found == StoredValue<std::int32_t>::Found::Damaged) {
        // Every car on the saved board was made, so the highest of them is a sound floor: the buy
        // button keeps offering the cars the player already had, and no unlock pays twice for them.
        for (const Data_ComposeElement& car : getComposeElementData()) {
            reading.value = std::max(reading.value, car.level);
        }
        // Stored at once, so the next read finds a valid value and need not go through the board
        // again.
        kCurMaxComposeEleLevel.set(reading.value);
    }
    return reading.value;
}
void G::setCurMaxComposeEleLevel(std::int32_t value) {
    kCurMaxComposeEleLevel.set(value);
}

// ---------------------------------------------------------------- times

std::int64_t G::curTimeSecond() {
    return engine::CalendarClock::current().timeSecond();
}

std::int64_t G::lastOffLineStartSecond() {
    // Without a stored time, now is used. The time away is then 0 seconds, whereas a default of 0
    // would count all the time since year 1.
    return kLastOffLineStartSecond.get(curTimeSecond());
}
void G::setLastOffLineStartSecond(std::int64_t value) {
    kLastOffLineStartSecond.set(value);
}

std::int64_t G::lastGainEleByShopADSecond() {
    return kLastGainEleByShopADSecond.get();
}
void G::setLastGainEleByShopADSecond(std::int64_t value) {
    kLastGainEleByShopADSecond.set(value);
}

// ---------------------------------------------------------------- stored lists

void G::loadComposeElementBuyTimes() {
    // Car level L sits at index L - 1, here and in the merge counts.
    m_ComposeElementBuyTimesArr =
        ToolUtils::GetIntArray(KEY_COMPOSE_ELEMENT_BUY_TIMES, 0, MAX_COMPOSE_ELEMENT_LEVEL, kCounts);
    padTo(m_ComposeElementBuyTimesArr, MAX_COMPOSE_ELEMENT_LEVEL);
}

void G::addComposeElementBuyTimes(std::int32_t eleLevel, std::int32_t times) {
    if (eleLevel < 1 || static_cast<std::size_t>(eleLevel) > m_ComposeElementBuyTimesArr.size()) {
        Trace::LogError("buy count of an unknown car level", eleLevel);
        return;
    }
    // Memory changes first and is kept even if storing fails, so prices go on rising with each
    // purchase during this session.
    m_ComposeElementBuyTimesArr[eleLevel - 1] += times;
    if (!ToolUtils::SetIntArray(KEY_COMPOSE_ELEMENT_BUY_TIMES, m_ComposeElementBuyTimesArr)) {
        Trace::LogError("buy counts could not be stored");
    }
}

void G::loadComposeEleTimesDetailed() {
    m_ComposeEleTimesDetailed =
        ToolUtils::GetIntArray(KEY_COMPOSE_ELE_TIMES_DETAILED, 0, MAX_COMPOSE_ELEMENT_LEVEL, kCounts);
    padTo(m_ComposeEleTimesDetailed, MAX_COMPOSE_ELEMENT_LEVEL);
}

// Counts one merge for `level`, stores the counts, then makes every achievement claimable whose
// target this merge has met.
void G::addComposeEleTimes(std::int32_t level) {
    if (level < 1 || static_cast<std::size_t>(level) > m_ComposeEleTimesDetailed.size()) {
        Trace::LogError("merge count of an unknown car level", level);
        return;
    }
    m_ComposeEleTimesDetailed[level - 1] += 1;
    if (!ToolUtils::SetIntArray(KEY_COMPOSE_ELE_TIMES_DETAILED, m_ComposeEleTimesDetailed)) {
        Trace::LogError("merge counts could not be stored");
    }
    const auto& rows = DictManger::m_TaskAchieveDict.data;
    // Bounded by the shorter of table and state list, so both can be indexed with the same id. The
    // decrement inside the condition lets an unsigned index count down to 0 without wrapping.
    for (std::size_t id = std::min(rows.size(), taskAchieveStateArr.size()); id-- > 0;) {
        const DictTaskAchieveDataItem& row = rows[id];
        // Only unfinished achievements move on, so one already claimable or claimed is not opened
        // again. With targets of 5 and 10 for the same level, the fifth merge frees the first and
        // the tenth the second.
        if (taskAchieveStateArr[id] == TFS_UnFinish && row.targetLevel == level &&
            m_ComposeEleTimesDetailed[level - 1] >= row.targetNum) {
            updateTaskAchieveState(static_cast<std::int32_t>(id), TFS_Unclaimed);
        }
    }
}

void G::loadEleBuffBuyState() {
    eleBuffBuyStateArr =
        ToolUtils::GetIntArray(KEY_ELE_BUFF_BUY_STATE, 0, MAX_ELEMENT_BUFF_CARD_COUNT, kBuffCardStates);
    padTo(eleBuffBuyStateArr, MAX_ELEMENT_BUFF_CARD_COUNT);
    // The first card of each type can always be bought. Not stored until the next update.
    if (eleBuffBuyStateArr[0] == BCBS_Lock) {
        eleBuffBuyStateArr[0] = BCBS_Normal;
    }
    // The cost-reduction cards follow the income cards in one list, so this index is their level
    // 1.
    if (eleBuffBuyStateArr[MAX_ELEMENT_BUFF_ADDINCOME_CARD_COUNT] == BCBS_Lock) {
        eleBuffBuyStateArr[MAX_ELEMENT_BUFF_ADDINCOME_CARD_COUNT] = BCBS_Normal;
    }
}

// Sets the state of one card and, when it was bought, opens the next level of the same type. The
// state itself is not checked, so callers must pass a BCBS value.
void G::updateEleBuffBuyState(std::int32_t level, std::int32_t type, std::int32_t state) {
    const int stride = MAX_ELEMENT_BUFF_ADDINCOME_CARD_COUNT;
    if (level < 1 || level > stride || type < 0 || type > 1) {
        Trace::LogError("buff card out of range", level, type);
        return;
    }
    // With 10 levels per type, level 3 of type 1 is index 2 + 10 = 12, and buying it opens index
    // 13.
    eleBuffBuyStateArr[(level - 1) + type * stride] = state;
    // The top level has no successor. Without this check the last income card would open the first
    // cost-reduction card, and the last cost-reduction card would write past the end of a list of
    // normal length.
    if (state == BCBS_Bought && level < stride) {
        eleBuffBuyStateArr[level + type * stride] = BCBS_Normal;
    }
    if (!ToolUtils::SetIntArray(KEY_ELE_BUFF_BUY_STATE, eleBuffBuyStateArr)) {
        Trace::LogError("buff cards could not be stored");
    }
}

void G::loadTaskAchieveState() {
    taskAchieveStateArr =
        ToolUtils::GetIntArray(KEY_TASK_ACHIEVE_STATE, 0, MAX_TASK_ACHIEVE_COUNT, kTaskStates);
    padTo(taskAchieveStateArr, MAX_TASK_ACHIEVE_COUNT);
}

void G::updateTaskAchieveState(std::int32_t id, std::int32_t state) {
    if (id < 0 || static_cast<std::size_t>(id) >= taskAchieveStateArr.size()) {
        Trace::LogError("unknown achievement", id);
        return;
    }
    taskAchieveStateArr[id] = state;
    if (!ToolUtils::SetIntArray(KEY_TASK_ACHIEVE_STATE, taskAchieveStateArr)) {
        Trace::LogError("achievements could not be stored");
    }
    // Only a newly claimable reward calls for the badge refresh here; setting another state leaves
    // the badge as it is.
    if (state == TFS_Unclaimed) {
        questBadgeChanged();
    }
}

// Reads the stored daily tasks all or nothing: one record out of range drops the whole stored
// list, unlike the board, where only the broken record is lost.
void G::loadTaskDailyState() {
    std::vector<std::string> texts =
        ToolUtils::GetStringArray(KEY_TASK_DAILY_STATE, "", MAX_TASK_DAILY_COUNT);
    std::size_t count = std::min(texts.size(), taskDailyStateArr.size());
    // Works on a copy, so an early return leaves the list in memory untouched. The copy also
    // supplies the entries for which no text was stored.
    std::vector<TaskDaily> records(taskDailyStateArr.begin(), taskDailyStateArr.end());
    for (std::size_t i = count; i-- > 0;) {
        records[i] = TaskDaily::parse(texts[i]);
        if (records[i].state < kTaskStates.min || records[i].state > kTaskStates.max ||
            records[i].curFinishTargetNum < 0) {
            // The damaged value must be kept before the key is deleted, or there would be nothing
            // left to keep. With the key gone, the next start does not meet the same damage.
            ToolUtils::KeepDamagedValue(KEY_TASK_DAILY_STATE, "daily tasks of \"state|count\" with a state "
                                                              "from 0 to 2 and a count of at least 0");
            store().deleteKey(KEY_TASK_DAILY_STATE);
            return;
        }
    }
    taskDailyStateArr = std::move(records);
}

// Adds one step to a daily task. Once the task is claimable or claimed the count stands still, so
// further steps change and store nothing.
void G::addTaskDailyFinishNumAndUpdateState(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= taskDailyStateArr.size()) {
        Trace::LogError("unknown daily task", id);
        return;
    }
    TaskDaily& record = taskDailyStateArr[id];
    if (record.state == TFS_Unclaimed || record.state == TFS_Finish) {
        return;
    }
    record.curFinishTargetNum += 1;
    const auto& rows = DictManger::m_TaskDialyDict.data;
    // A task without a table row still counts its steps but cannot become claimable, because its
    // target is unknown.
    if (static_cast<std::size_t>(id) < rows.size() && record.curFinishTargetNum >= rows[id].targetNum) {
        record.state = TFS_Unclaimed;
        questBadgeChanged();
    }
    // Stored after the state is set, so that count and state reach the store together.
    saveTaskDaily();
}

// Marks a task as claimed. The id needs both a record and a table row, since the target comes from
// the row.
void G::finishTaskDaily(std::int32_t id) {
    const auto& rows = DictManger::m_TaskDialyDict.data;
    if (id < 0 || static_cast<std::size_t>(id) >= taskDailyStateArr.size() ||
        static_cast<std::size_t>(id) >= rows.size()) {
        Trace::LogError("unknown daily task", id);
        return;
    }
    TaskDaily& record = taskDailyStateArr[id];
    // The count decides, not the state: with a target of 5, a count of 4 leaves the record
    // unchanged.
    if (record.curFinishTargetNum < rows[id].targetNum) {
        return;
    }
    record.state = TFS_Finish;
    saveTaskDaily();
}

// Clears memory and store together; clearing only one of them would let the old progress return
// with the next load or save.
void G::resetTaskDaily() {
    for (TaskDaily& record : taskDailyStateArr) {
        record = TaskDaily{};
    }
    ToolUtils::ClearArray(KEY_TASK_DAILY_STATE);
}

// ---------------------------------------------------------------- the board record

std::vector<Data_ComposeElement> G::getComposeElementData() {
    std::string text = composeElementDataValue().get();
    // No stored board means a new player, who gets one car of level 1 in the first cell. That car
    // is not stored here.
    if (text.empty()) {
        return {Data_ComposeElement(0, 0, 1)};
    }
    // Each record stands for one car, so a broken record costs only itself: the others are kept,
    // the whole text is backed up, and the cleaned record replaces it.
    std::vector<Data_ComposeElement> cars;
    // Cells already used. The first record on a cell wins: of "0,0,1" followed by "0,0,5" the
    // level 1 car stays and the other counts as damage.
    std::set<std::pair<int, int>> taken;
    bool damaged = false;
    for (std::string_view piece :
         ToolUtils::Split(text, std::string_view(&COMPOSE_ELEMENT_DATA_SEPARATOR, 1))) {
        std::optional<Data_ComposeElement> car = Data_ComposeElement::tryParse(piece, ",");
        // The order matters: the car must exist before it is looked at, and its cell is marked
        // last, so an invalid record cannot block the cell for a valid one.
        if (!car || !validCell(*car) || !taken.insert({car->row, car->column}).second) {
            damaged = true;
            continue;
        }
        cars.push_back(*car);
    }
    if (damaged) {
        // Has to come before the save below, which replaces the damaged text in the store.
        ToolUtils::KeepDamagedText(KEY_COMPOSE_ELEMENT_DATA, text, "a board of \"row,column,level\" records");
        // Saved before the list is reversed, so the cleaned text keeps the order of the original
        // records.
        saveComposeElementData(composeElementDataText(cars));
        if (cars.empty()) {
            return {Data_ComposeElement(0, 0, 1)};
        }
    }
    // Callers get the last stored record first. composeElementDataText() writes a list in the
    // order given, so passing this result back unchanged would flip the stored order.
    std::reverse(cars.begin(), cars.end());
    return cars;
}

// Stores the text as given, without checking its records; false means that the write failed.
bool G::saveComposeElementData(const std::string& elementsStr) {
    if (!composeElementDataValue().set(elementsStr)) {
        Trace::LogError("the board could not be stored", elementsStr);
        return false;
    }
    return true;
}

// Joins the records with separators between them only. An empty list gives empty text, which
// getComposeElementData() reads as a new board with a single car.
std::string G::composeElementDataText(const std::vector<Data_ComposeElement>& cars) {
    std::string text;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i > 0) {
            text.push_back(COMPOSE_ELEMENT_DATA_SEPARATOR);
        }
        text += cars[i].getString(",");
    }
    return text;
}

// ---------------------------------------------------------------- economy

BigInteger G::GetEleNeedCostGoldNum(std::int32_t level) {
    // A level outside the list counts as never bought, so the price is still computed instead of
    // reading past the end.
    std::int32_t buys = level >= 1 && static_cast<std::size_t>(level) <= m_ComposeElementBuyTimesArr.size()
                            ? m_ComposeElementBuyTimesArr[level - 1]
                            : 0;
    return Economy::carPrice(level, buys, buyEleReduceCostGoldBuffCardMul());
}

G::WillCreateEleInfo G::GetWillCreateEleInfo() {
    // The offer depends on the gold in hand, the purchase counts and the current cut, so it can be
    // outdated after any of them changes. Nothing is stored here, curWillCreateEleLevel()
    // included.
    Economy::Offer offer = Economy::offer(curMaxComposeEleLevel(), m_ComposeElementBuyTimesArr, player.gold(),
                                          buyEleReduceCostGoldBuffCardMul());
    return {offer.level, offer.price};
}

// ---------------------------------------------------------------- tests

void G::resetToStartup() {
    // Resets only what is held in memory; stored values stay. Each member must get the same value
    // as in its definition above, or a restarted game would begin differently from a fresh one.
    player = Data_Player{};
    offLineGoldIncome = 0;
    needShowOffLineGoldincome = false;
    roadlet = Roadlet{};
    // assign() replaces the contents and the length, so a list that had grown past its normal size
    // shrinks back too.
    m_ComposeElementBuyTimesArr.assign(MAX_COMPOSE_ELEMENT_LEVEL, 0);
    m_ComposeEleTimesDetailed.assign(MAX_COMPOSE_ELEMENT_LEVEL, 0);
    eleBuffBuyStateArr.assign(MAX_ELEMENT_BUFF_CARD_COUNT, 0);
    taskAchieveStateArr.assign(MAX_TASK_ACHIEVE_COUNT, 0);
    taskDailyStateArr.assign(MAX_TASK_DAILY_COUNT, TaskDaily{});
}

} // namespace roadlet
