/*
 * Sets up a collectible as a clickable piece that falls, and runs its hint pulse. turnOn keeps the
 * endless tween in pulse_ so that turnOff can end it.
 */
#include "game/minigames/linking/CollectibleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void CollectibleObject::Init(int id_, const engine::ui::Sprite& sprite, engine::Color) {
    id = id_;
    SetSprite(sprite);
    isAffectedByGravity = true;
    isClickable = true;
    scaleFactor = kScaleFactor;
    tileType = PellarinMatch3Kit::TileType::Collectible;
    engine::Log::Info("CollectibleObject - init ", id);
}

void CollectibleObject::turnOn() {
    // Without this a second turnOn would leave the earlier loop running with no handle to stop it.
    pulse_.Kill(false);
    auto* avatar = m_Avatar.get();
    if (!avatar) return;
    auto& s = engine::Tweens::Sequence();
    s.Append(engine::Tweens::ScaleTo(avatar->transform(), 1.1f, 0.1f))
        .Append(engine::Tweens::ScaleTo(avatar->transform(), 1.0f, 0.1f));
    // Loops without end between 1.0 and 1.1 until killed.
    pulse_ = s.Loops(-1);
}

void CollectibleObject::turnOff() {
    pulse_.Pause();
    pulse_.Kill(false);
    // The pulse may stop at any size up to 1.1, so the avatar is eased back to 1.
    if (auto* avatar = m_Avatar.get()) engine::Tweens::ScaleTo(avatar->transform(), 1.0f, 0.1f);
    engine::Log::Info("CollectibleObject - off ", id);
}

void CollectibleObject::PrintMe() { engine::Log::Info("CollectibleObject - ", id); }
