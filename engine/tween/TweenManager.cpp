/*
 * Owns the tween slots and advances them once a frame from an Animate hook. Update adds the
 * frame's delta to a tween's position, and Goto turns that position into a value or, for a
 * sequence, into a timeline time at which its children are placed. Goto returns true at the end,
 * and Finish then calls OnComplete and kills the tween. Killing only marks a slot dead; Compact
 * unlinks, resets and frees it at the end of Update. Until then references, active_ positions and
 * the per-target lists stay valid, so callbacks may make and kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame deltas are floats summed into a double; without slack a 1 s tween at 60 fps could
// end a frame late.
constexpr double kEps = 1e-5;

std::unique_ptr<TweenManager>& Instance() {
    static std::unique_ptr<TweenManager> m;
    return m;
}

Engine* CurrentEngine() { return Engine::HasCurrent() ? &Engine::Current() : nullptr; }

// Values travel as four floats whatever their type; the type decides how many of them are used.
template <class T>
T Unpack(const float* v);
template <>
float Unpack<float>(const float* v) {
    return v[0];
}
template <>
Vec2 Unpack<Vec2>(const float* v) {
    return {v[0], v[1]};
}
template <>
Vec3 Unpack<Vec3>(const float* v) {
    return {v[0], v[1], v[2]};
}
template <>
Color Unpack<Color>(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
template <>
Quat Unpack<Quat>(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}

// Must match the order of the variant: monostate is 0, float 1, Vec2 2, Vec3 3, Color 4, Quat 5.
// Rotations need it to be told apart, as they are multiplied and slerped, not added.
constexpr size_t kQuatIndex = 5;

// New slots start at generations no earlier manager handed out, so a handle kept from a
// previous engine never matches a tween of this one.
uint32_t NextGenerationBase() {
    static uint32_t next = 1;
    uint32_t g = next;
    // Successive chunks start at 1, 65537, 131073 and so on, which leaves each slot a range of
    // generations to count through as it is reused.
    next += 1u << 16;
    if (next == 0) next = 1;
    return g;
}  // Accessor<Quat> in Tween::AnyAccessor

void Copy4(const float* from, float* to) { std::copy(from, from + 4, to); }
}  // namespace

TweenManager& TweenManager::Get() {
    static bool registered = [] {
        Engine::RegisterReset([] { Instance().reset(); });
        return true;
    }();
    (void)registered;
    auto& m = Instance();
    Engine* e = CurrentEngine();
    // A change of engine throws away the old manager with its tweens. It is destroyed before the
    // new one is made, so the two never exist together.
    if (!m || m->engine_ != e) {
        m.reset();
        m.reset(new TweenManager(e));
    }
    return *m;
}

TweenManager* TweenManager::Existing() {
    auto& m = Instance();
    return m && m->engine_ == CurrentEngine() ? m.get() : nullptr;
}

TweenManager::TweenManager(Engine* engine) : engine_(engine) {
    // Without an engine there is no hook, and Update returns at once; tweens can still be made,
    // completed and killed by hand.
    if (engine_) hook_ = engine_->AddHook(FramePhase::Animate, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // The hook is removed only while its engine is still the current one; otherwise engine_ may
    // point to an engine that no longer exists and is not followed.
    if (engine_ && CurrentEngine() == engine_) engine_->RemoveHook(hook_);
}

// Takes a freed slot if there is one, else the next unused index, adding a chunk when the last is
// full. Chunks are separate arrays that do not move, so a Tween& held across an Alloc stays valid.
// Each slot is a Sequence, so it can serve as a plain tween or a sequence in turn.
Tween& TweenManager::Alloc(TweenTarget target) {
    uint32_t idx;
    if (!free_.empty()) {
        idx = free_.back();
        free_.pop_back();
    } else {
        idx = count_++;
        if (idx / kChunk >= chunks_.size()) {
            chunks_.emplace_back(new engine::Sequence[kChunk]);
            uint32_t base = static_cast<uint32_t>(chunks_.size() - 1) * kChunk;
            uint32_t generation = NextGenerationBase();
            for (uint32_t i = 0; i < kChunk; ++i) {
                chunks_.back()[i].index_ = base + i;
                chunks_.back()[i].generation_ = generation;
            }
        }
    }
    Tween& t = Slot(idx);
    t.mgr_ = this;
    t.alive_ = true;
    // Update skips a tween until the clock's frame is past this one, which is what delays its
    // first step to the next frame.
    t.createdFrame_ = engine_ ? engine_->clock.frame : 0;
    t.hasTarget_ = target.has();
    t.target_ = target.lifeline();
    if (t.target_) {
        // The first tween of a target becomes both ends of its list; later ones are appended, so
        // the list runs in order of creation. The key cannot be reused for another target
        // meanwhile, because each listed slot holds a shared_ptr to that Lifeline.
        auto [it, fresh] = byTarget_.try_emplace(t.target_.get(), TargetSlots{idx, idx});
        if (!fresh) {
            Slot(it->second.last).nextOfTarget_ = idx;
            t.prevOfTarget_ = it->second.last;
            it->second.last = idx;
        }
    }
    active_.push_back(idx);
    return t;
}

// Needs target_ as its key, so it must run before ResetSlot clears it. A missing neighbour means
// the slot is an end of the list, and then the list's own first or last is moved instead.
void TweenManager::Unindex(uint32_t index) {
    Tween& t = Slot(index);
    const Lifeline* key = t.target_.get();
    if (!key) return;
    auto it = byTarget_.find(key);
    if (it == byTarget_.end()) return;
    TargetSlots& list = it->second;
    const uint32_t prev = t.prevOfTarget_, next = t.nextOfTarget_;
    (prev == kNoSlot ? list.first : Slot(prev).nextOfTarget_) = next;
    (next == kNoSlot ? list.last : Slot(next).prevOfTarget_) = prev;
    t.prevOfTarget_ = t.nextOfTarget_ = kNoSlot;
    if (list.first == kNoSlot) byTarget_.erase(it);
}

void TweenManager::ResetSlot(engine::Sequence& s) {
    uint32_t index = s.index_, generation = s.generation_;
    s.mgr_ = nullptr;
    s.alive_ = false;
    s.playing_ = true;
    s.started_ = s.nested_ = s.isSequence_ = s.isFrom_ = s.relative_ = false;
    s.hasTarget_ = s.completeFired_ = s.useCurve_ = s.completing_ = false;
    s.target_.reset();
    // Cleared in place, which releases the callbacks and what they captured but keeps the
    // allocation for the next tween in this slot.
    if (s.detail_) *s.detail_ = Tween::Detail{};
    s.ease_ = engine::Ease::OutQuad;
    s.delay_ = s.duration_ = 0;
    s.loops_ = 1;
    s.loopType_ = LoopType::Restart;
    s.clock_ = TweenClock::Game;
    s.position_ = 0;
    s.createdFrame_ = 0;
    s.parent_ = 0;
    s.prevOfTarget_ = s.nextOfTarget_ = kNoSlot;
    s.onComplete_ = nullptr;
    s.index_ = index;
    // The generation survives the reset: KillNow has already raised it, and starting over would
    // let old handles match the next tween here.
    s.generation_ = generation;
}

// A tween with no value to drive: it only counts time and calls fn as its OnComplete. With 0
// seconds or less, fn runs in the first frame the tween is advanced, not inside this call.
Tween& TweenManager::MakeDelayedCall(TweenTarget owner, float seconds, std::function<void()> fn) {
    Tween& t = Alloc(std::move(owner));
    t.duration_ = seconds > 0 ? seconds : 0;
    t.onComplete_ = std::move(fn);
    return t;
}

engine::Sequence& TweenManager::MakeSequence() {
    Tween& t = Alloc(TweenTarget{});
    t.isSequence_ = true;
    t.ease_ = engine::Ease::Linear;
    // The sequence functions use detail_ without testing it, so it has to exist from the start.
    t.detail();
    return *SlotPtr(t.index_);
}

Tween* TweenManager::Find(TweenHandle h) {
    if (h.generation == 0 || h.index >= count_) return nullptr;
    Tween& t = Slot(h.index);
    return t.alive_ && t.generation_ == h.generation ? &t : nullptr;
}

void TweenManager::Update() {
    if (!engine_) return;
    const auto& clock = engine_->clock;
    // Keeps Compact from running while active_ is being walked.
    ++walking_;
    // Tweens made during the walk are appended and wait for the next frame.
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = Slot(active_[i]);
        // Nested tweens are moved by their sequence; advancing them here as well would play them
        // twice.
        if (!t.alive_ || t.nested_ || !t.playing_ || t.createdFrame_ >= clock.frame) continue;
        if (!t.TargetAlive()) {
            KillNow(t, false);
            continue;
        }
        double dt = (t.clock_ == TweenClock::Game ? clock.delta : clock.unscaledDelta) *
                    static_cast<double>(t.timeScale_);
        // At delta 0 a started tween has nothing to do, but one not yet started still goes on:
        // without a delay it reads its start value and calls OnStart even while the game clock
        // stands still.
        if (dt <= 0 && t.started_) continue;
        // Goto runs callbacks that may kill the tween, so alive_ is tested again before Finish.
        if (Goto(t, t.position_ + dt) && t.alive_) Finish(t);
    }
    --walking_;
    if (walking_ == 0) Compact();
}

// Closes the gaps in active_ while keeping the order of the live tweens. For a dead slot the order
// matters: unlink, reset, and only then offer it for reuse.
void TweenManager::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        uint32_t idx = active_[r];
        if (Slot(idx).alive_) {
            active_[w++] = idx;
        } else {
            Unindex(idx);
            ResetSlot(*SlotPtr(idx));
            free_.push_back(idx);
        }
    }
    active_.resize(w);
}

bool TweenManager::Goto(Tween& t, double pos) {
    return t.isSequence_ ? GotoSequence(*SlotPtr(t.index_), pos) : GotoTween(t, pos);
}

// Returns true when the last loop's end was reached and the tween is still alive. It does not
// complete the tween itself: Update then calls Finish, while GotoChild only calls OnComplete, so
// that a sequence can play the child again.
bool TweenManager::GotoTween(Tween& t, double pos) {
    t.position_ = pos;
    double local = pos - t.delay_;
    if (local < -kEps) {
        // A sequence running back over this tween's delay shows its start value.
        if (t.started_ && t.nested_) ApplyAt(t, 0, 0);
        return false;
    }
    if (local < 0) local = 0;
    // The start value is read here, on the first position past the delay. Startup returns false if
    // OnStart killed the tween.
    if (!t.started_ && !Startup(t)) return false;
    double d = t.duration_;
    double total = t.loops_ < 0 ? std::numeric_limits<double>::infinity() : d * t.loops_;
    if (local + kEps >= total) {
        ApplyEnd(t);
        CallOnUpdate(t);
        return t.alive_;
    }
    // With a duration of 2, local 5 is loop 2 at leg 0.5. An endless tween of zero length never
    // reaches its total, so it stays on loop 0 at leg 1 and shows its end value without a division
    // by zero.
    int64_t loop = d > 0 ? static_cast<int64_t>(std::floor(local / d)) : 0;
    double leg = d > 0 ? (local - static_cast<double>(loop) * d) / d : 1;
    ApplyAt(t, loop, leg);
    CallOnUpdate(t);
    return false;
}

// Fixes the start and end values, then calls OnStart, so a move of the target made in OnStart does
// not change where the tween begins. started_ is set first, so that a callback that completes the
// tween does not start it again.
bool TweenManager::Startup(Tween& t) {
    t.started_ = true;
    if (t.DrivesValue() && t.TargetAlive()) {
        Tween::Detail& d = *t.detail_;
        if (t.isFrom_) {
            // The target jumped to the from value already; it returns to what it was.
            float ignored[4], from[4];
            StartAndEnd(t, d.fromEnd, ignored, from);
            Copy4(from, d.start);
            Copy4(d.fromEnd, d.end);
        } else {
            float current[4] = {};
            Read(t, current);
            StartAndEnd(t, current, d.start, d.end);
        }
    }
    if (t.detail_ && t.detail_->onStart) Call(t.detail_->onStart, "OnStart");
    return t.alive_;
}

// The from value of a From tween is computed like the end value of a To tween.
void TweenManager::StartAndEnd(const Tween& t, const float* current, float* start,
                               float* end) const {
    Copy4(current, start);
    const Tween::Detail& d = *t.detail_;
    if (!t.relative_) {
        Copy4(d.given, end);
    } else if (d.access.index() == kQuatIndex) {
        Pack(Unpack<Quat>(current) * Unpack<Quat>(d.given), end);
    } else {
        // From 3 with a given value of 2, a relative tween ends at 5 and an absolute one at 2.
        for (int i = 0; i < 4; ++i) end[i] = current[i] + d.given[i];
    }
}

void TweenManager::ApplyFromValue(Tween& t, bool readCurrent) {
    if (!t.TargetAlive() || !t.DrivesValue()) return;
    Tween::Detail& d = *t.detail_;
    // Read only when From() is called. On a later SetRelative the target already stands at the
    // from value, and reading it again would lose the value to return to.
    if (readCurrent) Read(t, d.fromEnd);
    float ignored[4], from[4];
    StartAndEnd(t, d.fromEnd, ignored, from);
    Write(t, from);
}

// u is the share of the loop from 0 to 1. A curve is stretched to fit: with keys from time 1 to
// time 3, u 0.5 evaluates it at 2. There is at least one key, as Ease() ignores an empty curve.
float TweenManager::EaseOf(const Tween& t, double u) const {
    if (t.useCurve_) {
        const AnimationCurve& curve = t.detail_->curve;
        const auto& keys = curve.keys();
        float first = keys.front().time, last = keys.back().time;
        return curve.Evaluate(first + static_cast<float>(u) * (last - first));
    }
    return EaseValue(t.ease_, static_cast<float>(u));
}

void TweenManager::ApplyAt(Tween& t, int64_t loop, double leg) {
    if (!t.DrivesValue() || !t.TargetAlive()) return;
    const Tween::Detail& d = *t.detail_;
    double u = leg;
    // Reversed before easing, so an odd loop retraces the way there: leg 0.25 shows what leg 0.75
    // showed on the way out.
    if (t.loopType_ == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    float e = EaseOf(t, u);
    float v[4];
    if (d.access.index() == kQuatIndex) {
        Pack(Quat::Slerp(Unpack<Quat>(d.start), Unpack<Quat>(d.end), e), v);
    } else {
        // Incremental adds one whole change per finished loop: from 0 to 10, loop 2 at eased share
        // 0.5 gives 0 + 10 * 2.5 = 25. Rotations above ignore the loop number.
        float k = t.loopType_ == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        for (int i = 0; i < 4; ++i) v[i] = d.start[i] + (d.end[i] - d.start[i]) * (k + e);
    }
    Write(t, v);
}

void TweenManager::ApplyEnd(Tween& t) {
    if (!t.DrivesValue() || !t.TargetAlive()) return;
    const Tween::Detail& d = *t.detail_;
    int64_t n = t.loops_;
    if (n < 0) {
        // Endless: where the current loop ends.
        double local = std::max(0.0, t.position_ - t.delay_);
        // The current loop counts as the last: 5 s into loops of 2 s gives 2 + 1 = 3, so last is
        // 2.
        n = t.duration_ > 0 ? static_cast<int64_t>(std::floor(local / t.duration_)) + 1 : 1;
    }
    int64_t last = n - 1;
    // A Yoyo tween with an even number of loops finishes on a backward one and so ends at its
    // start value.
    float u = t.loopType_ == LoopType::Yoyo && (last & 1) ? 0.0f : 1.0f;
    // Eases end exactly at 0 or 1, so the stored end values are set as they are; a curve may
    // end elsewhere (one that returns to the start, say).
    float e = t.useCurve_ ? EaseOf(t, u) : u;
    float v[4];
    if (d.access.index() == kQuatIndex) {
        Quat q = e == 1   ? Unpack<Quat>(d.end)
                 : e == 0 ? Unpack<Quat>(d.start)
                          : Quat::Slerp(Unpack<Quat>(d.start), Unpack<Quat>(d.end), e);
        Pack(q, v);
    } else {
        float k = t.loopType_ == LoopType::Incremental ? static_cast<float>(last) : 0.0f;
        for (int i = 0; i < 4; ++i) {
            float change = d.end[i] - d.start[i];
            // Taken from the stored end, because start + (end - start) can be off by a rounding
            // error. Incremental from 1 to 4 over 3 loops has k 2 and ends at 4 + 3 * 2 = 10.
            if (e == 1)
                v[i] = k == 0 ? d.end[i] : d.end[i] + change * k;
            else if (e == 0)
                v[i] = k == 0 ? d.start[i] : d.start[i] + change * k;
            else
                v[i] = d.start[i] + change * (k + e);
        }
    }
    Write(t, v);
}

// Leaves out as it was when there is no value or no getter, so callers that need defined contents
// must fill it first.
void TweenManager::Read(Tween& t, float* out) {
    if (!t.detail_) return;
    std::visit(
        [&](auto& a) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                if (a.get) Pack(a.get(), out);
        },
        t.detail_->access);
}

void TweenManager::Write(Tween& t, const float* v) {
    if (!t.detail_) return;
    std::visit(
        [&](auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = std::decay_t<decltype(a.get())>;
                // T comes from the getter's return type and selects the Unpack that matches the
                // setter.
                if (a.set) a.set(Unpack<T>(v));
            }
        },
        t.detail_->access);
}

// Sequences. The timeline time of a loop is the eased share of the loop times its length;
// steps are visited in time order going forward and in reverse going back.
bool TweenManager::GotoSequence(engine::Sequence& s, double pos) {
    s.position_ = pos;
    double local = pos - s.delay_;
    if (local < -kEps) {
        if (s.started_ && s.nested_) {
            // An outer sequence has run back to before this one's start. With lineTime at -1,
            // callbacks at time 0 can fire again on the next way forward.
            RewindChildren(s);
            s.detail_->loop = 0;
            s.detail_->lineTime = -1;
        }
        return false;
    }
    if (local < 0) local = 0;
    if (!s.started_) {
        s.started_ = true;
        // Sorted once, at the start. A stable sort keeps steps at the same time in the order they
        // were added.
        std::stable_sort(s.detail_->steps.begin(), s.detail_->steps.end(),
                         [](const auto& a, const auto& b) { return a.at < b.at; });
        s.detail_->loop = 0;
        s.detail_->lineTime = -1;
        if (s.detail_->onStart) Call(s.detail_->onStart, "OnStart");
        if (!s.alive_) return false;
    }
    double length = s.duration_;
    double total = s.loops_ < 0 ? std::numeric_limits<double>::infinity() : length * s.loops_;
    bool done = local + kEps >= total;
    if (length <= 0) {
        // Nothing but callbacks at time 0: they fire once and the sequence is over.
        RenderLine(s, 0);
        return s.alive_;
    }
    int64_t target;
    double leg;
    if (done) {
        // Dividing would give one loop too many at the end: 6 s into 3 loops of 2 s is loop 3,
        // while the last one is 2.
        target = s.loops_ - 1;
        leg = 1;
    } else {
        target = static_cast<int64_t>(std::floor(local / length));
        leg = (local - static_cast<double>(target) * length) / length;
    }
    if (target < s.detail_->loop) {
        // Driven backwards across loops by an outer sequence: replay from the start.
        RewindChildren(s);
        s.detail_->loop = 0;
        s.detail_->lineTime = -1;
    }
    while (s.detail_->loop < target) {
        // A long frame may skip whole loops; each is played to its end so its callbacks still
        // fire. With a length of 1 and local 2.5, loops 0 and 1 are finished first, then loop 2 is
        // shown at half.
        RenderLoop(s, s.detail_->loop, 1);
        if (!s.alive_) return false;
        ++s.detail_->loop;
        // A Yoyo sequence goes back from where it stands, so nothing is reset. Incremental is
        // handled like Restart here: the children replay the same values.
        if (s.loopType_ != LoopType::Yoyo) {
            RewindChildren(s);
            s.detail_->lineTime = -1;
        }
    }
    RenderLoop(s, s.detail_->loop, leg);
    return done && s.alive_;
}

// The ease bends the sequence's whole timeline, not the single children, whose own eases apply on
// top.
void TweenManager::RenderLoop(engine::Sequence& s, int64_t loop, double leg) {
    double u = leg;
    if (s.loopType_ == LoopType::Yoyo && (loop & 1)) u = 1 - u;
    RenderLine(s, static_cast<double>(EaseOf(s, u)) * s.duration_);
}

void TweenManager::RenderLine(engine::Sequence& s, double to) {
    double from = s.detail_->lineTime;
    s.detail_->lineTime = to;
    bool forward = to >= from;
    size_t n = s.detail_->steps.size();
    for (size_t k = 0; k < n && s.alive_; ++k) {
        auto& step = s.detail_->steps[forward ? k : n - 1 - k];
        if (step.isCallback) {
            // The side being left is excluded and the side reached is included, so a callback
            // fires once per crossing. For one at 1: going 0.8 to 1 fires it, 1 to 1.2 does not;
            // going back, 1.2 to 1 fires it and 1 to 0.8 does not.
            bool passed =
                forward ? (from < step.at && step.at <= to) : (to <= step.at && step.at < from);
            if (passed && step.callback) Call(step.callback, "sequence callback");
            continue;
        }
        Tween& c = Slot(step.tween);
        if (!c.alive_) continue;
        double childPos = to - step.at;
        if (childPos < 0) {
            // The timeline has gone back to before this child, so it is returned to its start
            // once; at position 0 it is then left alone.
            if (c.started_ && c.position_ > 0) GotoChild(c, 0);
            continue;
        }
        // A child the timeline has passed is held at its end, so a jump over it in one frame still
        // sets its end value.
        childPos = std::min(childPos, c.TotalLength());
        // A finished child is not rendered again, so it makes no more writes to its target and no
        // more OnUpdate calls.
        if (c.started_ && childPos == c.position_) continue;
        GotoChild(c, childPos);
    }
}

void TweenManager::GotoChild(Tween& c, double pos) {
    // Only this child is passed over when its target is destroyed; the sequence plays on.
    if (c.hasTarget_ && !c.TargetAlive()) return;
    bool done = Goto(c, pos);
    if (!done) {
        // Moving the child back off its end re-arms OnComplete; while it rests there,
        // completeFired_ stops a second call.
        c.completeFired_ = false;
    } else if (!c.completeFired_) {
        c.completeFired_ = true;
        if (c.onComplete_) Call(c.onComplete_, "OnComplete");
    }
}

void TweenManager::RewindChildren(engine::Sequence& s) {
    // Latest first, so the earliest tween's start value is what remains.
    for (size_t k = s.detail_->steps.size(); k-- > 0;) {
        auto& step = s.detail_->steps[k];
        if (step.isCallback) continue;
        Tween& c = Slot(step.tween);
        if (c.alive_ && c.started_) GotoChild(c, 0);
    }
}

// If OnComplete kills the tween itself, OnKill has run by then and KillNow below returns at once,
// so it is not called twice.
void TweenManager::Finish(Tween& t) {
    t.completing_ = true;
    if (t.onComplete_) {
        auto fn = t.onComplete_;  // the callback may replace itself
        Call(fn, "OnComplete");
    }
    KillNow(t, true);
}

void TweenManager::KillNow(Tween& t, bool callOnKill) {
    if (!t.alive_) return;
    // Marked dead before the callbacks below, so a kill from inside OnKill ends at the test above.
    // The raised generation makes handles stale at once, skipping 0, which means an empty handle.
    t.alive_ = false;
    if (++t.generation_ == 0) t.generation_ = 1;
    if (t.isSequence_) {
        // Children go silently, without their own OnKill; a nested sequence takes its children
        // along in the same way.
        for (auto& step : t.detail_->steps)
            if (!step.isCallback) KillNow(Slot(step.tween), false);
    }
    if (callOnKill && t.detail_ && t.detail_->onKill) {
        auto fn = t.detail_->onKill;
        Call(fn, "OnKill");
    }
}

void TweenManager::Kill(Tween& t, bool complete) {
    if (!t.alive_) return;
    if (t.nested_) {
        Log::Warning("Tweens - a tween inside a sequence goes with its sequence");
        return;
    }
    if (complete)
        Complete(t);
    else
        KillNow(t, true);
}

void TweenManager::Complete(Tween& t) {
    if (!t.alive_ || t.completing_) return;
    if (t.nested_) {
        Log::Warning("Tweens - a tween inside a sequence goes with its sequence");
        return;
    }
    if (!t.TargetAlive()) {
        KillNow(t, false);
        return;
    }
    t.completing_ = true;  // an OnUpdate below may ask to complete again
    if (t.isSequence_) {
        auto& s = *SlotPtr(t.index_);
        if (s.loops_ >= 0) {
            // Plays whatever is left of the loops, callbacks included. With a delay of 1 and 3
            // loops of 2 s it goes to 7.
            GotoSequence(s, s.TotalLength());
        } else {
            // No total to go to, so it is brought at least past its delay, which starts it and
            // sorts its steps; then the current loop is played to its end.
            GotoSequence(s, std::max(s.position_, static_cast<double>(s.delay_)));
            if (s.alive_) RenderLoop(s, s.detail_->loop, 1);
        }
    } else {
        if (!t.started_) {
            // Completing during the delay counts as being at its end, so the start value is read
            // and OnStart called before the end value is set.
            t.position_ = t.delay_;
            if (!Startup(t)) return;
        }
        ApplyEnd(t);
        CallOnUpdate(t);
    }
    // A callback above may already have killed the tween, in which case nothing more is called.
    if (t.alive_) Finish(t);
}

void TweenManager::Restart(Tween& t) {
    if (!t.alive_ || t.nested_) return;
    if (t.isSequence_) {
        auto& s = *SlotPtr(t.index_);
        if (s.started_) RewindChildren(s);
        s.detail_->loop = 0;
        s.detail_->lineTime = -1;
    } else if (t.started_) {
        // started_ stays set, so the replay reuses the stored start and end values and does not
        // call OnStart again.
        ApplyAt(t, 0, 0);
    }
    t.position_ = 0;
    t.playing_ = true;
}

int TweenManager::KillTarget(const Lifeline* key, bool complete) {
    if (!key) return 0;
    auto it = byTarget_.find(key);
    if (it == byTarget_.end()) return 0;
    // Slots are freed only by Compact, which never runs inside this call, so the list only
    // grows meanwhile (tweens made by callbacks come after `last` and wait for the next call).
    const TargetSlots list = it->second;
    int count = 0;
    // Killed slots keep their links until Compact, so stepping on from one just killed works. The
    // walk stops at the copied last, not at the end of a list that may have grown.
    for (uint32_t i = list.first;; i = Slot(i).nextOfTarget_) {
        Tween& t = Slot(i);
        if (t.alive_ && !t.nested_) {
            ++count;
            Kill(t, complete);
        }
        if (i == list.last) break;
    }
    return count;
}

// Looks by target if a key is given, otherwise by id; with neither it finds nothing. fn may make
// or kill tweens.
int TweenManager::ForEachMatching(const Lifeline* key, const std::string* id,
                                  const std::function<void(Tween&)>& fn) {
    int count = 0;
    if (key) {
        auto it = byTarget_.find(key);
        if (it == byTarget_.end()) return 0;
        const TargetSlots list = it->second;
        for (uint32_t i = list.first;; i = Slot(i).nextOfTarget_) {
            Tween& t = Slot(i);
            if (t.alive_ && !t.nested_) {
                ++count;
                fn(t);
            }
            if (i == list.last) break;
        }
        return count;
    }
    if (!id) return 0;
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = Slot(active_[i]);
        if (!t.alive_ || t.nested_ || t.id() != *id) continue;
        ++count;
        fn(t);
    }
    return count;
}

int TweenManager::KillId(const std::string& id, bool complete) {
    int count = 0;
    // The size is taken once, so tweens made by callbacks are not reached. Indexes are used
    // because an append may move the contents of active_.
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = Slot(active_[i]);
        if (t.alive_ && !t.nested_ && t.id() == id) {
            ++count;
            Kill(t, complete);
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = Slot(active_[i]);
        // Children are not counted; they go with their sequence.
        if (t.alive_ && !t.nested_) {
            ++count;
            Kill(t, complete);
        }
    }
    return count;
}

bool TweenManager::IsTweening(const Lifeline* key) const {
    if (!key || !key->object) return false;
    auto it = byTarget_.find(key);
    if (it == byTarget_.end()) return false;
    // Being listed is not enough: dead slots stay in the list until Compact, and nested ones do
    // not count. No callback runs here, so the list can be followed to its end.
    for (uint32_t idx = it->second.first; idx != kNoSlot; idx = SlotPtr(idx)->nextOfTarget_) {
        const Tween& t = *SlotPtr(idx);
        if (t.alive_ && !t.nested_) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t idx : active_) {
        const Tween& t = *SlotPtr(idx);
        // Tweens whose target is destroyed stay alive until Update drops them, so they are left
        // out here.
        if (t.alive_ && !t.nested_ && t.TargetAlive()) ++count;
    }
    return count;
}

void TweenManager::CallOnUpdate(Tween& t) {
    if (t.detail_ && t.detail_->onUpdate) Call(t.detail_->onUpdate, "OnUpdate");
}

void TweenManager::Call(const std::function<void()>& fn, const char* what) {
    // An exception that got out would end Update before walking_ is lowered, and Compact would no
    // longer run. It is logged instead, and the tween goes on as if the callback had returned.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Tweens - ", what, " threw: ", e.what());
    } catch (...) {
        Log::Error("Tweens - ", what, " threw");
    }
}

}  // namespace engine
