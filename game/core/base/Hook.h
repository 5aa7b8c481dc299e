#pragma once
// What a lower part asks of a higher one. The lower part owns the hook (usually a static member
// named for the question); the higher part connects it before any scene is built, so no lower
// file declares a function that a higher file defines. Where the answer needs the app's screens,
// the parts list (game/GameSceneParts.cpp) connects it with the app's services; where it is the
// higher part's own and must hold wherever that part is linked (FirebaseRemoteConfigMgr::
// GameEventFetch, LevelBoard::Find, GameEvent::OpenPopup, GameScenes' own hooks), a file-level
// initialiser in the higher part's source connects it when the library loads. Unconnected, a
// call answers the fallback given where the hook is defined (a value-initialised one by default;
// a void hook does nothing).
#include <functional>
#include <type_traits>
#include <utility>

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Hook() = default;
    template <class V = R, class = std::enable_if_t<!std::is_void_v<V>>>
    explicit Hook(V fallback) : fallback_(std::move(fallback)) {}

    void Connect(Function fn) { fn_ = std::move(fn); }
    bool Connected() const { return static_cast<bool>(fn_); }

    R operator()(Args... args) const {
        if (fn_) return fn_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return fallback_;
    }

private:
    struct Nothing {};
    Function fn_;
    [[no_unique_address]] std::conditional_t<std::is_void_v<R>, Nothing, R> fallback_{};
};
