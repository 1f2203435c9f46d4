#pragma once

namespace fk {

class GameObject;

// For a figure about 150 pixels high. The four statuses loop, the stun over the head and the others round the middle.
GameObject& BuildPoisonEffect(GameObject& parent);
GameObject& BuildBurnEffect(GameObject& parent);
GameObject& BuildBoostEffect(GameObject& parent);
GameObject& BuildStunEffect(GameObject& parent);
GameObject& BuildDeathEffect(GameObject& parent);
GameObject& BuildBlastEffect(GameObject& parent);
/// Sprays along its up direction.
GameObject& BuildBaseHitEffect(GameObject& parent);

} // namespace fk
