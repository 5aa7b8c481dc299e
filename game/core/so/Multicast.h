#pragma once
// Subscribers of an asset's change or event, called in the order they subscribed. A call goes
// to the subscribers present when it starts: subscribing or unsubscribing from inside a
// subscriber changes the set from the next call on. A handler subscribed twice is called twice;
// Unsubscribe removes one subscription (the latest) of the same handler.
#include <algorithm>
#include <vector>

#include "game/core/so/Handler.h"

namespace SoSystem {

template <class... Args>
class Multicast {
public:
    using HandlerType = Handler<Args...>;

    void Subscribe(HandlerType h) { handlers_.push_back(std::move(h)); }
    void Unsubscribe(const HandlerType& h) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), h);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }
    void Clear() { handlers_.clear(); }
    int Count() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        const std::vector<HandlerType> snapshot = handlers_;
        for (const auto& h : snapshot) h(args...);
    }

private:
    std::vector<HandlerType> handlers_;
};

}  // namespace SoSystem
