/*
 * Follows a level through its phases: shop, wave, pay, shop again, and finally a win or a loss.
 * Tests clear waves or hurt the keep by hand and check that each change of phase happens once and
 * at its time. The end of a level is read from the console, where every win or loss leaves a line
 * with " ended in " in it.
 */
#include "engine/core/Console.h"
#include "engine/draw/Camera.h"
#include "game/combat/BackgroundManager.h"
#include "support/fixtures/BoardTest.h"
#include "support/fixtures/Matchers.h"

namespace fk {
namespace {

class GameManagerTest : public BoardTest {
protected:
    static Vec3 CameraPosition() { return R::get->mainCamera->transform().Position(); }
    static int Energy() { return Balance(CurrencyType::Energy); }

    static std::vector<std::string> LevelEndReports() {
        std::vector<std::string> reports;
        for (std::size_t i = 0; i < console::Count(); ++i)
            if (console::At(i).text.find(" ended in ") != std::string::npos)
                reports.push_back(console::At(i).text);
        return reports;
    }

    // With a single wave, clearing it wins the level. The console is emptied after opening, so the
    // reports read later come from this level alone.
    void OpenWithOneWave() {
        Open([](GameData& data) { data.settings.levelsSettings.levels[0].waves.resize(1); });
        console::Clear();
    }
};

TEST_F(GameManagerTest, AClearedWavePaysWithInterestAndLeadsBackToTheShop) {
    Open([](GameData& data) {
        data.settings.levelsSettings.interestPercentageBonus = 10;
        data.settings.energyGainPerWave = 5;
        data.settings.energyIncreasePerWave = 2;
    });
    // Energy grows by 5 for the first wave and by 5 + 2 = 7 for the second, which makes 12.
    for (const auto& [wave, energyAfter] : {std::pair(0, 5), {1, 12}}) {
        SetCoins(59);
        StartWave();
        EXPECT_THAT(CameraPosition(), IsNear(Level().battleCameraPos(), 0.01f));
        ClearWave();
        // The interest is 10 percent of 59 coins, 5.9, rounded down to 5.
        const int pay = game.Data().settings.levelsSettings.GetWaveReward(wave) + 5;

        // The text announces the pay before the purse changes. The coins arrive between 0.45 and
        // 0.55 after the wave, and the shop phase begins between 1.65 and 1.8.
        game.RunFor(0.45f);
        EXPECT_EQ(player.Coins(), 59);
        EXPECT_TRUE(IsTextShown(fmt::format("{}<sprite name=Ingame>", pay)));
        game.RunFor(0.1f);
        EXPECT_EQ(player.Coins(), 59 + pay);
        EXPECT_EQ(Energy(), energyAfter);

        game.RunFor(1.1f);
        EXPECT_EQ(Level().phase, Phase::Battle);
        game.RunFor(0.15f);
        EXPECT_EQ(Level().phase, Phase::Loot);
        ASSERT_TRUE(player.WaitForShop());
        EXPECT_TRUE(player.Place(*player.Offer()[0], {0, wave}));
    }
}

TEST_F(GameManagerTest, ContinuingTwiceStartsOneWave) {
    Open();
    Level().StartNextWave();
    // Comes before any frame has run, so the first call must already have made a second start
    // impossible.
    Level().StartNextWave();
    game.RunFor(1.5f);
    EXPECT_EQ(board::Sequencer().CurrentPlayheads.size(), 1u);
    EXPECT_EQ(Field().GetAllActorsInFaction(Faction::Enemy).size(), 1u);
}

TEST_F(GameManagerTest, TheEndOfTheScrollDoesNotOpenTheShopOverAWave) {
    Open();
    const auto dot = Gift("dot", {0, 0});
    StartWave();
    ClearWave();
    ASSERT_TRUE(game.RunUntil([] { return Level().phase == Phase::Loot; }));
    ASSERT_TRUE(player.Place(*dot, {1, 0}));
    // Fights again while the background still scrolls from the wave before. When that scroll ends,
    // the shop must stay shut.
    ASSERT_TRUE(player.Fight());
    ASSERT_TRUE(Field().backgroundManager->isMoving());

    ASSERT_TRUE(game.RunUntil([] { return !Field().backgroundManager->isMoving(); }));
    game.Step(2);
    EXPECT_FALSE(IsTextShown("Fight!"));
}

TEST_F(GameManagerTest, TheLastWaveWinsWithoutItsPayAndNoLossFollows) {
    OpenWithOneWave();
    const auto dot = Gift("dot", {0, 0});
    StartWave();
    ClearWave();
    // Would be fatal, but it comes after the win and must not add a report of failure.
    Field().PlayerTakesHit(1000);
    EXPECT_FALSE(player.PickUp(*dot));
    game.RunFor(3);

    // The report carries the number already raised by the win. A loss leaves it at 0.
    EXPECT_THAT(LevelEndReports(), testing::ElementsAre("Analytics: level 1 ended in success, score 0"));
    EXPECT_EQ(R::get->maxLevelGlobal, 1);
    EXPECT_EQ(player.Coins(), 100);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(GameManagerTest, ALossCountsOnceAndNoWinFollows) {
    OpenWithOneWave();
    StartWave();
    Field().PlayerTakesHit(1000);
    Field().PlayerTakesHit(1);
    // Clearing the field and reporting the wave complete would each win the level, had it not been
    // lost already.
    ClearWave();
    Level().OnWaveComplete(0);
    game.RunFor(3);

    EXPECT_THAT(LevelEndReports(), testing::ElementsAre("Analytics: level 0 ended in failure, score 0"));
    EXPECT_EQ(R::get->maxLevelGlobal, 0);
}

} // namespace
} // namespace fk
