#pragma once
// Owns an ordered list of panels of one screen: initialises them, opens the init panels at start
// (in list order, two frames apart) and keeps the stack of open panels, the front-most on top.
// A panel closed under another one stays on the stack, marked closing or closed, until the panels
// above it leave (see PopFromStack). The global controller's panels announce their click blockers
// to every other controller's panels, so one dimming layer is drawn, the front-most. The stack
// reacts to no key of its own: a back control calls CloseTopPanel(ExceptInitPanel).
// Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/so/Multicast.h"

namespace MergeGame {

class UIPanel;

class UIController : public engine::Behaviour {
public:
    // Set up with the screen.
    bool _isGlobalUI = false;
    bool _showInitUIFromStart = true;
    std::vector<engine::Ref<UIPanel>> _UIPanels;  // an entry may be missing

    // Shared by all controllers of the engine.
    static SoSystem::Multicast<>& OnGlobalClickerBlockerActive();
    static SoSystem::Multicast<>& OnAllGlobalClickerBlockersInactive();

    bool IsGlobalUI() const { return _isGlobalUI; }
    int ShowingPanelCount() const { return static_cast<int>(_panelStack.size()); }
    // The object names of the panels on the stack, bottom first.
    const std::vector<std::string>& UIStack() const { return _uiStack; }

    // Starts the initialisation without waiting (for controllers that skip it at start).
    void ShowInitPanels();
    void CloseTopPanel();
    void CloseTopPanelExceptInitPanel();
    // Closes the panel only when it is Opened (not while it is still opening).
    void ClosePanelIfOpened(UIPanel* panel);
    void CloseAllButInitPanels();
    bool IsOnTop(const UIPanel* panel) const;

    // Used by the panels.
    void PushToStack(UIPanel* panel);
    void PopFromStack();
    void NotifyCurrentPanelFinishClosing();
    void NotifyGlobalClickerBlockerActive();
    void NotifyAllGlobalClickBlockerInactive();

    void Start() override;

private:
    engine::Routine InitAllUIPanels();
    UIPanel* Top() const;

    std::vector<std::string> _uiStack;
    std::vector<engine::Ref<UIPanel>> _panelStack;  // back = top
};

}  // namespace MergeGame
