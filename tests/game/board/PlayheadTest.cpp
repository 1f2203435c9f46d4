/*
 * Sends the sequencer's bar over bricks on the grid and checks what it sets off: lives from frets,
 * lit borders and cells, and silence once the level is lost. Tests open a board, gift bricks and
 * then start the wave, because the bar is looked up among the current playheads.
 */
#include "game/board/Playhead.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/fixtures/BoardTest.h"

namespace fk {
namespace {

class PlayheadTest : public BoardTest {
protected:
    static Playhead& Bar() { return *board::Sequencer().CurrentPlayheads.at(0); }
    static bool IsLit(const SequencerItem& brick) { return brick.borders->color == Color::white; }

    // A failed assertion leaves only this helper: the test is marked as failed but carries on from
    // the wrong position.
    void RunTo(float position) {
        ASSERT_TRUE(game.RunUntil([=] { return std::abs(Bar().PositionInSequence - position) < 0.03f; }, 6));
    }
};

TEST_F(PlayheadTest, EveryFretPlaysOnceALoopAtAnySpeed) {
    // The faster ones step over several frets at once, across the end of the line too.
    for (const float speed : {0.02f, 0.25f, 0.3f, 0.9f}) {
        Open([=](GameData& data) { data.settings.PlayheadDefaultSpeed = speed; });
        Gift("dot", {0, 0}, /*merges=*/2);
        Gift("dot", {4, 0}, /*merges=*/2);
        StartWave();

        int loops = 0;
        float last = 0;
        ASSERT_TRUE(game.RunUntil([&] {
            // The exchange returns the old position and stores the new one, so a drop, say from
            // 4.6 to 0.1, counts as a finished loop.
            loops += std::exchange(last, Bar().PositionInSequence) > Bar().PositionInSequence;
            return loops == 2 && last > 2;
        }));
        // Two merges give a dot three frets of one life each. Two loops play both dots, 12 lives,
        // and the third is stopped between them, adding 3: 65 in all.
        EXPECT_EQ(Field().playerHP, 50 + 2 * 6 + 3) << speed;
    }
}

TEST_F(PlayheadTest, ABrickIsLitWhileTheBarIsInItsColumns) {
    Open();
    const auto last = Gift("dot", {4, 1});
    const auto bar = Gift("bar", {1, 0}, /*merges=*/1);
    StartWave();

    RunTo(0.5f);
    EXPECT_FALSE(IsLit(*bar));
    EXPECT_EQ(Cell(0, 2).activeBackground->color, game.Data().colors.slotOnPlayHeadPass);
    RunTo(1.5f);
    EXPECT_TRUE(IsLit(*bar));
    // The brick starts in column 1 and is three wide, so it stays lit from 1 up to 4.
    RunTo(3.8f);
    EXPECT_TRUE(IsLit(*bar));
    EXPECT_EQ(Cell(0, 2).activeBackground->color, Cell(4, 2).activeBackground->color);
    RunTo(4.5f);
    EXPECT_FALSE(IsLit(*bar));
    EXPECT_TRUE(IsLit(*last));
    RunTo(1.5f);
    EXPECT_FALSE(IsLit(*last));

    // Taken before the wave is cleared, as the reference turns false once the playhead is
    // destroyed.
    const Ref<Playhead> playhead = Bar();
    ClearWave();
    game.RunFor(0.3f);
    EXPECT_FALSE(IsLit(*bar));
    EXPECT_FALSE(playhead);
}

TEST_F(PlayheadTest, NothingPlaysAfterACurseHasLostTheLevel) {
    Open([](GameData& data) {
        data.settings.basePlayerHP = 1;
        data.Item("dot").cursed = true;
        data.Item("dot").HealData.amount = 0;
    });
    // The curse takes the single life and the heal gives nothing back, so the first fret loses the
    // level. The tower stands in the same column.
    Gift("dot", {0, 0});
    Gift("tower", {0, 2});
    StartWave();
    game.RunFor(1);
    EXPECT_FALSE(Level().isOn);
    EXPECT_EQ(Field().playerHP, 0);
}

} // namespace
} // namespace fk
