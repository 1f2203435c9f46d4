/*
 * Flies paid currency from a point on the screen to its panel, and compares the number shown there
 * with the real balance. The balance changes as soon as Pay is called, while the counter catches
 * up as the coins land. Between the two the counter may lag, but it must not pass the balance or
 * drop below zero. The panel stays open just as long as some emitter is playing.
 */
#include "game/ui/currency/CurrencyEmitter.h"
#include "game/ui/currency/RessourcePanel.h"
#include "game/ui/screens/UIManager.h"
#include "support/fixtures/WidgetTest.h"

namespace fk {
namespace {

/// The bank of the menu, where the coin counter is closed.
class BankTest : public WidgetTest {
protected:
    static constexpr CurrencyType coins = CurrencyType::Ingame;

    void Pay(int count, CurrencyType type = coins) {
        bank->ShowCurrencyFX(type, {500, 800, 0}, count, {.fromUI = true});
    }

    // Dereferences the panel's transform unchecked, so it suits a currency that has a panel.
    RessourcePanel& Panel() const {
        return *bank->GetPanelTransform(coins)->gameObject().GetComponent<RessourcePanel>();
    }
    int Counter() const { return std::stoi(Panel().text->text); }
    bool IsOpen() const { return Panel().gameObject().IsActiveSelf(); }
};

TEST_F(BankTest, CreditsAtOnceAndCountsUpAsTheCappedCoinsLand) {
    std::vector<int> counted;
    // Samples the counter at each landing, which shows the steps and not just the final number.
    bank->OnAnyParticleEvent.Add(*bank, [&] { counted.push_back(Counter()); });
    Pay(coinCap + 2);
    EXPECT_EQ(Economy().GetValue(coins), coinCap + 2);
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(IsOpen());

    RunFor(2);
    // Ten coins land and count one each. The two paid beyond the cap have no coin of their own and
    // show up after the tenth landing.
    EXPECT_THAT(counted, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Counter(), coinCap + 2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(BankTest, OverlappingFlightsAndSpendingKeepTheCounterWithinTheBalance) {
    for (int frame = 0; frame < 180; ++frame) {
        // Pays at frames 0, 7, 14, 21, 28 and 35, so six flights bring 180. Spending 170 at frame
        // 45 leaves 10.
        if (frame < 42 && frame % 7 == 0)
            Pay(30);
        if (frame == 45)
            Economy().AddCurrency(coins, -170);
        Step();
        ASSERT_GE(Counter(), 0);
        ASSERT_LE(Counter(), Economy().GetValue(coins));
        const auto emitters = FindComponents<CurrencyEmitter>();
        ASSERT_EQ(IsOpen(), std::ranges::any_of(emitters, [](const auto& emitter) { return emitter->IsPlaying(); }));
    }
    EXPECT_EQ(Counter(), 10);
    // Each of the six overlapping flights needed an emitter of its own.
    EXPECT_EQ(FindComponents<CurrencyEmitter>().size(), 6u);
}

TEST_F(BankTest, TheCounterFollowsAnAmountThatCouldNotBeSaved) {
    BlockWrites();

    Economy().AddCurrency(coins, 12);
    // The balance and the counter change even though the write fails; the failure shows up as
    // errors alone.
    EXPECT_EQ(Counter(), 12);
    Economy().ResetCurrency(coins, 3);
    EXPECT_EQ(Counter(), 3);
    EXPECT_EQ(errors.Take("Cannot write"), 4);
}

TEST_F(BankTest, AFlightOfNothingCloses) {
    // With no coin to land, no landing can close the panel, so an empty flight has to close it
    // itself.
    Pay(0);
    EXPECT_FALSE(IsOpen());
}

TEST_F(BankTest, ACurrencyWithoutAPanelIsCreditedAndFlown) {
    // Sets up game mode by hand: a UIManager is added and borrows the main menu's menuTop.
    R::get->mode = Mode::Game;
    R::get->ui = R::get->mainMenu->gameObject().AddComponent<UIManager>();
    R::get->ui->menuTop = R::get->mainMenu->menuTop;
    int landed = 0;
    bank->OnAnyParticleEvent.Add(*bank, [&] { ++landed; });

    Pay(3, CurrencyType::ProgressTrackXP);
    RunFor(2);
    EXPECT_EQ(Economy().GetValue(CurrencyType::ProgressTrackXP), 3);
    EXPECT_EQ(landed, 3);
}

} // namespace
} // namespace fk
