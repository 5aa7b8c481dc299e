#pragma once
// A configured list of callbacks that a panel or a transition raises at one moment, in the order
// they were added. A call goes to the callbacks present when it starts.
#include <functional>
#include <utility>
#include <vector>

namespace MergeGame {

class UICallbacks {
public:
    void AddListener(std::function<void()> fn) { calls_.push_back(std::move(fn)); }
    void RemoveAllListeners() { calls_.clear(); }
    int Count() const { return static_cast<int>(calls_.size()); }
    void Invoke() const {
        const auto snapshot = calls_;
        for (const auto& fn : snapshot)
            if (fn) fn();
    }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace MergeGame
