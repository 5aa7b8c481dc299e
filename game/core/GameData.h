#pragma once
// The header moved; this forwards to it until the last includes of this path are
// rewritten.
#include "game/core/data/GameData.h"
