/*
 * Dims the screen, takes its touches and hands those that fall in an interaction area to that
 * area's object. Open and Close start routines that fade the image, whose enabled flag is the open
 * state both of them test. Areas come from a pool and are kept in one list, with their targets in
 * a second list at the same index, so both must change together. Pointer handlers find their
 * target through TargetUnder, and the drag handlers also use the remembered object to end a drag
 * that has left its area.
 */
#include "game/merge/shell/tutorials/TutorialBlocker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFade.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/core/toolkit/CommonExtensions.h"
#include "game/merge/core/toolkit/MultiplePools.h"

namespace MergeGame {

using engine::ui::ExecuteEvents;
using engine::ui::PointerEventData;

// Canvas mode and camera are cached here, so a later change to either is seen only at the next
// enable. No canvas is treated as an overlay, where positions are already screen positions.
void TutorialBlocker::OnEnable() {
    const engine::ui::Canvas* canvas = _rootCanvas.get();
    _isInOverlayCanvas =
        !canvas || canvas->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay;
    _renderCamera = _isInOverlayCanvas ? nullptr : canvas->worldCamera.get();
}

// Repeated calls are harmless: the routines check the image's state themselves.
void TutorialBlocker::Open() { StartRoutine(Async_Open()); }
void TutorialBlocker::Close() { StartRoutine(Async_Close()); }

// Takes the handle by value, so the wait follows that fade even if _fade is replaced meanwhile.
engine::Routine TutorialBlocker::WaitFade(engine::TweenHandle fade) {
    auto fading = [fade] { return fade.IsActive(); };
    co_await engine::Wait::While(fading);
}

engine::Routine TutorialBlocker::Async_Open() {
    // The image stays enabled during a closing fade, so an Open in that time is dropped and the
    // close runs to its end.
    if (!_blocker || _blocker->enabled()) co_return;
    _blocker->SetEnabled(true);
    // Undoes an earlier StopBlockingInput, which leaves the image enabled but untouchable.
    _blocker->raycastTarget = true;
    if (!_blockerVisible) {
        _blocker->color = {0, 0, 0, 0};  // still a touch target
        co_return;
    }
    _fade.Kill();
    _fade = engine::ui::Fade(*_blocker, kOpenAlpha, _fadeBlockerTime)
                .Ease(engine::Ease::InSine)
                .Clock(engine::TweenClock::Real);
    co_await WaitFade(_fade);
}

engine::Routine TutorialBlocker::Async_Close() {
    if (!_blocker || !_blocker->enabled()) co_return;
    // An opening fade still running would fight this one.
    _fade.Kill();
    _fade = engine::ui::Fade(*_blocker, 0, kCloseTime)
                .Ease(engine::Ease::InSine)
                .Clock(engine::TweenClock::Real);
    // Kept to tell whether this routine still owns the fade after the wait. If Close is called at
    // 0 s and again at 0.1 s, the second call kills the first fade; the first routine then finds a
    // different handle and leaves, and the second switches the image off at about 0.4 s.
    const engine::TweenHandle mine = _fade;
    co_await WaitFade(mine);
    // A second Close started meanwhile finishes the job itself.
    if (_fade != mine || !_blocker) co_return;
    // Only now can Open work again. The visibility flag is reset too, so hiding the dim lasts for
    // one opening.
    _blocker->SetEnabled(false);
    _blockerVisible = true;
}

void TutorialBlocker::StopBlockingInput() {
    if (_blocker) _blocker->raycastTarget = false;
}

TutorialInteractionArea* TutorialBlocker::RequestInteractionArea(
    engine::Vec3 worldPos, engine::Vec2 size, engine::GameObject* interactionObject,
    bool isWorldObject, const engine::Camera* renderCamera, HighlighterShape shape) {
    engine::GameObject* templ = shape == HighlighterShape::Circle
                                    ? _roundInteractionAreaTemplate.get()
                                    : _interactionAreaTemplate.get();
    if (!templ) return nullptr;
    engine::GameObject* object =
        MultiplePools::Instance()->SpawnObject(templ, kAreaPoolSize, false);
    if (!object) return nullptr;
    auto* area = object->GetComponent<TutorialInteractionArea>();
    if (!area) return nullptr;
    if (_interactionAreaParent) object->transform().SetParent(_interactionAreaParent.get(), false);
    // Pooled objects are reused, so the scale is set back after parenting.
    object->transform().SetLocalScale({1, 1, 1});

    // World points are projected to the canvas through the given camera; UI positions are used as
    // they come.
    engine::Vec3 position = worldPos;
    if (isWorldObject && _rootCanvas)
        position =
            CommonExtensions::FromWorldToCanvasPosition(*_rootCanvas, worldPos, renderCamera);
    object->transform().SetPosition(position);

    area->SetUp(this, shape);
    // From here to the matching push into _passEventObjects there must be no early return, or
    // later areas would be paired with the wrong target.
    _tutorialInteractionAreas.emplace_back(area);

    // At 100 canvas units per world unit, a 3 x 1 area becomes 300 x 100. If the factor is not
    // available it is 0 and the area has no size.
    if (isWorldObject) {
        const float factor = GetPixelPerWorldUnit();
        size = {size.x * factor, size.y * factor};
    }
    if (engine::RectTransform* rt = object->rectTransform()) {
        if (shape == HighlighterShape::Circle) {
            // The larger side is used so the circle spans it: 300 x 100 gives a diameter of 300.
            const float diameter = std::max(size.x, size.y);
            rt->SetSizeDelta({diameter, diameter});
        } else {
            rt->SetSizeDelta(size);
        }
    }
    // A null target is stored as well, to keep the two lists aligned. Touches in such an area
    // reach nothing.
    _passEventObjects.emplace_back(interactionObject);
    // Activated last: hit tests skip inactive areas, so none is hit before its place, size and
    // target are set.
    object->SetActive(true);
    return area;
}

bool TutorialBlocker::IsRegistered(const TutorialInteractionArea& area) const {
    return std::any_of(_tutorialInteractionAreas.begin(), _tutorialInteractionAreas.end(),
                       [&](const auto& a) { return a.get() == &area; });
}

// Both entries are erased before the area is told, so a callback sees it as unregistered and a
// second removal finds nothing. The loop returns at once because the erase has shifted the
// indices.
void TutorialBlocker::RemoveInteractionArea(TutorialInteractionArea* area) {
    if (!area) return;
    for (size_t i = 0; i < _tutorialInteractionAreas.size(); ++i) {
        if (_tutorialInteractionAreas[i].get() != area) continue;
        _tutorialInteractionAreas.erase(_tutorialInteractionAreas.begin() +
                                        static_cast<std::ptrdiff_t>(i));
        _passEventObjects.erase(_passEventObjects.begin() + static_cast<std::ptrdiff_t>(i));
        area->FireDisappeared();
        return;
    }
}

float TutorialBlocker::GetPixelPerWorldUnit() {
    // Once computed the value is kept, so later changes of screen size or camera zoom have no
    // effect. A result of 0 is not kept, and the next call tries again.
    if (_pixelPerWorldUnit != 0) return _pixelPerWorldUnit;
    const engine::Camera* camera =
        CameraGetter::IsInstanceValid() ? CameraGetter::I()->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::main();
    if (!camera || camera->orthographicSize == 0 || !_samplePoint1 || !_samplePoint2) return 0;
    const float screenW = static_cast<float>(engine::Screen::Width());
    const float screenH = static_cast<float>(engine::Screen::Height());
    const float diagonal = std::sqrt(screenW * screenW + screenH * screenH);
    if (diagonal == 0) return 0;
    // An orthographic size is half the visible height. On a 600 x 800 screen with size 5 this is
    // 800 / 10 = 80 pixels per unit; the diagonal is 1000, so sample points 2000 apart double it
    // to 160.
    const float pixelsPerWorldUnit = screenH / (2 * camera->orthographicSize);
    // Where the points really are in their parent (a rect transform places itself from its
    // anchors, not from its local position).
    auto local = [](const engine::Transform& t) {
        const engine::Transform* parent = t.parent();
        return parent ? parent->InverseTransformPoint(t.position()) : t.position();
    };
    const engine::Vec3 a = local(*_samplePoint1);
    const engine::Vec3 b = local(*_samplePoint2);
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    const float factor = std::sqrt(dx * dx + dy * dy + dz * dz) / diagonal;
    _pixelPerWorldUnit = pixelsPerWorldUnit * factor;
    return _pixelPerWorldUnit;
}

bool TutorialBlocker::Contains(const TutorialInteractionArea& area, engine::Vec2 screen) const {
    const engine::RectTransform* rt = area.gameObject().rectTransform();
    if (!rt) return false;
    if (area.Shape() == HighlighterShape::Circle) {
        engine::Vec3 centre = area.transform().position();
        if (!_isInOverlayCanvas && _renderCamera)
            centre = _renderCamera->WorldToScreenPoint(centre);
        const float dx = screen.x - centre.x, dy = screen.y - centre.y;
        const float width = rt->rect().width;
        // Compares squares to avoid a root; a quarter of the squared width is the squared radius.
        // For width 100 the limit is 2500: an offset of (30, 39) gives 2421 and is inside, (30,
        // 40) gives exactly 2500 and is outside.
        return dx * dx + dy * dy < width * width * 0.25f;
    }
    if (_isInOverlayCanvas || !_renderCamera)
        return engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rt, screen);
    // Seen through the render camera: the projected corners' box.
    engine::Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // The first corner seeds the bounds, as starting from 0 would stretch the box to the screen's
    // origin. The edges count as inside.
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 s = _renderCamera->WorldToScreenPoint(corners[i]);
        x0 = i == 0 ? s.x : std::min(x0, s.x);
        x1 = i == 0 ? s.x : std::max(x1, s.x);
        y0 = i == 0 ? s.y : std::min(y0, s.y);
        y1 = i == 0 ? s.y : std::max(y1, s.y);
    }
    return screen.x >= x0 && screen.x <= x1 && screen.y >= y0 && screen.y <= y1;
}

