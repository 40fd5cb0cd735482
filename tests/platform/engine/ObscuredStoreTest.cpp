/*
 * Checks that values written through an ObscuredStore lie sealed in a KeyValueStore, come back
 * unchanged, and read as absent once their text has been altered. Most tests keep the plain store
 * in hand and lay the sealed view over it, so they can inspect or edit the same entries
 * underneath. The view is given a raw pointer, so the plain store is created first and outlives
 * it. The test of the shared view works on process-wide state instead and resets it before and
 * after.
 */
#include "engine/ObscuredStore.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using roadlet::engine::KeyValueStore;
using roadlet::engine::LogCapture;
using roadlet::engine::ObscuredStore;
using roadlet::testing::TempDir;

namespace {

class ObscuredStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in that order.
    std::filesystem::path file = dir / "roadlet.db";
};

TEST_F(ObscuredStoreTest, SealedValuesSurviveReopeningAndShowNothingPlain) {
    {
        auto kv = KeyValueStore::open(file);
        ObscuredStore sealed("a secret", kv.get());
        EXPECT_TRUE(sealed.setInt("LoginDaysID", 41));
        EXPECT_TRUE(sealed.setString("LoginSaveID", "2026-12-24 00:00:00"));
        // Saving and then leaving the block closes both stores, so the values read below come from
        // the file and not from memory.
        ASSERT_TRUE(sealed.save());
        EXPECT_EQ(kv->getString("LoginSaveID").find("2026"), std::string::npos) << "stored in the clear";
        // The fallback of -5 differs from the stored 41, so getting it back shows that the plain
        // store found no number under the key.
        EXPECT_EQ(kv->getInt("LoginDaysID", -5), -5) << "the plain store sees a sealed text, not the number";
    }
    auto kv = KeyValueStore::open(file);
    ObscuredStore sealed("a secret", kv.get());
    EXPECT_EQ(sealed.getInt("LoginDaysID"), 41);
    EXPECT_EQ(sealed.getString("LoginSaveID"), "2026-12-24 00:00:00");
    EXPECT_TRUE(sealed.hasKey("LoginDaysID"));
    EXPECT_FALSE(sealed.hasKey("never written"));
    EXPECT_EQ(sealed.getInt("never written", 9), 9);
}

TEST_F(ObscuredStoreTest, TheSameValueSealsDifferentlyEachTime) {
    auto kv = KeyValueStore::openInMemory();
    ObscuredStore sealed("s", kv.get());
    sealed.setInt("a", 1);
    // Keeps a copy of the first sealed text, since the second write goes to the same key and
    // replaces it.
    std::string first = kv->getString("a");
    sealed.setInt("a", 1);
    EXPECT_NE(kv->getString("a"), first) << "a nonce of its own for every value";
    EXPECT_EQ(sealed.getInt("a"), 1);
}

// What a player can do to the saved file, and what the game then reads.
struct Tampering {
    const char* name;
    std::function<void(KeyValueStore&)> edit;
};

class ObscuredStoreTampering : public ::testing::TestWithParam<Tampering> {};

TEST_P(ObscuredStoreTampering, ReadsAsAbsentAndIsLoggedOnce) {
    auto kv = KeyValueStore::openInMemory();
    ObscuredStore sealed("the game's secret", kv.get());
    sealed.setInt("LoginDaysID", 3);
    // This second entry supplies a properly sealed text for the copying case and shows that damage
    // to one key leaves another readable.
    sealed.setInt("LoginCheatDaysID", 250);
    GetParam().edit(*kv);

    // Capturing begins after the edit, so only the reads count. Three of them touch the altered
    // key, and together they may leave one line naming it.
    LogCapture log;
    EXPECT_EQ(sealed.getInt("LoginDaysID", -1), -1);
    EXPECT_FALSE(sealed.hasKey("LoginDaysID"));
    EXPECT_EQ(sealed.getString("LoginDaysID", "none"), "none");
    int warnings = 0;
    for (const auto& line : log.lines()) {
        warnings += line.text.find("LoginDaysID") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1) << "logged once, however often it is read";
    EXPECT_EQ(sealed.getInt("LoginCheatDaysID"), 250) << "the other keys are untouched";

    sealed.setInt("LoginDaysID", 4);
    EXPECT_EQ(sealed.getInt("LoginDaysID"), 4) << "writing the key again replaces the bad value";
}

