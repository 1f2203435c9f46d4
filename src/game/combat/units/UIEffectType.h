#pragma once

namespace fk {

/// The kinds of icon in a unit's overhead display.
enum class UIEffectType { Poison, Slow, Freeze, Shield, Barrier };

} // namespace fk
