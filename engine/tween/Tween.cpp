/*
 * Configures tweens through chained calls and leaves the work of moving and ending them to the
 * TweenManager that owns their slots. A TweenHandle keeps just a slot index and a generation and
 * looks the live tween up again on each call, so a stale one does nothing. Options are stored in
 * the tween, the rarer ones in a Detail made when first needed. Calls that go through mgr_ test
 * alive_ first, since mgr_ is null in a freed slot.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle::TweenHandle(const Tween& t) : index(t.index_), generation(t.generation_) {}

Tween* TweenHandle::Get() const {
    if (generation == 0) return nullptr;
    // Existing() makes no manager, so asking an old handle creates nothing.
    TweenManager* m = TweenManager::Existing();
    return m ? m->Find(*this) : nullptr;
}
bool TweenHandle::IsActive() const { return Get() != nullptr; }
bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t && t->IsPlaying();
}
void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) t->Kill(complete);
}
void TweenHandle::Complete() const {
    if (Tween* t = Get()) t->Complete();
}
void TweenHandle::Pause() const {
    if (Tween* t = Get()) t->Pause();
}
void TweenHandle::Play() const {
    if (Tween* t = Get()) t->Play();
}
void TweenHandle::Restart() const {
    if (Tween* t = Get()) t->Restart();
}

Tween& Tween::Ease(engine::Ease ease) {
    ease_ = ease;
    useCurve_ = false;
    return *this;
}

Tween& Tween::Ease(const AnimationCurve& curve) {
    if (curve.empty()) return *this;
    detail().curve = curve;
    useCurve_ = true;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // position_ counts the delay too, so a change after the start would shift the value being
    // played. A nested tween's length has already set its place in the sequence.
    if (alive_ && !started_ && !nested_) delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::Clock(TweenClock clock) {
    clock_ = clock;
    return *this;
}

Tween& Tween::TimeScale(float scale) {
    timeScale_ = scale > 0 ? scale : 0;
    return *this;
}

Tween& Tween::Loops(int n, LoopType type) {
    if (!alive_ || nested_) return *this;
    loops_ = n < 0 ? -1 : (n == 0 ? 1 : n);
    loopType_ = type;
    return *this;
}

Tween& Tween::Id(std::string id) {
    detail().id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    detail().onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    detail().onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    detail().onKill = std::move(fn);
    return *this;
}

Tween& Tween::From() {
    // A second From() would read the value already jumped to as the one to return to. A delayed
    // call drives no value, so it is left alone.
    if (!alive_ || started_ || isFrom_ || !DrivesValue()) return *this;
    isFrom_ = true;
    mgr_->ApplyFromValue(*this, true);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!alive_ || started_) return *this;
    relative_ = relative;
    // A From tween already jumped to its from value; that value depends on this flag.
    if (isFrom_) mgr_->ApplyFromValue(*this, false);
    return *this;
}

Tween& Tween::Pause() {
    if (alive_ && !nested_) playing_ = false;
    return *this;
}

Tween& Tween::Play() {
    if (alive_ && !nested_) playing_ = true;
    return *this;
}

Tween& Tween::Restart() {
    if (alive_ && !nested_) mgr_->Restart(*this);
    return *this;
}

void Tween::Kill(bool complete) {
    if (alive_) mgr_->Kill(*this, complete);
}

void Tween::Complete() {
    if (alive_) mgr_->Complete(*this);
}

const std::string& Tween::id() const {
    static const std::string none;
    return detail_ ? detail_->id : none;
}

// A delay of 0.5 s and 3 loops of 2 s give 6.5.
double Tween::TotalLength() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + static_cast<double>(duration_) * loops_;
}

float Tween::Elapsed(bool includeLoops) const {
    double local = position_ - delay_;
    if (local <= 0) return 0;
    if (loops_ >= 0) local = std::min(local, static_cast<double>(duration_) * loops_);
    if (!includeLoops && duration_ > 0) {
        // With a 1 s delay and 2 s loops, position 4.5 is local 3.5 and reads 1.5; position 5 is
        // local 4, remainder 0, and reads 2.
        double in = std::fmod(local, static_cast<double>(duration_));
        // The very end of a loop reads as its full length, not as 0.
        if (in == 0 && local > 0) in = duration_;
        local = in;
    }
    return static_cast<float>(local);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

}  // namespace engine
