/*
 * Exercises KeyValueStore on real files in a temporary folder, mostly by writing through one store
 * and reading through another opened on the same path, which shows what reached the file. A setter
 * changes the readable value at once and leaves it pending; commit writes what is pending, save
 * adds a checkpoint, and closing the store writes the rest. Other tests kill the process, damage
 * the file or block its path, and check what the next open makes of it.
 */
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using roadlet::engine::KeyValueStore;
using roadlet::engine::LogCapture;
using roadlet::engine::LogLevel;
using roadlet::engine::ValueType;
using roadlet::testing::TempDir;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it has to be declared after it: members are initialised in declaration
    // order. The "save" folder does not exist yet, and open has to create it.
    std::filesystem::path file = dir / "save" / "roadlet.db";
};

TEST_F(KeyValueStoreTest, ValuesSurviveCommitAndReopen) {
    {
        // The inner scope closes this store before the next one opens, so the second can know only
        // what the file holds.
        auto store = KeyValueStore::open(file);
        ASSERT_TRUE(store->persistent());
        EXPECT_TRUE(store->setInt("save-id-playerDiamond", 7));
        EXPECT_TRUE(store->setFloat("save-id-curGoldIcomeBuffCardMul", 0.35f));
        // Thirty digits do not fit a 64-bit integer, so the number is kept as text and must come
        // back digit for digit.
        EXPECT_TRUE(store->setString("save-id-playerGold", "123456789012345678901234567890"));
        EXPECT_TRUE(store->setString("empty", ""));
        EXPECT_EQ(store->pendingCount(), 4u);
        ASSERT_TRUE(store->commit());
        EXPECT_EQ(store->pendingCount(), 0u);
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->getInt("save-id-playerDiamond"), 7);
    EXPECT_FLOAT_EQ(store->getFloat("save-id-curGoldIcomeBuffCardMul"), 0.35f);
    EXPECT_EQ(store->getString("save-id-playerGold"), "123456789012345678901234567890");
    EXPECT_TRUE(store->hasKey("empty"));
    // An empty text is a stored value, not a missing key, so the fallback must not be used.
    EXPECT_EQ(store->getString("empty", "fallback"), "");
    EXPECT_FALSE(store->hasKey("missing"));
    EXPECT_EQ(store->getInt("missing", -3), -3);
}

TEST_F(KeyValueStoreTest, OverwriteDeleteAndDeleteAllReachTheFile) {
    {
        auto store = KeyValueStore::open(file);
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->setInt("c", 3);
        store->commit();
        // The first commit has put the rows in the file, so this change and the deletion act on
        // rows that are already there.
        store->setInt("a", 10);
        EXPECT_TRUE(store->deleteKey("b"));
        EXPECT_FALSE(store->deleteKey("never"));
        store->commit();
    }
    {
        auto store = KeyValueStore::open(file);
        EXPECT_EQ(store->getInt("a"), 10);
        EXPECT_FALSE(store->hasKey("b"));
        EXPECT_EQ(store->getInt("c"), 3);
        // The clearing and the new key go into one commit and must keep their order: a and c
        // disappear, while d, set afterwards, stays.
        store->deleteAll();
        store->setInt("d", 4);
        EXPECT_EQ(store->size(), 1u);
        store->commit();
    }
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->getInt("d"), 4);
}

TEST_F(KeyValueStoreTest, WritingTheSameValueAgainLeavesNothingPending) {
    auto store = KeyValueStore::open(file);
    store->setInt("level", 3);
    store->commit();
    store->setInt("level", 3);
    EXPECT_EQ(store->pendingCount(), 0u);
    store->setFloat("level", 3.0f); // another type is a change
    EXPECT_EQ(store->pendingCount(), 1u);
}

