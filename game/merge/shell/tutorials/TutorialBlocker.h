#pragma once
// A tutorial's full-screen dim that swallows touches, with holes (interaction areas) through
// which pointer and drag events reach one chosen object each. The dim image is the touch target
// while the blocker is open; each event is hit-tested against the areas in the order they were
// requested and, inside one, delivered to that area's object's own handler (not its parents'):
//
//   event        inside area i                        outside every area
//   down         remember the target; send down        swallowed
//   begin drag   remember the target; send begin drag  swallowed
//   drag         remember the target; send drag        end drag to the remembered one, forgot
//   end drag     remember the target; send end drag    end drag to the remembered one, forgot
//   up, click    send to the target                    swallowed
//
// So a drag leaving its area ends for its target at the first drag outside. Main thread only.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/merge/shell/tutorials/TutorialInteractionArea.h"

namespace MergeGame {

class TutorialBlocker : public engine::Behaviour,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    static constexpr float kOpenAlpha = 0.9f;
    static constexpr float kCloseTime = 0.3f;
    static constexpr int kAreaPoolSize = 3;

    // Set up with the scene.
    engine::Ref<engine::ui::Canvas> _rootCanvas;
    float _fadeBlockerTime = 0.3f;
    engine::Ref<engine::ui::Image> _blocker;  // the dim, a full-screen black image
    engine::Ref<engine::Transform> _interactionAreaParent;
    engine::Ref<engine::GameObject> _interactionAreaTemplate;       // rounded rectangle
    engine::Ref<engine::GameObject> _roundInteractionAreaTemplate;  // circle
    engine::Ref<engine::Transform> _samplePoint1;
    engine::Ref<engine::Transform> _samplePoint2;

    // Fire-and-forget. Closed: switches the dim on as a touch target and fades it to 0.9 (or
    // makes it transparent when hidden by SetBlockerVisible). Already on (open or closing):
    // nothing.
    void Open();
    // Fire-and-forget. On: fades the dim out in 0.3 s, switches it off and makes the next
    // opening visible again. Off: nothing.
    void Close();
    // The dim stays on screen but every touch reaches what lies below, until closed and opened.
    void StopBlockingInput();
    // Takes effect at the next opening.
    void SetBlockerVisible(bool visible) { _blockerVisible = visible; }
    bool BlockerVisible() const { return _blockerVisible; }
    bool IsOn() const { return _blocker && _blocker->enabled(); }

    // worldPos and size are game-world units when isWorldObject (a board cell seen through
    // renderCamera), else canvas units (a UI element's world position and size). A circle takes
    // the larger side as its diameter. None when the template is missing.
    TutorialInteractionArea* RequestInteractionArea(engine::Vec3 worldPos, engine::Vec2 size,
                                                    engine::GameObject* interactionObject,
                                                    bool isWorldObject,
                                                    const engine::Camera* renderCamera,
                                                    HighlighterShape shape);
    // Unregisters a registered area (both lists at the same index) and has it disappear once;
    // an area not registered is left alone.
    void RemoveInteractionArea(TutorialInteractionArea* area);
    bool IsRegistered(const TutorialInteractionArea& area) const;
    int AreaCount() const { return static_cast<int>(_tutorialInteractionAreas.size()); }

    // Canvas units per game-world unit: screen height / (2 x orthographic size of the merge
    // scene's main camera, else the engine's) x (sample point distance / display diagonal).
    // Computed once, kept while not 0.
    float GetPixelPerWorldUnit();

    // The first active and enabled area holding the pointer, by request order.
    std::optional<int> IsWithinInteractionArea(const engine::ui::PointerEventData& e) const;

    void OnEnable() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    engine::GameObject* LastInteractedObject() const { return _lastInteractedObject.get(); }

private:
    engine::Routine Async_Open();
    engine::Routine Async_Close();
    engine::Routine WaitFade(engine::TweenHandle fade);
    bool Contains(const TutorialInteractionArea& area, engine::Vec2 screen) const;
    // The target of the area the pointer is in, or none (also for a target already gone).
    engine::GameObject* TargetUnder(const engine::ui::PointerEventData& e) const;
    void EndDragOfRemembered(engine::ui::PointerEventData& e);

    std::vector<engine::Ref<TutorialInteractionArea>> _tutorialInteractionAreas;
    std::vector<engine::Ref<engine::GameObject>> _passEventObjects;
    engine::Ref<engine::Camera> _renderCamera;
    bool _isInOverlayCanvas = true;
    engine::Ref<engine::GameObject> _lastInteractedObject;
    float _pixelPerWorldUnit = 0;
    bool _blockerVisible = true;
    engine::TweenHandle _fade;
};

}  // namespace MergeGame
