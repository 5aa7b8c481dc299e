/*
 * Turns a point or an item of a scroll view's content into the normalized position that centres
 * it, then moves the view there at once or as a glide. An item is first reduced to its centre
 * point, so both kinds of focus end in the same per-axis formula. The focus routines work that
 * position out once and hand it to one shared glide that runs frame by frame.
 */
#include "game/events/challenges/ChallengeScroll.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace QVXGameEvent::ChallengeScroll {

engine::Vec2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scroll,
                                            engine::Vec2 focusPoint) {
    engine::Vec2 out = scroll.normalizedPosition();
    const engine::RectTransform* content = scroll.content.get();
    if (!content) return out;
    const engine::Rect c = content->rect();
    const engine::Vec2 contentSize{c.width, c.height};
    const engine::Vec2 view = content->ParentSize();
    const engine::Vec3 s = content->localScale();
    const float scale[2] = {s.x, s.y};
    const bool scrolls[2] = {scroll.horizontal, scroll.vertical};
    const float cs[2] = {contentSize.x, contentSize.y};
    const float v[2] = {view.x, view.y};
    const float p[2] = {focusPoint.x, focusPoint.y};
    float* o[2] = {&out.x, &out.y};
    for (int axis = 0; axis < 2; ++axis) {
        // The strict size test also keeps the divisor below above zero. Content 1000 wide at scale
        // 1 in a 400 wide view, with the point at 500, gives (500 - 200) / 600 = 0.5; a point at
        // 100 gives a negative value, clamped to 0.
        if (!(v[axis] < cs[axis] * scale[axis]) || !scrolls[axis]) continue;
        *o[axis] = std::clamp(
            (p[axis] * scale[axis] - v[axis] / 2) / (cs[axis] * scale[axis] - v[axis]), 0.0f, 1.0f);
    }
    return out;
}

engine::Vec2 CalculateFocusedScrollPosition(const engine::ui::ScrollRect& scroll,
                                            const engine::RectTransform& item) {
    const engine::RectTransform* content = scroll.content.get();
    if (!content) return scroll.normalizedPosition();
    const engine::Rect r = item.rect();
    const engine::Vec3 centreWorld =
        item.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    const engine::Vec3 local = content->InverseTransformPoint(centreWorld);
    const engine::Rect c = content->rect();
    // Local coordinates count from the pivot, so the pivot's share of the size is added: with
    // pivot 0.5 and width 1000, local x -200 becomes 300.
    return CalculateFocusedScrollPosition(
        scroll, {local.x + c.width * content->pivot.x, local.y + c.height * content->pivot.y});
}

void FocusAtPoint(engine::ui::ScrollRect& scroll, engine::Vec2 point) {
    scroll.SetNormalizedPosition(CalculateFocusedScrollPosition(scroll, point));
}

void FocusOnItem(engine::ui::ScrollRect& scroll, const engine::RectTransform& item) {
    scroll.SetNormalizedPosition(CalculateFocusedScrollPosition(scroll, item));
}

engine::Routine LerpToScrollPositionRoutine(engine::Ref<engine::ui::ScrollRect> scroll,
                                            engine::Vec2 target, float speed) {
    if (!scroll) co_return;
    const engine::Vec2 start = scroll->normalizedPosition();
    float t = 0;
    for (;;) {
        t += speed * engine::Time::unscaledDeltaTime();
        // The view can go away while the routine waits for a frame, so it is tested again on each
        // pass.
        if (!scroll) co_return;
        if (t >= 1) break;
        // Ease-out: at t = 0.5 three quarters of the way is done.
        const float k = 1 - (1 - t) * (1 - t);
        scroll->SetNormalizedPosition(start + (target - start) * k);
        co_await engine::Wait::NextFrame();
    }
    scroll->SetNormalizedPosition(target);
}

engine::Routine FocusAtPointRoutine(engine::Ref<engine::ui::ScrollRect> scroll, engine::Vec2 point,
                                    float speed) {
    if (!scroll) co_return;
    co_await LerpToScrollPositionRoutine(scroll, CalculateFocusedScrollPosition(*scroll, point),
                                         speed);
}

engine::Routine FocusOnItemRoutine(engine::Ref<engine::ui::ScrollRect> scroll,
                                   engine::Ref<engine::RectTransform> item, float speed) {
    if (!scroll || !item) co_return;
    co_await LerpToScrollPositionRoutine(scroll, CalculateFocusedScrollPosition(*scroll, *item),
                                         speed);
}

}  // namespace QVXGameEvent::ChallengeScroll
