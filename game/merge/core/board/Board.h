#pragma once
// The board's scene object marker: it has no behaviour of its own.
#include "engine/core/Component.h"

namespace MergeGame::Board {

class Board : public engine::Behaviour {};

}  // namespace MergeGame::Board
