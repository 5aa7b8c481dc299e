#pragma once
// The page switcher of the home screen's bottom bar. Pages stand side by side, one width apart;
// a move slides every page between the current and the chosen one so that the chosen one lands
// where the current one stood, and tells only those two (the pages passed over stay on beside
// the screen). A drag moves the shown pages with the finger; released more than 200 units off,
// the neighbour on that side comes in, else the page slides back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ItemBottom;

class BottomController : public engine::Behaviour {
public:
    static constexpr float kSwipeThreshold = 200;

    std::vector<engine::Ref<ItemBottom>> m_ListItem;
    engine::Ref<ItemBottom> m_Default;
    float movingDuration = 0.5f;
    // No operation sets it; drags are ignored while it is on.
    bool IsPlaying = false;

    void Awake() override;

    void setCurrentItem(ItemBottom* item);
    void SwipingPages(float difference, float speed);
    void CheckAndPlayAnimation();
    // The neighbour on the right (true) or left of the current page, or none at either end.
    ItemBottom* GetNextItem(bool right) const;
    // The index of the current page (0 when it is not in the list).
    int FindIndex(const ItemBottom* item) const;

    ItemBottom* currentItem() const { return currentItem_.get(); }
    float width() const { return width_; }
    bool isRight() const { return isRight_; }

private:
    int IndexOf(const ItemBottom* item) const;
    void LayoutAndSlide();

    engine::Ref<ItemBottom> currentItem_;
    engine::Ref<ItemBottom> nextItem_;
    float width_ = 0;
    bool isRight_ = false;
    float diff_ = 0;
};
