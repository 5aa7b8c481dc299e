#pragma once
// One screen or popup of a panel stack (UIController). It opens and closes by showing and hiding
// its elements (UIElement) and counts their reports to know when it is fully open or closed:
//   Open:  none/Closed -> IsOpening -> Opened   (when every element has reported shown)
//   Close: none/IsOpening/Opened -> IsClosing -> Closed   (when every element reported hidden)
// Open during IsClosing finishes the close first; Close during IsOpening finishes the open first.
// Its optional click blocker is a full-panel image that dims what lies behind it; only its alpha
// changes, and the stack keeps only the front-most blocker drawn. A panel without elements or
// without a controller (never initialised) neither opens nor closes. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/merge/core/ui/UICallbacks.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Image;
}  // namespace engine::ui

namespace MergeGame {

class UIController;
class UIElement;

class UIPanel : public engine::Behaviour {
public:
    enum class PanelStatus { None = 0, IsClosing = 1, Closed = 2, IsOpening = 4, Opened = 8 };

    // Set up with the screen.
    bool _adaptSafeArea = false;
    std::vector<engine::Ref<UIElement>> _elements;
    engine::Ref<engine::ui::Image> _clickBlocker;  // else the first element with an image
    bool _showFromStart = false;                   // an init panel
    bool _refreshWhenReopen = false;
    bool _ignoreTimeScale = true;  // handed to every element: delays on unscaled time
    UICallbacks _onRefresh, _onStartShow, _onAllElementsShown, _onStartHide, _onAllElementsHided;

    void Init(UIController* controller);
    void Open();
    void Close();
    // Closes, and opens the other panel once this one has finished hiding.
    void CloseAndOpenOther(UIPanel* other);
    void CloseAllButInitPanels();

    void SetInteractable(bool interactable);
    void SetMoveToFront();

    PanelStatus Status() const { return _status; }
    bool ShowFromStart() const { return _showFromStart; }
    bool IsInitPanel() const { return _showFromStart; }
    bool HasClickBlocker() const;
    UIController* Controller() const;

    void ActiveClickBlocker(bool active);
    void ForcePanelToOpenedState();
    void ForcePanelToClosedState();
    void FinishOpenProcess();
    void FinishCloseProcess();
    bool ValidateElements();
    void AdaptSafeArea();
    void TrackGlobalClickBlocker();
    void AdaptWithActivatedGlobalClickerBlocker();
    void ApdaptWithInactiveGlobalClickerBlocker();

    // Called by an element when its show or hide has finished.
    void NotifyElementShowed();
    void NotifyElementHided();

    void OnEnable() override;
    void OnDisable() override;

private:
    int ElementCount() const;
    void SetDrawnAndHit(bool on);

    PanelStatus _status = PanelStatus::None;
    engine::Ref<UIController> _uiController;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::GraphicRaycaster> _rayCaster;
    int32_t _showedElements = 0;
    engine::Ref<UIPanel> _showNextAfterThisHide;
    engine::Color _clickBlockerColor{};
    engine::Vec3 _originLocalPos{};
    engine::Vec3 _originScale{1, 1, 1};
    bool _tracking = false;
};

}  // namespace MergeGame