// The platform copies the data folder out (the browser's storage) after the frames whose commit
// wrote: the count moves for a commit with changes and for a checkpoint, never for an empty commit,
// a value written again unchanged, or a memory-only store.
TEST_F(KeyValueStoreTest, FileWritesCountOnlyCommitsThatWroteAndCheckpoints) {
    auto store = KeyValueStore::open(file);
    // Opening may write to the file as well, so the counts below are relative to this one.
    const std::uint64_t opened = store->fileWrites();
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(store->fileWrites(), opened) << "a commit with nothing pending writes nothing";
    store->setInt("gold", 5);
    store->commit();
    EXPECT_EQ(store->fileWrites(), opened + 1);
    store->setInt("gold", 5);
    store->commit();
    EXPECT_EQ(store->fileWrites(), opened + 1) << "the same value again is no change";
    store->deleteKey("gold");
    store->commit();
    EXPECT_EQ(store->fileWrites(), opened + 2) << "a deletion is written";
    store->setInt("gold", 6);
    store->save(); // the commit, then the checkpoint
    // The commit and the checkpoint count one each, which takes the count from opened + 2 to
    // opened + 4.
    EXPECT_EQ(store->fileWrites(), opened + 4);

    auto memory = KeyValueStore::openInMemory();
    memory->setInt("gold", 1);
    memory->save();
    EXPECT_EQ(memory->fileWrites(), 0u) << "a memory-only store has no files";
}

