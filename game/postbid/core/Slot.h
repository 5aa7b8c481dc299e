#pragma once
// A delegate slot of the post-bid SDK's host interface: it holds any number of handlers, added
// by whoever installs them (the host, a revenue tracker, a test); raising it calls them all in
// the order added. A slot that answers a value answers with the last handler's value.
#include <functional>
#include <utility>
#include <vector>

namespace QvxSDK::PostBidSDK {

template <class Sig>
class Slot;

template <class R, class... A>
class Slot<R(A...)> {
public:
    using Fn = std::function<R(A...)>;

    // Returns a token for Remove; an empty function is not added (token 0).
    int Add(Fn fn) {
        if (!fn) return 0;
        handlers_.emplace_back(next_, std::move(fn));
        return next_++;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    // Calls every handler on a copy of the list, so a handler may add or remove others. An
    // empty slot answers R's default.
    R Invoke(A... args) const {
        const auto snapshot = handlers_;
        if constexpr (std::is_void_v<R>) {
            for (const auto& h : snapshot) h.second(args...);
        } else {
            R result{};
            for (const auto& h : snapshot) result = h.second(args...);
            return result;
        }
    }

private:
    std::vector<std::pair<int, Fn>> handlers_;
    int next_ = 1;
};

}  // namespace QvxSDK::PostBidSDK
