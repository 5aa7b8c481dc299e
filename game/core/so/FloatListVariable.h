#pragma once
#include "game/core/so/BaseListVariable.h"

// A list of floats; UpdateValueAt always writes (no two items count as equal).
class FloatListVariable : public BaseListVariable<float> {};
