#pragma once
// The game's skin of the weekly +N badge, and the dark layer over the home button that it
// plays. The reward sequence writes the sprite, then the count, then the count times the
// collect bonus: the second write after a sprite change is the one shown in the highlight.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"

class Yorp_WC_MainButton_Blacklayer : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _blackLayer;

    // The one live layer, none without.
    static Yorp_WC_MainButton_Blacklayer* instance();

    void Awake() override;
    void OnDestroy() override;
    // Shown and faded in to its colour, held, then faded out; it stays shown, transparent.
    void PlayAnim(float fadeinDuration, float delay, float fadeoutDuration);

private:
    engine::Color _color;
    engine::TweenHandle _fade;
};

class Yorp_WC_ObjectIcon : public QVXGameEvent::WeeklyChallenge::ObjectIcon {
public:
    static constexpr float kLayerFadeIn = 0.2f;
    static constexpr float kLayerHold = 1.6f;
    static constexpr float kLayerFadeOut = 0.8f;

    engine::Color _highlightColor{0, 1, 0, 1};

    void Awake() override;
    void ChangeObjectCountTo(int32_t count) override;
    void ChangeSprite(const engine::Sprite* sprite) override;

private:
    // The count text's own colour, read once it is there (a template sets the text after
    // creating the component).
    void ReadNormalColor();

    engine::Color _normalColor{1, 1, 1, 1};
    bool _normalRead = false;
    int32_t _count = 0;
};
