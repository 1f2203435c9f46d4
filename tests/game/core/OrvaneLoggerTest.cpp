/*
 * Checks which log entries reach the console, which are kept, and how their senders are listed.
 * Entries are kept even when their category is silenced, so printing and keeping are tested apart.
 */
#include "game/core/OrvaneLogger.h"

#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class OrvaneLoggerTest : public EngineTest {
protected:
    // The log is reached through static calls and is shared by the tests, so it is reset here;
    // otherwise exact counts such as 3 would depend on earlier tests.
    OrvaneLoggerTest() { OrvaneLogger::OnSceneChangeInPlay(); }
};

TEST_F(OrvaneLoggerTest, ASilencedCategoryIsKeptButPrintsOnlyWhenForced) {
    OrvaneLogger::SetLogCategory(LogCategory::Battle, false);

    OrvaneLogger::LogError("quiet", LogCategory::Battle);
    OrvaneLogger::LogError("forced", LogCategory::Battle, nullptr, /*forceLogInConsole=*/true);
    OrvaneLogger::LogError("other", LogCategory::UI);

    EXPECT_EQ(errors.Take("quiet"), 0);
    EXPECT_EQ(errors.Take("forced") + errors.Take("other"), 2);
    EXPECT_EQ(OrvaneLogger::GetAllLogItems()->size(), 3u);
}

TEST_F(OrvaneLoggerTest, SendersAreNamedOnceEachInOrder) {
    const Ref<GameObject> gone = Root().CreateChild("Gone");
    // The reference outlives its object, and after the step a log entry from it is filed under "No
    // target".
    gone->Destroy();
    Step();

    OrvaneLogger::Log("waits", LogCategory::Minion, Spawn<Component>("Knight"));
    OrvaneLogger::Log("fell", LogCategory::Minion, gone);
    OrvaneLogger::Log("walks", LogCategory::Minion, Root().CreateChild("Knight"));

    // Two different objects are called Knight, but senders are told apart by name, so they share
    // one entry.
    EXPECT_THAT(*OrvaneLogger::GetAllSenders(), testing::ElementsAre("All", "Knight", "No target"));
    EXPECT_EQ(OrvaneLogger::GetAllLogItems()->back().ToString(), "12:00:00:Knight:walks");
}

TEST_F(OrvaneLoggerTest, OnlyTheNewestEntriesAreKept) {
    // The numbers run from 0 to 50001. Two entries are over the limit, so 0 and 1 drop out and "2"
    // is the oldest left.
    for (int i = 0; i < 50'002; ++i)
        OrvaneLogger::Log(std::to_string(i), LogCategory::Testing);

    EXPECT_EQ(OrvaneLogger::GetAllLogItems()->size(), 50'000u);
    EXPECT_EQ(OrvaneLogger::GetAllLogItems()->front().message, "2");
}

} // namespace
} // namespace fk
