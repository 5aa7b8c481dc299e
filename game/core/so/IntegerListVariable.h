#pragma once
#include <cstdint>

#include "game/core/so/BaseListVariable.h"

// A list of 32-bit integers; UpdateValueAt always writes (no two items count as equal).
class IntegerListVariable : public BaseListVariable<int32_t> {};
