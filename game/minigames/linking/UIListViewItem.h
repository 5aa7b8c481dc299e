#pragma once
// The base of the rows of a list view: shows one data item, and tells its OnClick when pressed.
#include <any>
#include <functional>

#include "engine/core/Component.h"

class UIListViewItem : public engine::Behaviour {
public:
    std::function<void(UIListViewItem*)> OnClick;

    virtual void updateUI(const std::any& /*data*/) {}
    virtual void onClick() {
        if (OnClick) OnClick(this);
    }
};

namespace Pellarin {
// A row of the linking game's level list.
class LevelItemUI : public UIListViewItem {};
}  // namespace Pellarin
