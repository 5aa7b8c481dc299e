#pragma once
// A callback with an identity, so that it can be unsubscribed again: "this operation on this
// object". Bound to a member function, it compares equal to another binding of the same member
// function on the same object, and when the object is an engine object it is never called once
// that object is destroyed (a forgotten unsubscribe cannot reach a dead listener).
//
//   auto h = SoSystem::Handler<int>::Bind(this, &Panel::OnEnergy, "OnEnergy");
//   energy->OnValueChange.Subscribe(h); ... energy->OnValueChange.Unsubscribe(h);
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace SoSystem {

template <class... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;

    Handler() = default;
    // A free-standing callback; its identity is (owner, key), so two handlers made with the same
    // owner and key count as one subscriber.
    Handler(const void* owner, std::string key, Function fn)
        : owner_(owner), method_(typeid(void)), name_(key), fn_(std::move(fn)) {
        std::hash<std::string> h;
        const size_t v = h(key);
        std::memcpy(methodBytes_.data(), &v, sizeof(v));
    }

    template <class C>
    static Handler Bind(C* object, void (C::*method)(Args...), std::string name = {}) {
        Handler h;
        h.owner_ = object;
        h.method_ = std::type_index(typeid(method));
        static_assert(sizeof(method) <= sizeof(h.methodBytes_), "member pointer too large");
        std::memcpy(h.methodBytes_.data(), &method, sizeof(method));
        h.name_ = std::move(name);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            h.life_ = static_cast<const engine::Object*>(object)->lifeline();
            h.watched_ = true;
        }
        h.fn_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        return h;
    }

    // Same operation on the same object.
    bool SameAs(const Handler& o) const {
        return owner_ == o.owner_ && method_ == o.method_ && methodBytes_ == o.methodBytes_;
    }
    bool operator==(const Handler& o) const { return SameAs(o); }

    // False once a bound engine object is destroyed, or when there is nothing to call.
    bool Callable() const { return fn_ && (!watched_ || (life_ && life_->object)); }
    void operator()(Args... args) const {
        if (Callable()) fn_(std::forward<Args>(args)...);
    }

    const void* owner() const { return owner_; }
    // The operation's name as given when bound (for inspection and logs).
    const std::string& name() const { return name_; }

private:
    const void* owner_ = nullptr;
    std::type_index method_ = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes_{};
    std::string name_;
    std::shared_ptr<engine::Lifeline> life_;
    bool watched_ = false;
    Function fn_;
};

}  // namespace SoSystem
