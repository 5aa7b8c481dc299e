#include "game/events/challenges/ui/Yorp_WC_ObjectSkins.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {
struct LayerSlot {
    engine::Ref<Yorp_WC_MainButton_Blacklayer> layer;
};
}  // namespace

Yorp_WC_MainButton_Blacklayer* Yorp_WC_MainButton_Blacklayer::instance() {
    return engine::PerEngine<LayerSlot>().layer.get();
}

void Yorp_WC_MainButton_Blacklayer::Awake() {
    engine::PerEngine<LayerSlot>().layer = this;
    if (!_blackLayer) _blackLayer = GetComponent<engine::ui::Image>();
    if (_blackLayer) _color = _blackLayer->color;
    gameObject().SetActive(false);
}

void Yorp_WC_MainButton_Blacklayer::OnDestroy() {
    auto& slot = engine::PerEngine<LayerSlot>().layer;
    if (slot.get() == this) slot = {};
}

void Yorp_WC_MainButton_Blacklayer::PlayAnim(float fadeinDuration, float delay,
                                             float fadeoutDuration) {
    gameObject().SetActive(true);
    engine::ui::Image* image = _blackLayer.get();
    if (!image) return;
    image->color = {_color.r, _color.g, _color.b, 0};
    _fade.Kill();
    const auto alpha = [image] { return image->color.a; };
    const auto setAlpha = [image](float a) { image->color.a = a; };
    auto& seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::To(image, alpha, setAlpha, _color.a, fadeinDuration));
    seq.AppendInterval(delay);
    seq.Append(engine::Tweens::To(image, alpha, setAlpha, 0.0f, fadeoutDuration));
    _fade = seq.Clock(engine::TweenClock::Real);
}

void Yorp_WC_ObjectIcon::Awake() { ReadNormalColor(); }

void Yorp_WC_ObjectIcon::ReadNormalColor() {
    if (_normalRead || !objectCount) return;
    _normalColor = objectCount->color;
    _normalRead = true;
}

void Yorp_WC_ObjectIcon::ChangeSprite(const engine::Sprite* sprite) {
    ReadNormalColor();
    _count = 0;
    ObjectIcon::ChangeSprite(sprite);
    if (Yorp_WC_MainButton_Blacklayer* layer = Yorp_WC_MainButton_Blacklayer::instance())
        layer->PlayAnim(kLayerFadeIn, kLayerHold, kLayerFadeOut);
}

void Yorp_WC_ObjectIcon::ChangeObjectCountTo(int32_t count) {
    ReadNormalColor();
    ObjectIcon::ChangeObjectCountTo(count);
    if (objectCount) objectCount->color = _count == 1 ? _highlightColor : _normalColor;
    ++_count;
}
