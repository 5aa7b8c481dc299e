#pragma once
// An on/off switch. A click flips it (a toggle in a group that may not be switched off stays
// on); onValueChanged runs on every change except through SetIsOnWithoutNotify. The graphic
// (the check mark) shows only while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    void RemapCopiedReferences(const CopyMap& copies) override {
        Selectable::RemapCopiedReferences(copies);
        copies.Remap(graphic);
        copies.Remap(group_);
    }
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
