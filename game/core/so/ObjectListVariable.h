#pragma once
#include "engine/core/GameObject.h"
#include "game/core/so/BaseListVariable.h"

// A list of scene objects; UpdateValueAt skips the same object (instance identity).
class ObjectListVariable : public BaseListVariable<engine::Ref<engine::GameObject>> {
protected:
    bool Compare(const engine::Ref<engine::GameObject>& item1,
                 const engine::Ref<engine::GameObject>& item2) const override;
};
