#pragma once
// Moves a service's answer onto the main thread. Wrap the completion on the main thread (where
// the operation starts); when the service then calls it from another thread, the call goes
// through MainThreadDispatcher and runs at its next drain, else it runs at once.
#include <functional>
#include <thread>
#include <utility>

#include "game/core/base/MainThreadDispatcher.h"

namespace MergeGame::Cloud {

template <class... A>
std::function<void(A...)> OnMainThread(std::function<void(A...)> answer) {
    return [main = std::this_thread::get_id(), answer = std::move(answer)](A... args) {
        if (std::this_thread::get_id() == main) {
            answer(std::move(args)...);
            return;
        }
        MainThreadDispatcher::Enqueue([answer, args...]() mutable { answer(std::move(args)...); });
    };
}

}  // namespace MergeGame::Cloud
