/*
 * Makes a component that throws a burst of 22 stars, coloured between gold and white, and leaves
 * it to the caller when they play.
 */
#include "scenes/menu/Sparkles.h"

#include "engine/draw/Sprite.h"

namespace fk {

UiParticles& BuildSparkles(Parent card) {
    const ParticleSettings stars{.sprite = FindSprite("fx/star"),
                                 .burst = 22,
                                 .extent{70, 70},
                                 .lifetime{0.5f, 0.85f},
                                 .speed{350, 900},
                                 .gravity = 500,
                                 .drag = 3.5f,
                                 .size{36, 72},
                                 .sizeOverLife{0.6f, 1, 0, 0.25f},
                                 .rotation{0, 360},
                                 .spin{-240, 240},
                                 .color = theme::gold,
                                 .otherColor = theme::white};
    // The box has no size, so it gives the stars a point on the card to start around and covers
    // none of the card itself.
    return Box(card, "Sparkles", Sized(0, 0)).AddComponent<UiParticles>(stars);
}

} // namespace fk
