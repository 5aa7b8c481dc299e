#pragma once
#include <functional>
#include <type_traits>
#include <utility>

class ActionExtension {
public:
    // Runs the action when it is set.
    static void Execute(const std::function<void()>& action);
    // Runs the action with the argument when the action is set.
    template <class T>
    static void Execute(const std::function<void(T)>& action, std::type_identity_t<T> argument) {
        if (action) action(std::forward<T>(argument));
    }
};
