#pragma once
// A dot of the linking board: its picture, its colour id and cell, the flags the board reads,
// and its looks: idle, chained (ring shown, picture pulsing) and hinting (whole dot pulsing).
// Dots are reused through the pool: Init resets a reused dot completely.
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/minigames/linking/LevelData.h"

class DefaultBall : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> m_Avatar;
    engine::Ref<engine::ui::Image> m_AvatarShadow;
    engine::Ref<engine::ui::Image> m_Border;
    engine::Ref<engine::ui::Image> tileShadow;
    engine::Color color = engine::Color::White();
    int id = 0;
    int x = 0;
    int y = 0;
    engine::Ref<engine::GameObject> collectObject;
    bool isAffectedByGravity = true;
    bool isAffectedByBomb = true;
    bool isAffectedByRocket = true;
    bool isAffectedByBooster = true;
    bool isTurnOnHint = true;
    bool isClickable = true;
    bool isConnected = true;
    bool isAttachedByCollectObj = true;
    float scaleFactor = 0.9f;
    PellarinMatch3Kit::TileType tileType = PellarinMatch3Kit::TileType::Color;
    engine::TweenHandle sequence;
    engine::TweenHandle SequenceHint;

    virtual void Init(int id, const engine::ui::Sprite& sprite, engine::Color color);
    // The dot joins the chain: ring in, tile shade out, picture pulsing.
    virtual void turnOn();
    // The dot leaves the chain.
    virtual void turnOff();
    virtual void PlayTouchingEffect() {}
    virtual void PrintMe();
    // A dot copied from a scene template points at its own pictures.
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(m_Avatar);
        copies.Remap(m_AvatarShadow);
        copies.Remap(m_Border);
        copies.Remap(tileShadow);
        copies.Remap(collectObject);
    }

    void turnOnHint();
    void turnOffHint();
    // Ring and shade back to idle at once.
    void turnOffBorder();

    void SetSprite(const engine::ui::Sprite& sprite);
    engine::ui::Sprite GetSprite() const;
    void SetID(int value) { id = value; }
    void SetPosition(int xPos, int yPos) {
        x = xPos;
        y = yPos;
    }

    // Two dots are the same dot when they stand on the same cell.
    bool operator==(const DefaultBall& o) const { return x == o.x && y == o.y; }
    size_t Hash() const { return static_cast<size_t>(x) * 31u + static_cast<size_t>(y); }
    std::string ToString() const;

    // The idle look of the shade on the tile under the dot.
    static constexpr float kTileShadeAlpha = 0.75f;
};