// Where areas overlap, the one requested first wins. Dead or disabled areas are skipped but still
// count in the index, which must also fit the target list.
std::optional<int> TutorialBlocker::IsWithinInteractionArea(const PointerEventData& e) const {
    for (size_t i = 0; i < _tutorialInteractionAreas.size(); ++i) {
        const TutorialInteractionArea* area = _tutorialInteractionAreas[i].get();
        if (!area || !area->isActiveAndEnabled()) continue;
        if (Contains(*area, e.position)) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Null means either outside every area or a target that no longer exists; the handlers treat both
// alike.
engine::GameObject* TutorialBlocker::TargetUnder(const PointerEventData& e) const {
    const auto index = IsWithinInteractionArea(e);
    if (!index) return nullptr;
    return _passEventObjects[static_cast<size_t>(*index)].get();
}

void TutorialBlocker::EndDragOfRemembered(PointerEventData& e) {
    engine::GameObject* last = _lastInteractedObject.get();
    // Forgotten before the handler runs, so the end is sent once. If a drag leaves its area, the
    // first move outside sends the end, and further moves and the final release outside send
    // nothing.
    _lastInteractedObject.reset();
    if (last)
        ExecuteEvents::Execute<engine::ui::IEndDragHandler>(
            last, [&](engine::ui::IEndDragHandler& h) { h.OnEndDrag(e); });
}

void TutorialBlocker::OnPointerDown(PointerEventData& e) {
    engine::GameObject* target = TargetUnder(e);
    if (!target) return;
    // Remembered before the call, so it is already set if the handler looks at it or causes more
    // events.
    _lastInteractedObject = target;
    ExecuteEvents::Execute<engine::ui::IPointerDownHandler>(
        target, [&](engine::ui::IPointerDownHandler& h) { h.OnPointerDown(e); });
}

// Up and click neither use nor change the remembered object; they depend only on where the pointer
// is now.
void TutorialBlocker::OnPointerUp(PointerEventData& e) {
    if (engine::GameObject* target = TargetUnder(e))
        ExecuteEvents::Execute<engine::ui::IPointerUpHandler>(
            target, [&](engine::ui::IPointerUpHandler& h) { h.OnPointerUp(e); });
}

void TutorialBlocker::OnPointerClick(PointerEventData& e) {
    if (engine::GameObject* target = TargetUnder(e))
        ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
            target, [&](engine::ui::IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void TutorialBlocker::OnBeginDrag(PointerEventData& e) {
    engine::GameObject* target = TargetUnder(e);
    if (!target) return;
    _lastInteractedObject = target;
    ExecuteEvents::Execute<engine::ui::IBeginDragHandler>(
        target, [&](engine::ui::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

// Hit-tested afresh on each move, so the target follows the pointer and not the place where the
// drag began.
void TutorialBlocker::OnDrag(PointerEventData& e) {
    engine::GameObject* target = TargetUnder(e);
    if (!target) {
        EndDragOfRemembered(e);
        return;
    }
    _lastInteractedObject = target;
    ExecuteEvents::Execute<engine::ui::IDragHandler>(
        target, [&](engine::ui::IDragHandler& h) { h.OnDrag(e); });
}

// A release inside an area ends the drag on the object under the pointer; outside, the remembered
// object gets the end if it has not had it yet.
void TutorialBlocker::OnEndDrag(PointerEventData& e) {
    engine::GameObject* target = TargetUnder(e);
    if (!target) {
        EndDragOfRemembered(e);
        return;
    }
    _lastInteractedObject = target;
    ExecuteEvents::Execute<engine::ui::IEndDragHandler>(
        target, [&](engine::ui::IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace MergeGame
