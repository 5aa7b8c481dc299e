#pragma once
#include <functional>

class ActionExtension {
public:
    // Runs the action when it is set.
    static void Execute(const std::function<void()>& action);
};
