/*
 * Plays named animations on numbered tracks and reports their progress through callbacks. Setting
 * or adding an animation builds an entry, which becomes current at once or waits in the track's
 * queue; Update then moves each current entry forward and hands over to the queue when its time
 * comes. Callbacks run in the middle of this work and may change the tracks, so the code finishes
 * its own changes before firing, then looks the track up again by index and compares entries.
 */
#include "engine/fx/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name,
                                                      bool loop) {
    const SkeletonData::Animation* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim || track < 0) {
        Log::Warning("SkeletonAnimation - ", owner, ": ",
                     track < 0 ? "bad track for animation " : "animation not found: ", name);
        return nullptr;
    }
    // Grows only once the name is known to be good, so a failed call leaves the tracks alone.
    // Growing may move the elements, so a Track reference must not be held across this call.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    auto e = std::make_shared<TrackEntry>();
    // The entry keeps its own copy, so a later SetData doesn't affect what is already playing or
    // queued.
    e->animation_ = *anim;
    e->track_ = track;
    e->loop = loop;
    return e;
}

void AnimationState::Fire(TrackEntry::Callback TrackEntry::*which,
                          TrackEntry::Callback AnimationState::*mine,
                          const std::shared_ptr<TrackEntry>& entry) {
    auto keep = entry;  // a callback may drop the last other reference
    // Calls a copy of the function, so a callback may reassign or clear its own slot while it
    // runs.
    if (auto fn = (*keep).*which) fn(*keep);
    if (auto fn = this->*mine) fn(*keep);
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    auto old = std::move(tracks_[track].current);
    // The new entry is in place before End fires, so an End callback that asks for the current
    // entry sees the new one.
    tracks_[track].current = entry;
    if (old) Fire(&TrackEntry::End, &AnimationState::End, old);
    // An End callback may already have put something else on the track.
    if (tracks_[track].current == entry) Fire(&TrackEntry::Start, &AnimationState::Start, entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name,
                                                         bool loop) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    // Cleared before SetCurrent, so that whatever the End and Start callbacks queue is kept.
    tracks_[track].queue.clear();
    SetCurrent(track, e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name,
                                                         bool loop, float delay) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    Track& t = tracks_[track];
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        e->hold_ = std::max(0.0f, delay);
        // Start fires here, before the hold has run out; only the track time waits.
        SetCurrent(track, e);
        return e;
    }
    double d = delay;
    // Turns a delay relative to the end of the last entry into a track time of that entry. Looping
    // with length 2, at time 5 and delay -0.5: 2 * (1 + 2) - 0.5 = 5.5. A non-looping entry
    // already past its end counts from its present time instead.
    if (d <= 0) {
        const double length = last->animation_.duration;
        if (length <= 0)
            d += last->trackTime_;
        else if (last->loop)
            d += length * (1 + std::floor(last->trackTime_ / length));
        else
            d += std::max(length, last->trackTime_);
    }
    e->delay_ = std::max(0.0, d);
    t.queue.push_back(e);
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[track].queue.clear();
    auto old = std::move(tracks_[track].current);
    tracks_[track].current = nullptr;
    // Fired last, on a track that is already empty, so an animation set by the End callback stays.
    if (old) Fire(&TrackEntry::End, &AnimationState::End, old);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].current;
}

void AnimationState::Update(float delta) {
    const double d = double(delta) * timeScale;
    const size_t n = tracks_.size();  // tracks a callback adds start next update
    for (size_t i = 0; i < n; ++i)
        if (auto e = tracks_[i].current) Advance(static_cast<int>(i), e, d * e->timeScale);
}

// Each pass plays one entry; time left over when it hands over goes to the next, so one long
// update can run through several queued entries.
void AnimationState::Advance(int track, std::shared_ptr<TrackEntry> e, double delta) {
    for (;;) {
        if (e->hold_ > 0) {
            e->hold_ -= delta;
            if (e->hold_ > 0) return;
            // Time beyond the hold is played: hold 0.1 and delta 0.25 leave 0.15.
            delta = -e->hold_;
            e->hold_ = 0;
        }
        const double last = e->trackTime_;
        e->trackTime_ += delta;
        const double length = e->animation_.duration;
        long completes = 0;
        if (!e->loop) {
            if (!e->completed_ && e->trackTime_ >= length) {
                e->completed_ = true;
                completes = 1;
            }
        } else if (length <= 0) {
            // A looping entry without length has no loop ends to count, so it completes once per
            // step that moves time forward.
            completes = e->trackTime_ > last ? 1 : 0;
        } else {
            // Counts the loop ends crossed in this step: with length 2, going from 1.5 to 6.1
            // gives 3 - 0 = 3 completions.
            completes =
                static_cast<long>(std::floor(e->trackTime_ / length) - std::floor(last / length));
        }
        for (long k = 0; k < completes; ++k) {
            Fire(&TrackEntry::Complete, &AnimationState::Complete, e);
            // The callback replaced or cleared this entry, so its remaining completions and time
            // are dropped.
            if (tracks_[track].current != e) return;
        }
        auto& queue = tracks_[track].queue;
        if (queue.empty() || e->trackTime_ < queue.front()->delay_) return;
        auto next = queue.front();
        queue.pop_front();
        const double over = e->trackTime_ - next->delay_;
        SetCurrent(track, next);
        if (tracks_[track].current != next) return;
        e = next;
        delta = over;
    }
}

}  // namespace engine
