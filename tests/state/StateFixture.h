#pragma once
// A saved game in a temporary folder: a real store file as the shared store, a clock that stands
// still at a chosen local time, the game's own design tables, and G as on a fresh start.

#include "core/TextForm.h"
#include "core/Trace.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "state/GarageView.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace roadlet::testing {

// Records every redraw the saved state asks of the garage screen.
class RecordingGarageView : public GarageView {
public:
    std::vector<std::string> calls;
    void updateGold() override { calls.push_back("gold"); }
    void updateDiamond() override { calls.push_back("diamond"); }
    void updateExp() override { calls.push_back("exp"); }
    void updateLevel() override { calls.push_back("level"); }
    void updateAddMultipleUI() override { calls.push_back("multiple"); }
    void updateBuyButton(int level, const BigInteger& cost) override {
        calls.push_back("buy " + std::to_string(level) + " " + cost.str());
    }
    void updateQuestBadge() override { calls.push_back("quest"); }
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) {
            n += c == call;
        }
        return n;
    }
};

// A value as it may sit in the store: nothing, an integer, a float or a text.
using StoredRaw = std::variant<std::monostate, std::int32_t, float, std::string>;

class StateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        clock =
            std::make_shared<engine::ManualCalendarClock>(*engine::parseLocalDateTime("2026-12-22 10:00:00"));
        engine::CalendarClock::setCurrent(clock);
        openStore();
        ASSERT_TRUE(DictManger::loadFromFolder(engine::resolveAssetFolder()));
        G::resetToStartup();
        Trace::resetToStartup();
    }

    void TearDown() override {
        GarageView::detach(&view);
        G::resetToStartup();
        DictManger::resetToStartup();
        engine::KeyValueStore::resetToStartup();
        engine::CalendarClock::resetToStartup();
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
    void openStore() { engine::KeyValueStore::setShared(engine::KeyValueStore::open(dir / "roadlet.db")); }

    // Quits and starts again on the same save: commit, close, reopen, fresh statics, load.
    void restartGame() {
        store().commit();
        engine::KeyValueStore::resetToStartup();
        openStore();
        G::resetToStartup();
        G::loadData();
    }

    // Stores `raw` under `key` as the type it holds (nothing for none).
    void putRaw(const char* key, const StoredRaw& raw) {
        if (const auto* i = std::get_if<std::int32_t>(&raw)) {
            store().setInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&raw)) {
            store().setFloat(key, *f);
        } else if (const auto* t = std::get_if<std::string>(&raw)) {
            store().setString(key, *t);
        }
    }

    // The text the game keeps of `raw` when it is damaged: a number in decimal, a text as it is.
    static std::string rawText(const StoredRaw& raw) {
        return std::visit(
            [](const auto& v) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                    return "";
                } else {
                    return textForm(v);
                }
            },
            raw);
    }

    void setLocalTime(const char* text) { clock->setUtcSeconds(*engine::parseLocalDateTime(text)); }

    TempDir dir;
    std::shared_ptr<engine::ManualCalendarClock> clock;
    RecordingGarageView view;
};

} // namespace roadlet::testing
