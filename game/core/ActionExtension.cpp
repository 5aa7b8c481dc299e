#include "game/core/ActionExtension.h"

void ActionExtension::Execute(const std::function<void()>& action) {
    if (action) action();
}
