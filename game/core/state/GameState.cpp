#include "game/core/state/GameState.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/GameStateNodes.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/ExtensionMethods.h"

using engine::TweenClock;
using engine::Tweens;
using engine::Vec3;

namespace {

void KillTweens(const engine::Object* target) {
    if (target) Tweens::Kill(target);
}

engine::Tween& FadeGroup(engine::ui::CanvasGroup* group, float to, float duration) {
    return Tweens::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
        duration);
}

}  // namespace

void GameState::Init() { InitWithCanvas(GetComponent<engine::ui::Canvas>()); }

void GameState::InitWithCanvas(engine::ui::Canvas* canvas) {
    _canvas = canvas;
    if (moveablePanel) {
        _anchorMin = moveablePanel->anchorMin;
        _anchorMax = moveablePanel->anchorMax;
    }
}

bool GameState::CanvasEnabled() const { return _canvas && _canvas->enabled(); }

void GameState::SetCanvasEnabled(bool on) {
    if (_canvas) _canvas->SetEnabled(on);
    for (auto& sub : _subCanvas)
        if (sub) sub->SetEnabled(on);
}

engine::ui::GraphicRaycaster* GameState::Raycaster() const {
    if (_canvas)
        if (auto* r = _canvas->GetComponent<engine::ui::GraphicRaycaster>()) return r;
    return GetComponent<engine::ui::GraphicRaycaster>();
}

void GameState::RestoreAnchors() {
    if (!moveablePanel) return;
    moveablePanel->anchorMin = _anchorMin;
    moveablePanel->anchorMax = _anchorMax;
    moveablePanel->SetAnchoredPosition(moveablePanel->anchoredPosition);
}

void GameState::OnEnter(bool isAnim) {
    // A new entry cancels the end of an exit still pending, which would switch the canvas off.
    _exitCall.Kill();
    if (background) background->FadeInAnimation(0, true);
    if (auto* r = Raycaster()) r->SetEnabled(true);

    auto* group = _canvasGroup.get();
    auto* panel = moveablePanel.get();
    KillTweens(group);
    KillTweens(panel);
    if (isAnim) {
        if (group) {
            group->alpha = 0;
            FadeGroup(group, 1, 0.2f);
        }
        if (panel) {
            panel->SetLocalScale(Vec3(0.9f, 0.9f, 0.9f));
            Tweens::ScaleTo(*panel, 1.0f, 0.2f).Ease(engine::Ease::InQuad);
        }
    } else {
        if (group) group->alpha = 1;
        // An earlier animated exit leaves the panel at 0.9.
        if (panel) panel->SetLocalScale(Vec3(1, 1, 1));
        RestoreAnchors();
    }

    GameStateNodes::PutTitleFirst(AllStateNodes, titleDetail.get());
    GameStateNodes::FadeIn(AllStateNodes, isAnim);
}

void GameState::OnExit(bool isAnim) {
    if (auto* r = Raycaster()) r->SetEnabled(false);
    auto* group = _canvasGroup.get();
    auto* panel = moveablePanel.get();

    if (isAnim) {
        KillTweens(panel);
        const float delay = GameStateNodes::FadeOut(AllStateNodes, 0, true);
        if (background) background->FadeOutAnimation(delay);
        _exitCall = Tweens::DelayedCall(this, delay, [this] {
                        FinishAnimatedExit();
                    }).Clock(TweenClock::Real);
        return;
    }

    if (group) FadeGroup(group, 0, 0.1f);
    GameStateNodes::FadeOutNow(AllStateNodes);
    RestoreAnchors();
    if (_canvas) _canvas->SetEnabled(false);
    if (background) background->FadeOutAnimation(0);
}

void GameState::FinishAnimatedExit() {
    auto* group = _canvasGroup.get();
    auto* panel = moveablePanel.get();
    if (group) FadeGroup(group, 0, 0.1f);
    engine::Ref<engine::ui::Canvas> canvas = _canvas;
    if (panel) {
        Tweens::ScaleTo(*panel, 0.9f, 0.1f).OnComplete([canvas] {
            if (canvas) canvas->SetEnabled(false);
        });
    } else if (canvas) {
        canvas->SetEnabled(false);
    }
}

void GameState::GoBack() {
    if (moveablePanel)
        ExtensionMethods::GoBack(*moveablePanel, _anchorMin, _anchorMax, 0.3f,
                                 engine::Ease::OutBack);
}

float GameState::FadeInDuration() const {
    return GameStateNodes::FadeInTime(AllStateNodes, durationIn);
}

float GameState::FadeOutDuration() {
    return GameStateNodes::FadeOut(AllStateNodes, durationOut, true);
}

engine::GameObject* GameState::CreateScreenObject(const std::string& name,
                                                  engine::Transform* parent, int sortingOrder) {
    engine::GameObject* go = CreateOverlayCanvas(name, parent, sortingOrder);
    go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", &go->transform());
    UiLayout::Stretch(*panel->rectTransform());
    return go;
}

GameStateBackground* GameState::AddDarkLayer(float alpha) {
    // On the screen's own object, which spans the whole screen; the panel keeps to the safe area.
    engine::GameObject* layer = engine::GameObject::CreateUI("DarkLayer", &transform());
    UiLayout::Stretch(*layer->rectTransform());
    layer->transform().SetAsFirstSibling();
    // The black image is a child: hiding it must not switch off the background that owns it.
    engine::GameObject* black = engine::GameObject::CreateUI("BlackImage", &layer->transform());
    UiLayout::Stretch(*black->rectTransform());
    engine::ui::Image* image = UiLayout::Shade(*black, alpha);
    auto* dark = layer->AddComponent<GameStateBackground>();
    dark->blackImage = image;
    dark->SetBlackImage(true);
    background = dark;
    return dark;
}

void GameState::WireScreen(GameState& screen) {
    screen._canvasGroup = screen.GetComponent<engine::ui::CanvasGroup>();
    if (auto* panel = screen.transform().Find("Panel"))
        screen.moveablePanel = dynamic_cast<engine::RectTransform*>(panel);
}