// Changes one character for certain: an 'A' becomes 'B' and anything else becomes 'A'. The
// position wraps round the length, so the text must not be empty.
std::string flipped(std::string text, std::size_t at) {
    at %= text.size();
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    EditsOfTheFile, ObscuredStoreTampering,
    ::testing::Values(Tampering{"OneCharacterChanged",
                                [](KeyValueStore& kv) {
                                    kv.setString("LoginDaysID", flipped(kv.getString("LoginDaysID"), 20));
                                }},
                      Tampering{"CutShort",
                                [](KeyValueStore& kv) {
                                    std::string text = kv.getString("LoginDaysID");
                                    kv.setString("LoginDaysID", text.substr(0, text.size() - 4));
                                }},
                      Tampering{"CopiedFromAnotherKey",
                                [](KeyValueStore& kv) {
                                    // The text is validly sealed, only for another key, so this
                                    // case passes only if a seal is bound to the name it was
                                    // written under.
                                    kv.setString("LoginDaysID", kv.getString("LoginCheatDaysID"));
                                }},
                      Tampering{"PlainNumber", [](KeyValueStore& kv) { kv.setInt("LoginDaysID", 99); }},
                      Tampering{"PlainText", [](KeyValueStore& kv) { kv.setString("LoginDaysID", "99"); }},
                      Tampering{"Emptied", [](KeyValueStore& kv) { kv.setString("LoginDaysID", ""); }}),
    [](const ::testing::TestParamInfo<Tampering>& p) { return std::string(p.param.name); });

TEST_F(ObscuredStoreTest, AnotherSecretOpensNothingAndTheBuiltInOneStaysTheSame) {
    auto kv = KeyValueStore::openInMemory();
    // The views in this test are temporaries over one plain store, so the secret is all that
    // differs between them.
    ObscuredStore(std::string(ObscuredStore::kBuiltInSecret), kv.get()).setInt("k", 5);
    EXPECT_EQ(ObscuredStore("", kv.get()).getInt("k"), 5) << "no setting means the built-in secret";
    EXPECT_EQ(ObscuredStore("moved out of the code", kv.get()).getInt("k", -1), -1);
}

TEST_F(ObscuredStoreTest, TheSharedViewFollowsTheSharedStoreAndTheSecretInForce) {
    KeyValueStore::resetToStartup();
    ObscuredStore::resetToStartup();
    ObscuredStore::shared().setInt("k", 8);
    EXPECT_TRUE(KeyValueStore::shared().hasKey("k")) << "the same database as the plain values";
    // Changing the secret hides the entry without deleting it: 8 can be read again below once the
    // earlier secret is back in force.
    ObscuredStore::setSecret("another");
    EXPECT_EQ(ObscuredStore::shared().getInt("k", -1), -1);
    ObscuredStore::setSecret({});
    EXPECT_EQ(ObscuredStore::shared().getInt("k"), 8);
    // The sealed view has to look up the shared store anew; one holding on to the old store would
    // still find the key.
    KeyValueStore::setShared(KeyValueStore::openInMemory());
    EXPECT_FALSE(ObscuredStore::shared().hasKey("k"));
    ObscuredStore::resetToStartup();
    KeyValueStore::resetToStartup();
}

TEST_F(ObscuredStoreTest, AnIntReadsAsAbsentAsTextAndTheOtherWayRound) {
    auto kv = KeyValueStore::openInMemory();
    ObscuredStore sealed("s", kv.get());
    sealed.setInt("n", 12);
    sealed.setString("t", "12");
    // A value keeps the type it was written with, so 12 is not turned into "12", nor the other way
    // round, and both reads give their fallback.
    EXPECT_EQ(sealed.getString("n", "x"), "x");
    EXPECT_EQ(sealed.getInt("t", -1), -1);
    EXPECT_FALSE(sealed.setInt("", 1));
}

} // namespace
