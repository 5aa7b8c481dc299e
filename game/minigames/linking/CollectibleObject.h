#pragma once
// A collectible piece that falls with the dots (a donut, a cake, a cupcake), with a pulse of its
// own while it hints.
#include "game/minigames/linking/DefaultBall.h"

class CollectibleObject : public DefaultBall {
public:
    static constexpr float kScaleFactor = 0.72f;

    // The colour is not used: the piece shows its own picture.
    void Init(int id, const engine::ui::Sprite& sprite, engine::Color color) override;
    void turnOn() override;
    void turnOff() override;
    void PrintMe() override;

private:
    engine::TweenHandle pulse_;
};
