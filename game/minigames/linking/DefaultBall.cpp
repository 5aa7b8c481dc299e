#include "game/minigames/linking/DefaultBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFade.h"

namespace {
void SetAlpha(engine::ui::Image* image, float a) {
    if (image) image->color.a = a;
}
}  // namespace

void DefaultBall::Init(int id_, const engine::ui::Sprite& sprite, engine::Color color_) {
    SetSprite(sprite);
    id = id_;
    color = color_;
    // A reused dot may still pulse from its last chain: end it where it rests.
    sequence.Kill(true);
    if (auto* border = m_Border.get()) border->color = {color.r, color.g, color.b, 0};
    SetAlpha(tileShadow.get(), kTileShadeAlpha);
    isAffectedByGravity = isAffectedByBomb = isAffectedByRocket = isAffectedByBooster = true;
    isTurnOnHint = isClickable = isConnected = isAttachedByCollectObj = true;
    scaleFactor = 0.9f;
    if (auto* avatar = m_Avatar.get()) avatar->transform().SetLocalScale({1, 1, 1});
    tileType = PellarinMatch3Kit::TileType::Color;
    engine::Log::Info("DefaultBall - init ", id, " at ", ToString());
}

void DefaultBall::turnOn() {
    sequence.Kill(false);
    if (auto* border = m_Border.get()) engine::ui::Fade(*border, 1, 0.1f);
    if (auto* shade = tileShadow.get()) engine::ui::Fade(*shade, 0, 0.1f);
    auto* avatar = m_Avatar.get();
    if (!avatar) return;
    auto& pulse = engine::Tweens::Sequence();
    pulse.Append(engine::Tweens::ScaleTo(avatar->transform(), 1.05f, 0.1f))
        .Append(engine::Tweens::ScaleTo(avatar->transform(), 1.0f, 0.1f));
    sequence = pulse.Loops(-1);
}

void DefaultBall::turnOff() {
    sequence.Pause();
    sequence.Kill(false);
    auto& back = engine::Tweens::Sequence();
    if (auto* avatar = m_Avatar.get())
        back.Append(engine::Tweens::ScaleTo(avatar->transform(), 1.0f, 0.1f));
    if (auto* border = m_Border.get()) back.Append(engine::ui::Fade(*border, 0, 0.01f));
    if (auto* shade = tileShadow.get())
        back.Append(engine::ui::Fade(*shade, kTileShadeAlpha, 0.01f));
}

void DefaultBall::PrintMe() { engine::Log::Info("DefaultBall - ", id, " ", ToString()); }

void DefaultBall::turnOnHint() {
    SequenceHint.Kill(false);
    auto& t = transform();
    auto& pulse = engine::Tweens::Sequence();
    pulse.Append(engine::Tweens::ScaleTo(t, scaleFactor * 1.1f, 0.7f).Ease(engine::Ease::OutSine))
        .Append(engine::Tweens::ScaleTo(t, scaleFactor, 0.7f).Ease(engine::Ease::InSine));
    SequenceHint = pulse.Loops(-1);
}

void DefaultBall::turnOffHint() {
    SequenceHint.Pause();
    SequenceHint.Kill(false);
    engine::Tweens::ScaleTo(transform(), scaleFactor, 0.1f);
}

void DefaultBall::turnOffBorder() {
    SetAlpha(m_Border.get(), 0);
    SetAlpha(tileShadow.get(), kTileShadeAlpha);
}

void DefaultBall::SetSprite(const engine::ui::Sprite& sprite) {
    if (auto* a = m_Avatar.get()) a->sprite = sprite;
    if (auto* s = m_AvatarShadow.get()) s->sprite = sprite;
}

engine::ui::Sprite DefaultBall::GetSprite() const {
    const auto* a = m_Avatar.get();
    return a ? a->sprite : engine::ui::Sprite{};
}

std::string DefaultBall::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
