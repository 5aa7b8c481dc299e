#include "game/level/play/tiles/BaseExtraObject.h"

#include "engine/core/Transform.h"
#include "game/level/play/tiles/DragableObject.h"

void BaseExtraObject::OnFirstSpawn() {
    originScale = transform().localScale() * 1.1f * 0.9f;
    IsFirstSpawn = false;
}

bool BaseExtraObject::InitWithOwner(DragableObject* _owner, DragableObject* /*_dependentObject*/) {
    owner = _owner;
    if (IsFirstSpawn) OnFirstSpawn();
    return true;
}

engine::Routine BaseExtraObject::ActionBeforeDropToHolder(bool /*callFromOwner*/, bool /*isHint*/) {
    co_await engine::Wait::NextFrame();
}

engine::Routine BaseExtraObject::ActionAfterDropToHolder(bool /*callFromOwner*/) {
    co_await engine::Wait::NextFrame();
}
