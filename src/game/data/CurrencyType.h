#pragma once

namespace fk {

enum class CurrencyType { Soft, Ingame, Hard, Energy, ProgressTrackXP };

/// Why an amount is added or spent.
enum class PlacementTransaction { NotSpecified, Cheat, RerollXPUpgrade, ProgressTrack, UpgradesShop, UpgradesTracks };

} // namespace fk
