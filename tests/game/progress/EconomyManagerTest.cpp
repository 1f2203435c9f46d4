#include "game/core/EventManager.h"
#include "support/fixtures/ServicesTest.h"

#include <limits>

namespace fk {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class EconomyManagerTest : public ServicesTest {
protected:
    EconomyManagerTest() {
        LaunchWithSave(R"({"Currencies": {"values": {"gems": 30}}})");
        R::get->eventManager->AddCallbackToEvent(ActionType::onCurrencyValueChanged, *R::get,
                                                 [this] { announced.push_back(Economy().GetValue(Soft)); });
    }

    /// The gems at each raise of the currency event.
    std::vector<int> announced;
};

TEST_F(EconomyManagerTest, AmountsStayBetweenZeroAndTheLargestIntAndAreSavedAtOnce) {
    constexpr int most = std::numeric_limits<int>::max();

    EXPECT_EQ(Economy().AddCurrency(Soft, -50), 0);
    EXPECT_EQ(Economy().AddCurrency(Soft, 0), 0);
    EXPECT_EQ(Economy().AddCurrency(Soft, 10), 10);
    EXPECT_EQ(Economy().AddCurrency(Soft, most), most);
    EXPECT_THAT(announced, ElementsAre(0, 0, 10, most));

    Launch();
    EXPECT_EQ(Economy().GetValue(Soft), most);
}

TEST_F(EconomyManagerTest, OnlyAGainThatAsksForItMakesASound) {
    Economy().AddCurrency(Soft, -5);
    Economy().AddCurrency(Soft, 0);
    Economy().AddCurrency(Soft, 5, PlacementTransaction::Cheat, /*shouldAnalytics=*/false);
    Economy().ResetCurrency(Soft, 99);
    EXPECT_EQ(devices.CountSounds("gem"), 0);

    Economy().AddCurrency(Soft, 5);
    EXPECT_EQ(devices.CountSounds("gem"), 1);
}

TEST_F(EconomyManagerTest, AResetIsSavedAsGivenAndNotAnnounced) {
    EXPECT_EQ(Economy().ResetCurrency(Soft, -5), -5);

    EXPECT_THAT(SaveBytes(), testing::HasSubstr(R"("gems": -5)"));
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(EconomyManagerTest, ACurrencyThatIsNotSetUpChangesNothing) {
    const std::string before = SaveBytes();

    EXPECT_EQ(Economy().AddCurrency(Hard, 5), -1);
    EXPECT_EQ(Economy().ResetCurrency(Hard, 5), -1);

    EXPECT_EQ(Economy().GetValue(Hard), 0);
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_THAT(announced, testing::IsEmpty());
    EXPECT_EQ(errors.Take("Error caught when adding currency. Details: \n"), 1);
    EXPECT_EQ(errors.Take("Error caught when resetting currency. Details: \n"), 1);
}

TEST_F(EconomyManagerTest, AChangeThatCannotBeSavedIsReportedButHoldsAndIsAnnounced) {
    BlockWrites();

    EXPECT_EQ(Economy().AddCurrency(Soft, 12), -1);
    EXPECT_THAT(announced, ElementsAre(42));
    EXPECT_EQ(errors.Take("Error caught when adding currency"), 1);

    R::get->LoadMainMenu();
    Step();
    EXPECT_EQ(Economy().GetValue(Soft), 42);
    EXPECT_EQ(errors.Take("Error caught when resetting currency"), 1);
    EXPECT_EQ(errors.Take("Failed to write the save"), 2);
}

TEST_F(EconomyManagerTest, AMissingBankDoesNotUndoACredit) {
    R::get->mainMenu = nullptr;

    EXPECT_EQ(Economy().AddCurrency(Soft, 1, PlacementTransaction::Cheat), 31);
    EXPECT_EQ(errors.Take("Mode is Menu, placement Cheat.Details"), 1);
}

} // namespace
} // namespace fk
