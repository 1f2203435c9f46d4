#pragma once

#include "engine/core/Color.h"

namespace fk {

class GameObject;
struct TemplateCatalog;

// Each of these plays whenever it is activated, and belongs to whoever holds it.

// For a figure about 150 pixels high. The four statuses loop, the stun over the head and the others round the middle.
GameObject& BuildPoisonEffect(GameObject& parent);
GameObject& BuildBurnEffect(GameObject& parent);
GameObject& BuildBoostEffect(GameObject& parent);
GameObject& BuildStunEffect(GameObject& parent);
GameObject& BuildDeathEffect(GameObject& parent);
/// One unit in radius.
GameObject& BuildBlastEffect(GameObject& parent);
/// Sprays along its up direction.
GameObject& BuildBaseHitEffect(GameObject& parent);

// For projectiles. A hit scales with the area, and is made for a radius of one unit.
GameObject& BuildTrailEffect(GameObject& parent, Color color, float width);
GameObject& BuildSparkEffect(GameObject& parent, Color color);
GameObject& BuildSplashEffect(GameObject& parent, Color color);
GameObject& BuildBlessingEffect(GameObject& parent, Color color);

GameObject& BuildMergeEffect(GameObject& parent);
GameObject& BuildCurseEffect(GameObject& parent);
/// Confetti over the whole screen, to be put at its middle.
GameObject& BuildWinEffect(GameObject& parent);

/// Adds the effects that the data names. Nobody holds those, so they remove themselves.
void AddEffects(TemplateCatalog& catalog);

} // namespace fk
