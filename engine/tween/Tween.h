#pragma once
// One tween: a value driven from its start to its end over a duration by the frame loop, in
// the Animate phase (after routines, before LateUpdate). Made by Tweens (Tweens.h):
//
//   TweenHandle h = Tweens::MoveTo(transform(), {0, 2, 0}, 0.3f).Ease(Ease::OutBack).Delay(0.1f);
//
// Timing. A tween made during frame N first advances in frame N+1, by its clock's delta each
// frame (TweenClock::Game, the default: scaled, stands still at time scale 0; Real: unscaled).
// The start value is read when the delay is over; the tween completes in the frame its elapsed
// time reaches the duration, with the end value set exactly. The default ease is OutQuad.
// At the end: OnUpdate, OnComplete, then OnKill; a kill without completing calls OnKill only.
// A tween whose target is destroyed is dropped with no further call: no setter, no callbacks.
//
// Keep a TweenHandle, never a Tween&: a reference is good only until the end of the frame
// (slots are reused after that). A stale handle is a harmless no-op.
//
// Set a tween's options (delay, loops, duration) before it is added to a sequence: the
// sequence places it by its length at that moment, and drives it from then on (its own clock,
// pause and kill are then the sequence's).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class TweenManager;

enum class TweenClock { Game, Real };

// Restart: every loop runs start to end. Yoyo: every other loop runs back. Incremental: every
// loop goes on from where the last ended (rotations restart instead).
enum class LoopType { Restart, Yoyo, Incremental };

// What callers keep. Generation-checked: once the tween is gone every call is a no-op.
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: empty

    TweenHandle() = default;
    TweenHandle(const Tween& t);  // NOLINT: implicit, so a fluent chain can be kept directly

    // The live tween, or nullptr. Do not keep the pointer across frames.
    Tween* Get() const;
    bool IsActive() const;
    bool IsPlaying() const;
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void Restart() const;
    bool operator==(const TweenHandle&) const = default;
};

// The object a tween works on: an Object (or Ref to one), or nullptr for none. Tweens on a
// target are found and killed by it, and dropped once it is destroyed; an empty Ref or a null
// pointer counts as an already destroyed target.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}                                                    // NOLINT
    TweenTarget(const Object& o) : life_(o.lifeline()), has_(true) {}                 // NOLINT
    TweenTarget(const Object* o) : life_(o ? o->lifeline() : nullptr), has_(true) {}  // NOLINT
    template <class T>
    TweenTarget(const Ref<T>& r) : life_(r.lifeline_()), has_(true) {}  // NOLINT

    bool has() const { return has_; }
    bool alive() const { return !has_ || (life_ && life_->object); }
    const Lifeline* key() const { return life_.get(); }
    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

private:
    std::shared_ptr<Lifeline> life_;
    bool has_ = false;
};

class Tween {
public:
    ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& Ease(engine::Ease ease);
    // The curve's value over its key span is the share of the change; an empty curve is
    // ignored.
    Tween& Ease(const AnimationCurve& curve);
    Tween& Delay(float seconds);
    Tween& Clock(TweenClock clock);
    // How fast it plays on its clock (1 as the clock runs, 1.5 half as fast again; below 0
    // counts as 0). The delay plays at the same speed. A tween inside a sequence plays at the
    // sequence's speed.
    Tween& TimeScale(float scale);
    float timeScale() const { return timeScale_; }
    // n loops (-1: without end; 0 counts as 1).
    Tween& Loops(int n, LoopType type = LoopType::Restart);
    Tween& Id(std::string id);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // Runs from the given value to the current one; the target jumps to the given value now.
    Tween& From();
    // The given value is an offset from the start value (a rotation: applied after it).
    Tween& SetRelative(bool relative = true);

    Tween& Pause();
    Tween& Play();
    // Back to the start value and the start of the delay, playing.
    Tween& Restart();
    void Kill(bool complete = false);
    // Sets the end value (for endless loops: where the current loop ends), then completes.
    void Complete();

    bool IsActive() const { return alive_; }
    bool IsPlaying() const { return alive_ && playing_; }
    // Seconds played, without the delay; with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    const std::string& id() const;
    TweenHandle Handle() const { return TweenHandle(*this); }

protected:
    Tween() = default;

private:
    friend class TweenManager;
    friend class Sequence;
    friend struct TweenHandle;

    template <class T>
    struct Accessor {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using AnyAccessor = std::variant<std::monostate, Accessor<float>, Accessor<Vec2>,
                                     Accessor<Vec3>, Accessor<Color>, Accessor<Quat>>;

    // A sequence's step: a tween's slot at a time, or a callback.
    struct SequenceStep {
        double at = 0;
        uint32_t tween = 0;  // slot of the tween, when no callback
        bool isCallback = false;
        std::function<void()> callback;
    };
    // What a plain delayed call does without: the value driven, the rarer options and a
    // sequence's timeline. Made on first need and kept with the slot when it is reused, so
    // the many delayed calls stay small and a busy slot is not allocated again and again.
    struct Detail {
        AnyAccessor access;
        float given[4] = {};
        float fromEnd[4] = {};  // the value a From tween returns to
        float start[4] = {};
        float end[4] = {};
        AnimationCurve curve;
        std::string id;
        std::function<void()> onStart, onUpdate, onKill;
        std::vector<SequenceStep> steps;
        double lastAt = 0;
        int loop = 0;          // the loop being played
        double lineTime = -1;  // timeline position last rendered (-1: before the start)
    };
    Detail& detail() {
        if (!detail_) detail_ = std::make_unique<Detail>();
        return *detail_;
    }
    bool DrivesValue() const { return detail_ && detail_->access.index() != 0; }

    bool TargetAlive() const { return !hasTarget_ || (target_ && target_->object); }
    double TotalLength() const;  // delay plus every loop (infinity for endless loops)

    TweenManager* mgr_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 1;

    bool alive_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool nested_ = false;  // driven by a sequence
    bool isSequence_ = false;
    bool isFrom_ = false;
    bool relative_ = false;
    bool hasTarget_ = false;
    bool completeFired_ = false;  // in a sequence: OnComplete ran for this pass
    bool useCurve_ = false;
    bool completing_ = false;  // OnComplete is running or about to: no second completion

    std::shared_ptr<Lifeline> target_;

    engine::Ease ease_ = engine::Ease::OutQuad;
    float delay_ = 0;
    float duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenClock clock_ = TweenClock::Game;
    float timeScale_ = 1;
    double position_ = 0;  // seconds since creation's first frame, delay included
    int64_t createdFrame_ = 0;
    uint32_t parent_ = 0;  // the sequence's slot when nested
    // The slots of the same target made before and after this one (~0u: none).
    uint32_t prevOfTarget_ = ~0u;
    uint32_t nextOfTarget_ = ~0u;
    std::function<void()> onComplete_;
    std::unique_ptr<Detail> detail_;
};

}  // namespace engine
