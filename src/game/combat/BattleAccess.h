#pragma once

namespace fk {

class Bank;
class BattleManager;
class MenuIngame;

/// The short way to what the whole battle scene keeps asking the registry for.
namespace battle {

BattleManager& Field();
MenuIngame& Hud();
Bank& TopBank();

} // namespace battle

} // namespace fk
