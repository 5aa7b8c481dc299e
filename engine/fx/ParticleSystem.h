#pragma once
// A particle effect, headless: it keeps the effect's timing honestly (when it emits, when its
// last particles die) but makes no particles; a front end may draw a marker while it is alive.
//
// On game time times main.simulationSpeed, in its Update, from the frame after Play. After Play
// it waits main.startDelay, then emits for main.duration (without end when main.loop); each
// particle lives main.startLifetime. So a non-looping effect is alive for startDelay + duration +
// startLifetime, and Stop leaves the particles already out to live their time. At time scale 0
// nothing advances. Play, Stop, Clear and IsAlive act on the active child effects too unless told
// not to.
// Enabling its object plays it when main.playOnAwake is set; disabling stops and clears it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 5;
        float simulationSpeed = 1;
    } main;

    // The pictures a texture-sheet effect cycles through; headless they are only kept.
    struct TextureSheetAnimationModule {
        std::vector<ui::Sprite> sprites;
        int spriteCount() const { return static_cast<int>(sprites.size()); }
        ui::Sprite GetSprite(int index) const {
            return index >= 0 && index < spriteCount() ? sprites[static_cast<size_t>(index)]
                                                       : ui::Sprite{};
        }
        // Replaces the sprite at index, adding empty slots up to it when the sheet is shorter;
        // a negative index changes nothing.
        void SetSprite(int index, const ui::Sprite& sprite) {
            if (index < 0) return;
            if (index >= spriteCount()) sprites.resize(static_cast<size_t>(index) + 1);
            sprites[static_cast<size_t>(index)] = sprite;
        }
    } textureSheetAnimation;

    // The colour the particles' trails take over their lifetime.
    struct TrailModule {
        Color colorOverLifetime = Color::White();
    } trails;

    // Emitting, or waiting for its start delay.
    bool isPlaying() const { return emitting_; }
    // Seconds into the current emission cycle (0 to duration).
    float time() const;

    // Starts emitting (from the beginning when not playing; no change while playing).
    void Play(bool withChildren = true);
    // Stops emitting; live particles die in their own time.
    void Stop(bool withChildren = true);
    // Removes every live particle; a playing effect goes on emitting.
    void Clear(bool withChildren = true);
    // Emitting or with live particles.
    bool IsAlive(bool withChildren = true) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F f);

    bool emitting_ = false;
    bool particles_ = false;  // some emitted particle may still be alive
    double elapsed_ = 0;      // simulated seconds since Play
    double emitEnd_ = 0;      // simulated time the last particle was emitted
    int64_t playFrame_ = -1;
};

}  // namespace engine
