/*
 * Runs a panel through opening and closing by starting its elements and counting their reports.
 * Open and Close set the status, start the elements and update the controller's stack; the last
 * report then leads to FinishOpenProcess or FinishCloseProcess. The click blocker is switched
 * along the way, and panels of a global controller announce theirs so that the front panels of
 * other controllers can drop or restore their own. Init has to run first, because both directions
 * need the controller.
 */
#include "game/merge/core/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/core/so/Handler.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIElement.h"

namespace MergeGame {
namespace {
// Handlers are built anew for Subscribe and for Unsubscribe, so both must come from this function
// to match.
SoSystem::Handler<> ActivatedHandler(UIPanel* panel) {
    return SoSystem::Handler<>::Bind(panel, &UIPanel::AdaptWithActivatedGlobalClickerBlocker,
                                     "AdaptWithActivatedGlobalClickerBlocker");
}
SoSystem::Handler<> InactiveHandler(UIPanel* panel) {
    return SoSystem::Handler<>::Bind(panel, &UIPanel::ApdaptWithInactiveGlobalClickerBlocker,
                                     "ApdaptWithInactiveGlobalClickerBlocker");
}
}  // namespace

UIController* UIPanel::Controller() const { return _uiController.get(); }

bool UIPanel::HasClickBlocker() const { return static_cast<bool>(_clickBlocker); }

int UIPanel::ElementCount() const { return static_cast<int>(_elements.size()); }

void UIPanel::SetDrawnAndHit(bool on) {
    if (_canvas) _canvas->SetEnabled(on);
    if (_rayCaster) _rayCaster->SetEnabled(on);
}

void UIPanel::SetInteractable(bool interactable) {
    if (_canvasGroup) _canvasGroup->interactable = interactable;
}

void UIPanel::SetMoveToFront() { transform().SetAsLastSibling(); }

void UIPanel::OnEnable() {
    _originLocalPos = transform().localPosition();
    _originScale = transform().localScale();
}

void UIPanel::OnDisable() {
    // Not renewed when the object is enabled again: only Init subscribes.
    if (_tracking) {
        UIController::OnGlobalClickerBlockerActive().Unsubscribe(ActivatedHandler(this));
        UIController::OnAllGlobalClickerBlockersInactive().Unsubscribe(InactiveHandler(this));
        _tracking = false;
    }
}

void UIPanel::Init(UIController* controller) {
    _canvas = GetComponent<engine::ui::Canvas>();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    _rayCaster = GetComponent<engine::ui::GraphicRaycaster>();
    SetDrawnAndHit(false);
    SetInteractable(false);
    // Set before ValidateElements, which fails without a controller.
    _uiController = controller;
    if (!ValidateElements()) return;
    for (const auto& element : _elements) {
        if (!element) continue;
        element->Init(this, _ignoreTimeScale);
        // Saves the blocker's colour as set up, because ActiveClickBlocker later overwrites the
        // alpha and needs the original to bring it back.
        if (_clickBlocker) {
            _clickBlockerColor = _clickBlocker->color;
        } else if (auto* image = element->GetComponent<engine::ui::Image>()) {
            _clickBlocker = image;
            _clickBlockerColor = image->color;
        }
    }
    AdaptSafeArea();
    TrackGlobalClickBlocker();
}

bool UIPanel::ValidateElements() {
    if (!_uiController) return false;
    if (_elements.empty()) {
        engine::Log::Warning("UIPanel - No element found in ", gameObject().name());
        return false;
    }
    return true;
}

void UIPanel::AdaptSafeArea() {
    if (!_adaptSafeArea) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (!rect || w <= 0 || h <= 0) return;
    const engine::Rect safe = engine::Screen::SafeArea();
    // Anchors are fractions of the screen. On a 1000 x 2000 screen with a safe area at y = 100 and
    // 1800 high, they run from (0, 0.05) to (1, 0.95).
    rect->anchorMin = {safe.x / w, safe.y / h};
    rect->anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    rect->SetSizeDelta(rect->sizeDelta);  // marks the layout changed
}

void UIPanel::TrackGlobalClickBlocker() {
    // Panels of the global controller send these events and do not listen to them. The _tracking
    // test keeps a second Init from subscribing twice.
    if (!_uiController || _uiController->IsGlobalUI() || _tracking) return;
    UIController::OnGlobalClickerBlockerActive().Subscribe(ActivatedHandler(this));
    UIController::OnAllGlobalClickerBlockersInactive().Subscribe(InactiveHandler(this));
    _tracking = true;
}

void UIPanel::Open() {
    if (_status == PanelStatus::Opened || _status == PanelStatus::IsOpening) {
        if (_refreshWhenReopen) _onRefresh.Invoke();
        return;
    }
    if (!ValidateElements()) return;
    if (_status == PanelStatus::IsClosing) ForcePanelToClosedState();
    SetDrawnAndHit(true);
    SetMoveToFront();
    // Set before the callbacks and elements run, so a listener that calls Open again takes the
    // early return above.
    _status = PanelStatus::IsOpening;
    _onStartShow.Invoke();
    for (const auto& element : _elements)
        if (element) element->Show();
    if (_uiController) _uiController->PushToStack(this);
    // Follows the push, which has just turned off the former top's blocker if this panel has one.
    ActiveClickBlocker(true);
}

void UIPanel::Close() {
    if (_status == PanelStatus::IsClosing || _status == PanelStatus::Closed) return;
    if (!ValidateElements()) return;
    if (_status == PanelStatus::IsOpening) ForcePanelToOpenedState();
    // Must precede PopFromStack, which stops at a panel that is still opening or opened and would
    // leave this one on the stack.
    _status = PanelStatus::IsClosing;
    _onStartHide.Invoke();
    // Closed beneath another panel, it stays on the stack until the panels above it leave.
    if (_uiController && _uiController->IsOnTop(this)) _uiController->PopFromStack();
    SetInteractable(false);
    for (const auto& element : _elements)
        if (element) element->Hide();
}

void UIPanel::CloseAndOpenOther(UIPanel* other) {
    Close();
    _showNextAfterThisHide = other;
}

void UIPanel::CloseAllButInitPanels() {
    if (_uiController) _uiController->CloseAllButInitPanels();
}

void UIPanel::NotifyElementShowed() {
    ++_showedElements;
    // With three elements the third report completes the opening, and the count then rests at 3
    // for the hide reports to count down.
    if (_showedElements >= ElementCount()) {
        _showedElements = ElementCount();
        FinishOpenProcess();
    }
}

void UIPanel::NotifyElementHided() {
    --_showedElements;
    if (_showedElements > 0) return;
    _showedElements = 0;
    FinishCloseProcess();
    if (engine::Ref<UIPanel> next = _showNextAfterThisHide) {
        // Cleared before Open, so a later close of this panel does not open the other one again.
        _showNextAfterThisHide.reset();
        next->Open();
    }
}

void UIPanel::FinishOpenProcess() {
    SetInteractable(true);
    _onAllElementsShown.Invoke();
    _status = PanelStatus::Opened;
}

void UIPanel::FinishCloseProcess() {
    SetDrawnAndHit(false);
    _onAllElementsHided.Invoke();
    _status = PanelStatus::Closed;
    transform().SetAsFirstSibling();
    for (const auto& element : _elements) {
        if (!element) continue;
        element->transform().SetLocalPosition(_originLocalPos);
        element->transform().SetLocalScale(_originScale);
    }
    ActiveClickBlocker(false);
    // Comes after this panel's own blocker is off, so the dimming passes to the panel now on top.
    if (_uiController) _uiController->NotifyCurrentPanelFinishClosing();
}

void UIPanel::ForcePanelToOpenedState() {
    // Close may arrive when only one of three elements has reported. Filling the count to 3 makes
    // the closing wait for three hide reports instead of ending at the first.
    _showedElements = ElementCount();
    SetDrawnAndHit(true);
    SetMoveToFront();
    _status = PanelStatus::Opened;
    FinishOpenProcess();
}

void UIPanel::ForcePanelToClosedState() {
    _showedElements = 0;
    SetInteractable(false);
    FinishCloseProcess();
}

// Hiding sets only the alpha to 0; showing restores the saved colour.
void UIPanel::ActiveClickBlocker(bool active) {
    if (!_clickBlocker) return;
    engine::Color c = _clickBlockerColor;
    if (!active) c.a = 0;
    _clickBlocker->color = c;
    // Only global panels announce. The all-inactive event also needs an empty global stack, so
    // other screens do not dim again while a global panel is still listed.
    if (!_uiController || !_uiController->IsGlobalUI()) return;
    if (active)
        _uiController->NotifyGlobalClickerBlockerActive();
    else if (_uiController->ShowingPanelCount() == 0)
        _uiController->NotifyAllGlobalClickBlockerInactive();
}

void UIPanel::AdaptWithActivatedGlobalClickerBlocker() {
    // Only the front panel of its own controller gives up its blocker; those beneath it are left
    // as they are.
    if (_uiController && _uiController->IsOnTop(this)) ActiveClickBlocker(false);
}

void UIPanel::ApdaptWithInactiveGlobalClickerBlocker() {
    if (_uiController && _uiController->IsOnTop(this)) ActiveClickBlocker(true);
}

}  // namespace MergeGame
