#pragma once
// A list of listeners, like a button's onClick. AddListener returns an id for RemoveListener.
// Invoke calls the listeners present when it starts, in the order added, so a listener may add
// or remove listeners safely. A listener added with an owner is dropped once the owner is
// destroyed, so it needs no guard of its own and no removal.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({next_, std::move(fn), nullptr});
        return next_++;
    }
    int AddListener(const Object* owner, Listener fn) {
        std::erase_if(listeners_, [](const Entry& e) { return !Live(e); });
        listeners_.push_back({next_, std::move(fn), owner ? owner->lifeline() : nullptr});
        return next_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners whose owner (if any) is still there.
    int listenerCount() const {
        return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(), Live));
    }

    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy)
            if (e.fn && Live(e)) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
        std::shared_ptr<Lifeline> owner;  // null: no owner
    };
    static bool Live(const Entry& e) { return !e.owner || e.owner->object; }
    std::vector<Entry> listeners_;
    int next_ = 1;
};

}  // namespace engine::ui
