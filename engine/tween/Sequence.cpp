/*
 * Builds the timeline that a sequence plays: each accepted tween, interval or callback becomes a
 * step or a stretch of length. Two marks steer the building: duration_ is the end, where appended
 * things go, and lastAt is the start of the latest one, where Join puts its tween. A refused
 * addition changes neither, and the call still returns the sequence, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

bool Sequence::CanAdd(const char* what) const {
    if (!alive_ || !isSequence_) return false;
    if (started_ || nested_) {
        Log::Warning("Tweens - ", what, " refused: the sequence has started or is nested");
        return false;
    }
    return true;
}

// On success the tween is marked nested with this sequence as its parent, and the step refers to
// it by index.
bool Sequence::Place(double at, TweenHandle h) {
    Tween* t = h.Get();
    if (!t) {
        Log::Warning("Tweens - sequence: the tween to add is gone");
        return false;
    }
    if (t == this || t->nested_ || t->started_ || t->position_ > 0) {
        Log::Warning("Tweens - sequence: refused a tween that already runs or is nested");
        return false;
    }
    if (t->loops_ < 0) {
        // The tween is still added, with a finite loop count set before TotalLength() is used.
        Log::Warning("Tweens - sequence: endless loops inside a sequence count as one");
        t->loops_ = 1;
    }
    t->nested_ = true;
    t->parent_ = index_;
    detail().steps.push_back(SequenceStep{at, t->index_, false, {}});
    // The larger end wins: a 0.1 s tween placed at 0.2 leaves a 0.5 s timeline at 0.5.
    duration_ = static_cast<float>(std::max<double>(duration_, at + t->TotalLength()));
    detail().lastAt = at;
    return true;
}

Sequence& Sequence::Append(TweenHandle tween) {
    if (CanAdd("Append")) Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    if (CanAdd("Join")) Place(detail().lastAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenHandle tween) {
    if (CanAdd("Insert")) Place(std::max(0.0f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd("AppendInterval")) return *this;
    // A Join after the interval starts with the gap, not after it: from length 1, an interval of
    // 0.5 makes the length 1.5 and joins at 1.
    detail().lastAt = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!CanAdd("AppendCallback")) return *this;
    detail().lastAt = duration_;
    detail().steps.push_back(SequenceStep{duration_, 0, true, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (!CanAdd("InsertCallback")) return *this;
    double at = std::max(0.0f, atTime);
    detail().lastAt = at;
    detail().steps.push_back(SequenceStep{at, 0, true, std::move(fn)});
    // A callback has no length, but one placed past the end stretches the timeline to its time.
    duration_ = static_cast<float>(std::max<double>(duration_, at));
    return *this;
}

}  // namespace engine
