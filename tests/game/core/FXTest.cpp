/*
 * Checks when an effect object is built from its prefab, which sorting it takes on, and how long
 * it outlives its parent.
 */
#include "game/core/FX.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

class FXTest : public EngineTest {
protected:
    FXTest() {
        fx->fxPrefab = [](GameObject& parent) -> GameObject& {
            static const ParticleSettings sparks{.burst = 3};
            GameObject& effect = parent.CreateChild("Effect");
            effect.CreateChild("Sparks").AddComponent<ParticleSystem>(sparks);
            return effect;
        };
    }

    const Ref<FX> fx = Spawn<FX>();
};

TEST_F(FXTest, TheEffectIsBuiltOnceWhenFirstNeeded) {
    // Neither hiding nor a missing group builds the effect, so an unused one costs no child
    // object.
    fx->Hide();
    fx->SetupUnderGroup(nullptr);
    EXPECT_FALSE(fx->fxInstance);

    fx->SetupUnderGroup(Root().CreateChild("Unit").AddComponent<SortingGroup>(Sorting{SortingLayer::HeldItems, 7}));
    fx->Hide();
    fx->Show();

    // Setup, hide and show together leave a single child, and its particles carry the layer and
    // order of the group.
    EXPECT_EQ(fx->gameObject().Children().size(), 1u);
    EXPECT_TRUE(fx->fxInstance->IsActiveInHierarchy());
    EXPECT_THAT(fx->GetChildrenFXs().at(0)->sorting, testing::FieldsAre(SortingLayer::HeldItems, 7));
}

TEST_F(FXTest, AnOrphanedEffectGoesAfterEightRealSeconds) {
    // With game time stopped, the effect can only go by real time: it is there at 7.9 seconds and
    // gone at 8.1.
    Time::SetScale(0);
    fx->Show();
    fx->DestroyAfterParentDeath();

    RunFor(7.9f);
    EXPECT_TRUE(fx);
    RunFor(0.2f);
    EXPECT_FALSE(fx);
}

} // namespace
} // namespace fk
