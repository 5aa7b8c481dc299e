#pragma once
// Pieces the shop's small popups share: their coin counter.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class CoinPart;

// A coin counter at `position` of the panel: its bar, the icon flying coins aim at, the count.
CoinPart* ShopCoinPart(engine::Transform& panel, engine::Vec2 position);
