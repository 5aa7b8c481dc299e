#pragma once
// The level index from which the basket feature runs for this player. The won-level count
// (GameData) and the level play (the mini boosters and the basket) both need it, so it sits
// below both.
namespace BasketStart {

// Fixed on first need and kept under "requiredLevelForPalvineBurst"; the largest int while the
// remote switch is off.
int RequiredLevel();

}  // namespace BasketStart
