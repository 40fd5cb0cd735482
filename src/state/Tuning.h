#pragma once
// The game's tuning constants: car levels, starting purchases, gifts, boosts, payouts and time away.
// G re-exports them (G::MAX_COMPOSE_ELEMENT_LEVEL), and the pure rules read them from here, so a
// formula needs no saved state to know its numbers.

namespace roadlet {

struct Tuning {
    static constexpr int MAX_COMPOSE_ELEMENT_LEVEL = 28;
    static constexpr int MAX_ELEMENT_BUFF_ADDINCOME_CARD_COUNT = 10;
    static constexpr int MAX_ELEMENT_BUFF_REDUCE_BUY_COST_CARD_COUNT = 10;
    static constexpr int MAX_ELEMENT_BUFF_CARD_COUNT =
        MAX_ELEMENT_BUFF_ADDINCOME_CARD_COUNT + MAX_ELEMENT_BUFF_REDUCE_BUY_COST_CARD_COUNT;
    static constexpr int MAX_TASK_ACHIEVE_COUNT = 10;
    static constexpr int MAX_TASK_DAILY_COUNT = 2;
    static constexpr int INIT_GOLD = 20000;
    static constexpr int INIT_DIAMOND = 2;
    static constexpr int SHOW_SKIP_UPGRADE_MIN_INTERVAL = 35;
    static constexpr int EXP_BASE_NUM = 8;
    static constexpr float EXP_POWER_COEFFICIENT = 1.5f;
    static constexpr int GIFT_1_GIVE_ONE_CE_LEVLE_COEFFICIENT = 7;
    static constexpr float GIFT_1_SHOW_INTERVAL = 20.0f;
    static constexpr float GIFT_1_INVOKE_TIME = 6.0f;
    static constexpr int GIFT_2_OPEN_NEED_COST_DIAMOND = 3;
    static constexpr float GIFT_2_SHOW_INTERVAL = 60.0f;
    static constexpr float GIFT_2_SHOW_TIME = 30.0f;
    static constexpr int GIFT_2_REWARD_ELE_COUNT = 4;
    static constexpr int GIFT_2_REWARD_INCOME_TIME = 60;
    static constexpr int GIFT_2_REWARD_INCOME_MUL = 5;
    static constexpr int UPGRADE_LEVEL_REWARD_DIAMOND_INCOME = 4;
    static constexpr int UNLOCK_NEW_ELE_REWARD_DIAMOND = 9;
    static constexpr int GOLDINCOME_ADDSPEED_COST_DIAMOND = 3;
    static constexpr float OFFLINE_GOLDINCOME_COEFFICIENT = 0.5f;
    static constexpr int GOLD_TOTAL_SHOW_INTERVAL = 4;
    static constexpr float ELE_INCOME_GOLD_SHOW_INTERVAL = 4000.0f;
    static constexpr int addGoldIncomeSpeedTime = 120;
    static constexpr char COMPOSE_ELEMENT_DATA_SEPARATOR = '|';
    static constexpr int OFFLINE_MAX_SECOND = 7200;
    static constexpr int OFFLINE_MIN_SECOND = 60;
    static constexpr int SHOP_GAIN_ELE_OF_LOOKAD_MAX_SECOND = 300;
    static constexpr int TASK_DAILY_COMPOSE = 0;
    static constexpr int TASK_DAILY_LOOKAD = 1;

    // The merge board's grid: 3 rows of 4 cells.
    static constexpr int MAP_ROW_COUNT = 3;
    static constexpr int MAP_COLUMN_COUNT = 4;
    static constexpr int MAX_MAP_UNIT_COUNT = MAP_ROW_COUNT * MAP_COLUMN_COUNT;
};

} // namespace roadlet
