/*
 * Tracks the current page and moves pages by tweening their anchored x. A choice goes through
 * setCurrentItem, which tells the two listeners, and then LayoutAndSlide, which lines up the pages
 * on the way and slides them. A drag calls SwipingPages again and again with its total length, and
 * its release calls CheckAndPlayAnimation, which picks a page and takes the same setCurrentItem
 * path. diff_ holds the last drag length between those calls and returns to 0 once a page is set.
 */
#include "game/screens/home/BottomController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/screens/home/IItemBottomListener.h"
#include "game/screens/home/ItemBottom.h"

using engine::RectTransform;
using engine::Tweens;

namespace {

// The page's horizontal place, tweened on real time like every UI move.
engine::Tween& SlideX(RectTransform& rt, float to, float duration) {
    return Tweens::AnchorX(rt, to, duration).Clock(engine::TweenClock::Real);
}

}  // namespace

void BottomController::Awake() {
    if (RectTransform* rt = gameObject().rectTransform()) width_ = rt->rect().width;
    currentItem_ = m_Default;
    for (const auto& item : m_ListItem) {
        if (!item || !item->Content()) continue;
        item->Content()->gameObject().SetActive(item == m_Default);
    }
    // A duration of 0 tells the default page that it is there at once, with no slide.
    if (m_Default && m_Default->Listener()) m_Default->Listener()->WillPresent(0);
}

int BottomController::IndexOf(const ItemBottom* item) const {
    for (size_t i = 0; i < m_ListItem.size(); ++i)
        if (m_ListItem[i].get() == item) return static_cast<int>(i);
    return -1;
}

int BottomController::FindIndex(const ItemBottom* /*item*/) const {
    const int i = IndexOf(currentItem_.get());
    return i < 0 ? 0 : i;
}

ItemBottom* BottomController::GetNextItem(bool right) const {
    const int i = FindIndex(currentItem_.get()) + (right ? 1 : -1);
    if (i < 0 || i >= static_cast<int>(m_ListItem.size())) return nullptr;
    return m_ListItem[i].get();
}

void BottomController::setCurrentItem(ItemBottom* item) {
    if (!item) return;
    nextItem_ = item;
    // The listeners are told before LayoutAndSlide, which overwrites currentItem_ and with it the
    // page to dismiss.
    if (item != currentItem_.get()) {
        if (currentItem_ && currentItem_->Listener())
            currentItem_->Listener()->WillDismiss(movingDuration);
        if (item->Listener()) item->Listener()->WillPresent(movingDuration);
    }
    LayoutAndSlide();
    diff_ = 0;
}

void BottomController::LayoutAndSlide() {
    const int i = IndexOf(nextItem_.get());
    // Read before currentItem_ is replaced; afterwards the start and the goal would be the same
    // page.
    const int j = FindIndex(currentItem_.get());
    currentItem_ = nextItem_;
    if (i < 0) return;
    isRight_ = j < i;
    std::vector<RectTransform*> travel;
    for (int k = j;; k += isRight_ ? 1 : -1) {
        if (m_ListItem[k] && m_ListItem[k]->Content()) travel.push_back(m_ListItem[k]->Content());
        if (k == i) break;
    }
    // From page 2 to page 0 at width 1080, pages 2, 1 and 0 are set at 0, -1080 and -2160; the
    // shift of +2160 then takes them to 2160, 1080 and 0.
    const float side = isRight_ ? width_ : -width_;
    for (size_t p = 0; p < travel.size(); ++p) {
        RectTransform* rt = travel[p];
        rt->gameObject().SetActive(true);
        Tweens::Kill(rt);
        rt->SetAnchoredPosition({static_cast<float>(p) * side, rt->anchoredPosition.y});
    }
    // When the current page is chosen again it is the only one in the list, and it has just been
    // put back at x 0.
    if (travel.size() < 2) return;
    const float shift = -static_cast<float>(travel.size() - 1) * side;
    for (RectTransform* rt : travel) SlideX(*rt, rt->anchoredPosition.x + shift, movingDuration);
}

void BottomController::SwipingPages(float difference, float speed) {
    if (IsPlaying) return;
    // The difference is the drag's whole length, so only the change since the last call moves the
    // pages: 30 and then 50 gives a step of 20 to the left.
    const float delta = difference - diff_;
    for (const auto& item : m_ListItem) {
        RectTransform* rt = item ? item->Content() : nullptr;
        if (!rt || !rt->gameObject().activeSelf()) continue;
        // The last step ends where it was going first: drags come every frame, faster than a
        // step takes, and a step started from a half-way place would lose the rest.
        Tweens::Kill(rt, true);
        SlideX(*rt, rt->anchoredPosition.x - delta, speed);
    }
    diff_ = difference;
}

void BottomController::CheckAndPlayAnimation() {
    ItemBottom* candidate = currentItem_.get();
    const RectTransform* rt = candidate ? candidate->Content() : nullptr;
    const float x = rt ? rt->anchoredPosition.x : 0;
    // A page dragged to x -250 asks for the right neighbour, one at 250 for the left. At either
    // end there is none, and the current page stays the candidate.
    if (std::fabs(x) > kSwipeThreshold)
        if (ItemBottom* next = GetNextItem(x <= 0)) candidate = next;
    setCurrentItem(candidate);
}
