#include "game/core/utils/ExtensionMethods.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using engine::RectTransform;
using engine::Tween;
using engine::TweenClock;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

Tween& AnchorMinTo(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(r, std::function<Vec2()>([r] { return r->anchorMin; }),
                      std::function<void(Vec2)>([r](Vec2 v) { r->anchorMin = v; }), end, duration);
}

Tween& AnchorMaxTo(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To(r, std::function<Vec2()>([r] { return r->anchorMax; }),
                      std::function<void(Vec2)>([r](Vec2 v) { r->anchorMax = v; }), end, duration);
}

Tween& AlphaTo(engine::ui::Graphic& graphic, float end, float duration) {
    engine::ui::Graphic* g = &graphic;
    return Tweens::To(g, std::function<float()>([g] { return g->color.a; }),
                      std::function<void(float)>([g](float a) { g->color.a = a; }), end, duration);
}

// One step in the direction; (0, 0) for an unknown one.
Vec2 Unit(eDirection direction) {
    switch (direction) {
        case eDirection::Left: return {-1, 0};
        case eDirection::Right: return {1, 0};
        case eDirection::Top: return {0, 1};
        case eDirection::Bottom: return {0, -1};
    }
    return {0, 0};
}

Tween& EaseBy(Tween& t, const engine::AnimationCurve* curve, engine::Ease ease) {
    return curve ? t.Ease(*curve) : t.Ease(ease);
}

}  // namespace

Vec2 ExtensionMethods::DirectionOffset(eDirection direction) { return Unit(direction) * offset; }

void ExtensionMethods::SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

void ExtensionMethods::SetColorWithOutAlpha(engine::ui::Graphic& graphic, engine::Color color) {
    graphic.color = {color.r, color.g, color.b, graphic.color.a};
}

void ExtensionMethods::UpdateAnchorPosY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.anchoredPosition.x, y});
}

void ExtensionMethods::Show(RectTransform& rect, eDirection direction, Vec2 posMin, Vec2 posMax,
                            std::function<void()> callback, const engine::AnimationCurve* curve,
                            engine::Ease ease, float duration, float delay) {
    rect.gameObject().SetActive(true);
    rect.SetLocalScale({1, 1, 1});
    Tweens::Kill(&rect);
    const Vec2 off = DirectionOffset(direction);
    rect.anchorMin = posMin + off;
    rect.anchorMax = posMax + off;
    EaseBy(AnchorMinTo(rect, posMin, duration).Delay(delay).Clock(TweenClock::Real), curve, ease);
    Tween& max = AnchorMaxTo(rect, posMax, duration).Delay(delay).Clock(TweenClock::Real);
    EaseBy(max, curve, ease);
    if (callback) max.OnComplete(std::move(callback));
}

void ExtensionMethods::HideNoAnim(RectTransform& rect, eDirection direction, Vec2 posMin,
                                  Vec2 posMax) {
    Tweens::Kill(&rect);
    const Vec2 off = DirectionOffset(direction);
    rect.anchorMin = posMin + off;
    rect.anchorMax = posMax + off;
}

void ExtensionMethods::Hide(RectTransform& rect, eDirection direction, Vec2 posMin, Vec2 posMax,
                            std::function<void()> callback, engine::Ease ease,
                            const engine::AnimationCurve* curve, float delay, float duration) {
    Tweens::Kill(&rect);
    rect.anchorMin = posMin;
    rect.anchorMax = posMax;
    const Vec2 off = DirectionOffset(direction);
    EaseBy(AnchorMaxTo(rect, posMax + off, duration).Delay(delay).Clock(TweenClock::Real), curve,
           ease);
    Tween& min = AnchorMinTo(rect, posMin + off, duration).Delay(delay).Clock(TweenClock::Real);
    EaseBy(min, curve, ease);
    if (callback) min.OnComplete(std::move(callback));
}

