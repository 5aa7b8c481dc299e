#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline and played as one tween
// (same options: delay, clock, loops, ease over the whole, callbacks). Made by
// Tweens::Sequence():
//
//   auto& s = Tweens::Sequence();
//   s.Append(Tweens::ScaleTo(t, 1.2f, 0.1f)).Append(Tweens::ScaleTo(t, 1.0f, 0.1f));
//   s.AppendInterval(0.5f).AppendCallback([] { ... });
//   TweenHandle h = s.Loops(-1);
//
// Build it in the frame it is made: steps added after it has started are refused. A tween
// added is driven only by the sequence and goes with it; one that has already started, is
// already in a sequence or has endless loops (which count as one) is refused with a log line.
// Callbacks fire when the timeline passes their time (also backwards in a yoyo loop). The
// whole-timeline ease defaults to Linear. Incremental loops restart.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    // At the end of the timeline.
    Sequence& Append(TweenHandle tween);
    // At the start of the last thing appended, joined or inserted.
    Sequence& Join(TweenHandle tween);
    Sequence& Insert(float atTime, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    // The timeline's length (one loop).
    float TimelineLength() const { return duration_; }

private:
    friend class TweenManager;
    Sequence() = default;

    bool CanAdd(const char* what) const;
    bool Place(double at, TweenHandle h);
};

}  // namespace engine
