#pragma once
// A callback bound to an owner (an object or component): once the owner is destroyed, calling
// it does nothing and returns a default value, so the callback may use its owner freely. For
// callbacks handed to services, ads, hooks and a tween's end, which outlive no guard of their own:
//
//   ads.Show(engine::Bound(this, [this](bool shown) { OnShown(shown); }));
//
// A null owner is never there: the callback is never called.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class Fn>
auto Bound(const Object* owner, Fn fn) {
    return [life = owner ? owner->lifeline() : std::shared_ptr<Lifeline>(),
            fn = std::move(fn)](auto&&... args) {
        using Result = decltype(fn(std::forward<decltype(args)>(args)...));
        if (!life || !life->object) {
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        return fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
