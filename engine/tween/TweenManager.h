#pragma once
#include <functional>
// The tweens of one engine: a flat pool of slots (stable addresses, reused after the frame a
// tween ends in) walked once per frame from the engine's Animate hook. Made on first use and
// dropped with the engine. Internal to the tween layer: game code goes through Tweens.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

class TweenManager {
public:
    // The current engine's manager, made (and hooked into the frame) on first use.
    static TweenManager& Get();
    // The current engine's manager if one was made, else nullptr.
    static TweenManager* Existing();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    template <class T>
    Tween& MakeValue(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end,
                     float duration) {
        Tween& t = Alloc(std::move(target));
        Tween::Detail& d = t.detail();
        d.access = Tween::Accessor<T>{std::move(get), std::move(set)};
        Pack(end, d.given);
        t.duration_ = duration > 0 ? duration : 0;
        return t;
    }
    Tween& MakeDelayedCall(TweenTarget owner, float seconds, std::function<void()> fn);
    engine::Sequence& MakeSequence();

    Tween* Find(TweenHandle h);
    void Update();

    // Operations behind Tween's and Tweens' calls.
    void Kill(Tween& t, bool complete);
    void Complete(Tween& t);
    void Restart(Tween& t);
    // Sets a From tween's target to its from value (reading the value to return to first).
    void ApplyFromValue(Tween& t, bool readCurrent);
    int KillTarget(const Lifeline* key, bool complete);
    int KillId(const std::string& id, bool complete);
    int KillAll(bool complete);
    // Runs fn on every live top-level tween of a target (key) or with an id; returns how many.
    int ForEachMatching(const Lifeline* key, const std::string* id,
                        const std::function<void(Tween&)>& fn);
    bool IsTweening(const Lifeline* key) const;
    int ActiveCount() const;

    Tween& Slot(uint32_t index) { return *SlotPtr(index); }
    engine::Sequence* SlotPtr(uint32_t index) { return &chunks_[index / kChunk][index % kChunk]; }
    const engine::Sequence* SlotPtr(uint32_t index) const {
        return &chunks_[index / kChunk][index % kChunk];
    }

    static void Pack(float v, float* o) { o[0] = v; }
    static void Pack(Vec2 v, float* o) {
        o[0] = v.x;
        o[1] = v.y;
    }
    static void Pack(Vec3 v, float* o) {
        o[0] = v.x;
        o[1] = v.y;
        o[2] = v.z;
    }
    static void Pack(Color v, float* o) {
        o[0] = v.r;
        o[1] = v.g;
        o[2] = v.b;
        o[3] = v.a;
    }
    static void Pack(Quat v, float* o) {
        o[0] = v.x;
        o[1] = v.y;
        o[2] = v.z;
        o[3] = v.w;
    }

private:
    static constexpr uint32_t kChunk = 128;
    explicit TweenManager(Engine* engine);

    Tween& Alloc(TweenTarget target);
    void Compact();
    void ResetSlot(engine::Sequence& s);
    void Unindex(uint32_t index);

    // Moves a tween or sequence to pos (seconds, delay included); true once it reached its end.
    bool Goto(Tween& t, double pos);
    bool GotoTween(Tween& t, double pos);
    bool GotoSequence(engine::Sequence& s, double pos);
    void GotoChild(Tween& child, double pos);
    void RenderLoop(engine::Sequence& s, int64_t loop, double leg);
    void RenderLine(engine::Sequence& s, double to);
    void RewindChildren(engine::Sequence& s);
    bool Startup(Tween& t);
    void ApplyAt(Tween& t, int64_t loop, double leg);
    void ApplyEnd(Tween& t);
    float EaseOf(const Tween& t, double u) const;
    void Read(Tween& t, float* out);
    void Write(Tween& t, const float* v);
    void StartAndEnd(const Tween& t, const float* current, float* start, float* end) const;
    void Finish(Tween& t);
    void KillNow(Tween& t, bool callOnKill);
    void CallOnUpdate(Tween& t);
    void Call(const std::function<void()>& fn, const char* what);

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<std::unique_ptr<engine::Sequence[]>> chunks_;
    uint32_t count_ = 0;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    // Each target's first and last slot; its slots are linked through the tweens in the order
    // they were made, so killing or asking by target does not walk every tween, and a tween
    // made for a target costs no list of its own. An entry keeps its target's lifeline alive
    // (the slots hold it) until its last slot is freed.
    static constexpr uint32_t kNoSlot = ~0u;
    struct TargetSlots {
        uint32_t first = kNoSlot;
        uint32_t last = kNoSlot;
    };
    std::unordered_map<const Lifeline*, TargetSlots> byTarget_;
    int walking_ = 0;
};

}  // namespace engine