void ExtensionMethods::MoveAlitte(RectTransform& rect, eDirection direction, Vec2 posMin,
                                  Vec2 posMax, float duration, engine::Ease ease, float off,
                                  const engine::AnimationCurve* curve) {
    const Vec2 shift = Unit(direction) * off;
    EaseBy(AnchorMinTo(rect, posMin + shift, duration).Clock(TweenClock::Real), curve, ease);
    EaseBy(AnchorMaxTo(rect, posMax + shift, duration).Clock(TweenClock::Real), curve, ease);
}

void ExtensionMethods::GoBack(RectTransform& rect, Vec2 posMin, Vec2 posMax, float duration,
                              engine::Ease ease) {
    AnchorMinTo(rect, posMin, duration).Ease(ease).Clock(TweenClock::Real);
    AnchorMaxTo(rect, posMax, duration).Ease(ease).Clock(TweenClock::Real);
}

void ExtensionMethods::ShowByScale(engine::Transform& element, float delay) {
    element.gameObject().SetActive(true);
    Tweens::ScaleTo(element, Vec3{1, 1, 1}, 0.13333334f).Delay(delay).Clock(TweenClock::Real);
}

void ExtensionMethods::HideByScale(engine::Transform& element, float delay) {
    engine::GameObject* go = &element.gameObject();
    Tweens::ScaleTo(element, Vec3{0, 0, 0}, 0.13333334f)
        .Delay(delay)
        .Clock(TweenClock::Real)
        .OnComplete([go] { go->SetActive(false); });
}

void ExtensionMethods::ShowByFade(engine::ui::Graphic& graphic, float delay) {
    graphic.gameObject().SetActive(true);
    graphic.color.a = 0;
    AlphaTo(graphic, 1, 0.4f).Delay(delay).Clock(TweenClock::Real);
}

void ExtensionMethods::HideByFade(engine::ui::Graphic& graphic, float delay) {
    graphic.color.a = 1;
    engine::GameObject* go = &graphic.gameObject();
    AlphaTo(graphic, 0, 0.4f).Delay(delay).Clock(TweenClock::Real).OnComplete([go] {
        go->SetActive(false);
    });
}

bool ExtensionMethods::CheckComplete(const std::vector<int>& cells) {
    for (int c : cells)
        if (c == 0) return false;
    return true;
}

bool ExtensionMethods::CanAdd(const std::vector<int>& cells, const std::vector<int>& piece) {
    const size_t n = std::min(cells.size(), piece.size());
    for (size_t i = 0; i < n; ++i)
        if (cells[i] == 1 && piece[i] == 1) return false;
    return true;
}

std::vector<int> ExtensionMethods::Add(const std::vector<int>& cells,
                                       const std::vector<int>& piece) {
    std::vector<int> result = cells;
    if (cells.size() != piece.size()) {
        engine::Log::Warning("2 arrays must have same lenght");
        return result;
    }
    if (CanAdd(cells, piece))
        for (size_t i = 0; i < piece.size(); ++i)
            if (piece[i] == 1) result[i] = 1;
    return result;
}

std::vector<int> ExtensionMethods::V2ToPieceData(int count, int start) {
    constexpr int kCells = 6;
    std::vector<int> cells(kCells, 0);
    const int first = ((start % kCells) + kCells) % kCells;
    const int n = std::clamp(count, 1, kCells);
    for (int i = 0; i < n; ++i) cells[static_cast<size_t>((first + i) % kCells)] = 1;
    return cells;
}

float ExtensionMethods::UnitsPerPixel(const engine::Camera& camera) {
    return Vec3::Distance(camera.ScreenToWorldPoint({0, 0, 0}),
                          camera.ScreenToWorldPoint({1, 0, 0}));
}

float ExtensionMethods::PixelsPerUnit(const engine::Camera& camera) {
    return 1.0f / UnitsPerPixel(camera);
}

void ExtensionMethods::CopyToClipboard(const std::string& text) { engine::Clipboard::Set(text); }

std::string ExtensionMethods::GetNameOfLevel(const std::string& text) {
    return text.size() > 7 ? text.substr(7) : std::string();
}