// A key holds the type it was last written with; a getter of another type gives its default.
TEST_F(KeyValueStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    auto store = KeyValueStore::open(file);
    store->setInt("int", 42);
    store->setFloat("float", 1.5f);
    // This text would parse as a number, so getInt giving its default below shows that nothing is
    // converted.
    store->setString("text", "17");
    store->commit();
    auto reopened = KeyValueStore::open(file);
    // The same checks run on the store that took the values and on one that read them back, so the
    // type has to be kept in the file too.
    for (KeyValueStore* s : {store.get(), reopened.get()}) {
        EXPECT_EQ(s->getFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(s->getString("int", "d"), "d");
        EXPECT_EQ(s->getInt("float", -1), -1);
        EXPECT_EQ(s->getString("float", "d"), "d");
        EXPECT_EQ(s->getInt("text", -1), -1);
        EXPECT_EQ(s->getFloat("text", -1.0f), -1.0f);
        EXPECT_TRUE(s->hasKey("text"));
        EXPECT_EQ(s->typeOf("int"), ValueType::Int);
        EXPECT_EQ(s->typeOf("float"), ValueType::Float);
        EXPECT_EQ(s->typeOf("text"), ValueType::Text);
        EXPECT_EQ(s->typeOf("none"), std::nullopt);
    }
    // Rewriting with another type replaces the type.
    store->setString("int", "now text");
    EXPECT_EQ(store->getInt("int", -1), -1);
    EXPECT_EQ(store->getString("int"), "now text");
}

TEST_F(KeyValueStoreTest, EmptyKeyIsRefusedWithALogLine) {
    // Created before the store so that it catches what the calls below log.
    LogCapture log;
    auto store = KeyValueStore::open(file);
    EXPECT_FALSE(store->setInt("", 1));
    EXPECT_FALSE(store->hasKey(""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "empty key"));
}

TEST_F(KeyValueStoreTest, UncommittedChangesAreWrittenWhenTheStoreCloses) {
    {
        auto store = KeyValueStore::open(file);
        store->setInt("closing", 5);
    }
    EXPECT_EQ(KeyValueStore::open(file)->getInt("closing"), 5);
}

// The child commits, tells the parent, and is killed without any chance to clean up.
TEST_F(KeyValueStoreTest, NothingCommittedIsLostWhenTheProcessIsKilled) {
    // The pipe carries a single byte from child to parent. The parent blocks on it, so the kill
    // cannot come before the last commit has returned.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = KeyValueStore::open(file);
        // The last round has i = 199, so the parent expects counter 199 and, as 199 % 28 + 1 = 4,
        // the board "0,0,4".
        for (int i = 0; i < 200; ++i) {
            store->setInt("counter", i);
            store->setString("board", "0,0," + std::to_string(i % 28 + 1));
            store->commit();
        }
        // Closing a store would write this, but SIGKILL runs no destructors, so it must be missing
        // afterwards.
        store->setString("uncommitted", "gone"); // pending only
        char byte = 1;
        (void)!write(ready[1], &byte, 1);
        pause();
        // If pause ever returned, the child must not run on into the parent's checks; _exit also
        // skips destructors, so the pending value stays unwritten.
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read below
    // return 0 and fail the test instead of blocking for ever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = KeyValueStore::open(file);
    EXPECT_TRUE(store->persistent());
    // A file left behind by a killed process must not be mistaken for a damaged one.
    EXPECT_EQ(store->movedAside(), std::nullopt);
    EXPECT_EQ(store->getInt("counter", -1), 199);
    EXPECT_EQ(store->getString("board"), "0,0,4");
    EXPECT_FALSE(store->hasKey("uncommitted"));
}

TEST_F(KeyValueStoreTest, AFileThatIsNotADatabaseIsMovedAsideNotOverwritten) {
    // An ofstream does not create folders, so the parent has to exist before the file is written.
    std::filesystem::create_directories(file.parent_path());
    const std::string garbage = "this is the player's old save, not a database at all, 0123456789";
    {
        std::ofstream out(file, std::ios::binary);
        out << garbage;
    }
    LogCapture log;
    auto store = KeyValueStore::open(file);
    ASSERT_TRUE(store->persistent());
    ASSERT_TRUE(store->movedAside().has_value());
    const std::filesystem::path aside = *store->movedAside();
    EXPECT_NE(aside.filename().string().find("roadlet.db.damaged-"), std::string::npos);
    // Reads the moved file back byte for byte: a rename is enough, but a truncated or rewritten
    // save is not.
    std::ifstream in(aside, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, garbage);
    EXPECT_TRUE(log.contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(log.contains(aside.string()));

    store->setInt("fresh", 1);
    store->commit();
    EXPECT_EQ(KeyValueStore::open(file)->getInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, ACorruptedDatabaseIsMovedAsideAndAFreshStoreStarts) {
    {
        auto store = KeyValueStore::open(file);
        // 2000 values of 100 bytes make at least 200000 bytes, so the file reaches well past the
        // stretch overwritten below.
        for (int i = 0; i < 2000; ++i) {
            store->setString("key-" + std::to_string(i), std::string(100, 'x'));
        }
        store->save();
    }
    // Scribble over the middle of the file, where the table's pages are.
    {
        // Opening for both reading and writing keeps the content instead of truncating it. The
        // noise covers bytes 12288 to 28671, so the file still begins as before and a look at its
        // start would not reveal the damage.
        std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(4096 * 3);
        std::string noise(4096 * 4, '\x5a');
        io.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    LogCapture log;
    auto store = KeyValueStore::open(file);
    EXPECT_TRUE(store->persistent());
    ASSERT_TRUE(store->movedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*store->movedAside()));
    // Nothing is salvaged, not even rows outside the overwritten stretch: the new store starts
    // empty.
    EXPECT_EQ(store->size(), 0u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "is damaged"));
}

TEST_F(KeyValueStoreTest, AnUnusableFolderFallsBackToMemoryWithAnError) {
    std::filesystem::create_directories(dir / "blocked");
    // A folder where the database file should be: it can be neither opened nor moved aside.
    std::filesystem::create_directories(dir / "blocked" / "roadlet.db");
    LogCapture log;
    auto store = KeyValueStore::open(dir / "blocked" / "roadlet.db");
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(log.contains(LogLevel::Error, "memory only"));
    EXPECT_TRUE(store->setInt("still", 1));
    EXPECT_EQ(store->getInt("still"), 1);
    // Without a file, commit still reports success, so a caller can go on as usual; persistent()
    // is what tells the difference.
    EXPECT_TRUE(store->commit());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked" / "roadlet.db"));
}

TEST(KeyValueStoreShared, StartsInMemoryAndCanBeReplaced) {
    // The shared store is process-wide, so the test resets it first and does not depend on what
    // ran before.
    KeyValueStore::resetToStartup();
    EXPECT_FALSE(KeyValueStore::shared().persistent());
    KeyValueStore::shared().setInt("x", 1);
    TempDir dir;
    // The opened store is handed over and becomes the shared one. Values from the replaced store
    // are not carried across, which is why x is gone below.
    KeyValueStore& opened = KeyValueStore::setShared(KeyValueStore::open(dir / "s.db"));
    EXPECT_EQ(&opened, &KeyValueStore::shared());
    EXPECT_TRUE(KeyValueStore::shared().persistent());
    EXPECT_FALSE(KeyValueStore::shared().hasKey("x"));
    // Lets go of the file-backed store while its folder still exists; dir is removed only when the
    // test returns.
    KeyValueStore::resetToStartup();
}

} // namespace
