#pragma once
// The tracks of a 2D skeleton: each track plays one animation at a time, with more queued after
// it. Events, as std::function callbacks on each TrackEntry and on the state (the entry's first):
//   Start     when an entry becomes current (inside SetAnimation, or when a queued one follows)
//   Complete  each time a looping entry ends a loop, once when a non-looping one reaches its end
//             (it then holds its last pose and stays current)
//   End       when a current entry is replaced or its track cleared; before the next one's Start
// Queued entries dropped by SetAnimation or ClearTrack never started and get no events.
// Callbacks may set, add or clear animations. They receive the entry; capture no shared_ptr to
// it inside its own callbacks (that would keep it alive for ever).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry&)>;
    Callback Start, End, Complete;

    bool loop = false;
    float timeScale = 1;

    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_.name; }
    float duration() const { return animation_.duration; }
    // Seconds played since it became current (past the end for a held or looping entry).
    float trackTime() const { return static_cast<float>(trackTime_); }
    // For a queued entry: the previous entry's track time at which this one starts.
    float delay() const { return static_cast<float>(delay_); }

private:
    friend class AnimationState;
    SkeletonData::Animation animation_;
    int track_ = 0;
    double trackTime_ = 0;
    double delay_ = 0;
    double hold_ = 0;  // an entry added to an empty track waits this long before it plays
    bool completed_ = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr)
        : data_(std::move(data)) {}

    void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Plays the animation on the track now, ending the current entry and dropping the queued
    // ones. An unknown name (or a negative track) logs and returns null, changing nothing.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues the animation after the track's last entry: a delay above 0 starts it that many
    // seconds after that entry starts; 0 or less, when that entry ends (a looping one: at the end
    // of its current loop) plus the delay. On an empty track it plays now, after the delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop,
                                             float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Advances every track by delta x timeScale x the entry's timeScale.
    void Update(float delta);

    float timeScale = 1;
    TrackEntry::Callback Start, End, Complete;
    std::string owner;  // named in log lines

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void Advance(int track, std::shared_ptr<TrackEntry> entry, double delta);
    void Fire(TrackEntry::Callback TrackEntry::*which, TrackEntry::Callback AnimationState::*mine,
              const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
};

}  // namespace engine
