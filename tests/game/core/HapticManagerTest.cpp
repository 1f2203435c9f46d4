/*
 * Checks that vibrations must first be switched on and that ones too close together are dropped.
 */
#include "game/core/HapticManager.h"

#include "engine/core/Time.h"
#include "support/fixtures/ServicesTest.h"

namespace fk {
namespace {

using HapticManagerTest = ServicesTest;

TEST_F(HapticManagerTest, HapticsStartOffAndThenKeepTheirDistanceInGameTime) {
    Launch();
    R::get->haptics->Haptic(HapticForce::Success);
    // The switch has to survive the second launch, or the list at the end would be empty.
    R::get->haptics->ChangeHaptic();
    Step();
    Launch();
    HapticManager& haptics = *R::get->haptics;

    haptics.Haptic(HapticForce::Light);
    RunFor(0.05f);
    haptics.Haptic(HapticForce::Medium);
    // The paused second does not count, so Heavy comes 0.05 + 0.07 = 0.12 game seconds after
    // Light.
    Time::SetScale(0);
    RunFor(1);
    haptics.Haptic(HapticForce::Medium);
    Time::SetScale(1);
    RunFor(0.07f);
    haptics.Haptic(HapticForce::Heavy);

    EXPECT_THAT(devices.haptics, testing::ElementsAre(HapticPreset::LightImpact, HapticPreset::HeavyImpact));
}

} // namespace
} // namespace fk
