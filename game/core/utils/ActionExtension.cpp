#include "game/core/utils/ActionExtension.h"

void ActionExtension::Execute(const std::function<void()>& action) {
    if (action) action();
}
