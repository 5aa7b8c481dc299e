/*
 * Initialises a screen's panels one after another and keeps the stack of those that are showing.
 * Panels push themselves in Open and ask for the pop in Close; the controller then decides which
 * panel's click blocker is drawn. Two events shared by the controllers of one engine carry the
 * blocker state of the global screen to the others.
 */
#include "game/merge/core/ui/UIController.h"

#include <string>

#include "engine/core/PerEngine.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {
namespace {
struct GlobalBlockerEvents {
    SoSystem::Multicast<> active;
    SoSystem::Multicast<> allInactive;
};
GlobalBlockerEvents& Events() { return engine::PerEngine<GlobalBlockerEvents>(); }
}  // namespace

SoSystem::Multicast<>& UIController::OnGlobalClickerBlockerActive() { return Events().active; }

SoSystem::Multicast<>& UIController::OnAllGlobalClickerBlockersInactive() {
    return Events().allInactive;
}

void UIController::Start() {
    if (_showInitUIFromStart) StartRoutine(InitAllUIPanels());
}

void UIController::ShowInitPanels() { StartRoutine(InitAllUIPanels()); }

engine::Routine UIController::InitAllUIPanels() {
    // The list is read again at every step: an init panel's callbacks may change it.
    for (size_t i = 0; i < _UIPanels.size(); ++i) {
        UIPanel* panel = _UIPanels[i].get();
        if (!panel) {
            MergeGameLogger::LogError("Panel at index [" + std::to_string(i) + "] is null", this);
            continue;
        }
        // A panel has no controller until the loop reaches it, and Open does nothing before that.
        // With an init panel A listed ahead of B, B is initialised only after A's two frames have
        // passed.
        panel->Init(this);
        if (!panel->IsInitPanel()) continue;
        // The panel may be destroyed during the two waits; the Ref can be tested afterwards, the
        // raw pointer cannot.
        engine::Ref<UIPanel> opening(panel);
        co_await engine::Wait::NextFrame();
        co_await engine::Wait::NextFrame();
        if (opening) opening->Open();
    }
}

UIPanel* UIController::Top() const {
    return _panelStack.empty() ? nullptr : _panelStack.back().get();
}

void UIController::CloseTopPanel() {
    if (!_panelStack.empty()) ClosePanelIfOpened(Top());
}

void UIController::CloseTopPanelExceptInitPanel() {
    UIPanel* top = Top();
    if (top && !top->IsInitPanel()) ClosePanelIfOpened(top);
}

void UIController::ClosePanelIfOpened(UIPanel* panel) {
    if (panel && panel->Status() == UIPanel::PanelStatus::Opened) panel->Close();
}

void UIController::CloseAllButInitPanels() {
    while (!_panelStack.empty()) {
        UIPanel* top = Top();
        if (top && top->IsInitPanel()) return;
        const size_t before = _panelStack.size();
        if (top) top->Close();
        // A top that cannot close (already closed by force, or destroyed) would hold the loop
        // for ever; it leaves the stack instead.
        if (_panelStack.size() == before && Top() == top) {
            _panelStack.pop_back();
            if (!_uiStack.empty()) _uiStack.pop_back();
        }
    }
}

bool UIController::IsOnTop(const UIPanel* panel) const {
    return panel && !_panelStack.empty() && Top() == panel;
}

void UIController::PushToStack(UIPanel* panel) {
    if (!panel) return;
    // Done before the new entry is added, while Top() is still the old front panel. Its blocker
    // stays on if the new panel has none of its own.
    if (UIPanel* top = Top()) top->ActiveClickBlocker(!panel->HasClickBlocker());
    _panelStack.emplace_back(panel);
    // Pushed and popped together with _panelStack, so the same index means the same panel in both
    // lists.
    _uiStack.push_back(panel->gameObject().name());
}

// Removes panels from the top down to the first one that is opening or opened. With A opened, B
// closed beneath C, and C now closing, C and B both leave and A becomes the top.
void UIController::PopFromStack() {
    while (!_panelStack.empty()) {
        UIPanel* top = Top();
        if (top && (top->Status() == UIPanel::PanelStatus::IsOpening ||
                    top->Status() == UIPanel::PanelStatus::Opened))
            return;
        _panelStack.pop_back();
        if (!_uiStack.empty()) _uiStack.pop_back();
    }
}

void UIController::NotifyCurrentPanelFinishClosing() {
    // The closing panel has normally left the stack already, so this gives the dimming back to the
    // panel beneath it.
    if (UIPanel* top = Top()) top->ActiveClickBlocker(true);
}

void UIController::NotifyGlobalClickerBlockerActive() { OnGlobalClickerBlockerActive().Invoke(); }

void UIController::NotifyAllGlobalClickBlockerInactive() {
    OnAllGlobalClickerBlockersInactive().Invoke();
}

}  // namespace MergeGame
