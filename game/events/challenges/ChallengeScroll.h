#pragma once
// Scrolling a scroll view so that a point, or an item, of its content comes into focus.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace QVXGameEvent::ChallengeScroll {

// Per axis that scrolls and whose content is larger than the viewport: the point (content
// units from the content's lower-left corner) centred in the viewport, clamped to 0..1; other
// axes keep their position.
engine::Vec2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scroll,
                                            engine::Vec2 focusPoint);
engine::Vec2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scroll,
                                            const engine::RectTransform& item);
void FocusAtPoint(engine::ui::ScrollRect& scroll, engine::Vec2 point);
void FocusOnItem(engine::ui::ScrollRect& scroll, const engine::RectTransform& item);

// Routines that glide there on real time with an ease-out, `speed` times the glide per second
// (2 takes half a second), ending exactly on the target. The target is fixed at the start.
engine::Routine LerpToScrollPositionRoutine(engine::Ref<engine::ui::ScrollRect> scroll,
                                            engine::Vec2 target, float speed);
engine::Routine FocusAtPointRoutine(engine::Ref<engine::ui::ScrollRect> scroll, engine::Vec2 point,
                                    float speed);
engine::Routine FocusOnItemRoutine(engine::Ref<engine::ui::ScrollRect> scroll,
                                   engine::Ref<engine::RectTransform> item, float speed);

}  // namespace QVXGameEvent::ChallengeScroll
