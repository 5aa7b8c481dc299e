/*
 * A match makes UpdateValueAt return early, leaving LastChangedIndex alone and notifying nobody.
 */
#include "game/core/so/ObjectListVariable.h"

bool ObjectListVariable::Compare(const engine::Ref<engine::GameObject>& item1,
                                 const engine::Ref<engine::GameObject>& item2) const {
    return item1.lifeline_() == item2.lifeline_();
}
