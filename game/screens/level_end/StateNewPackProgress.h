#pragma once
// The pack-progress popup "NewPackProgress": after a won level that completes an unlock step it
// fills the unlock bar to 100 %, performs the unlock (and queues the new tile templates for the
// next levels), and 2.2 s later opens "NewPack".
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class StateNewPackProgress : public GameState {
public:
    static constexpr float kUnreadPos = -1000000;

    engine::Ref<engine::RectTransform> ProgressParent;
    engine::Ref<engine::ui::CanvasGroup> ProgressCvg;
    engine::Ref<engine::ui::Image> ProgressImage;
    // The percent sign first, then the number.
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::ui::Image> MysteryTileImage;
    float MysteryTilePos = kUnreadPos;

    void Start() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override { GameState::OnExit(isAnim); }
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }

    void IncreaseProgressAnimation(int progress, int needed);
    // "%" followed by fraction x 100 to the nearest whole number.
    static std::string PercentText(double fraction);
    // Moves the loader's pending tile templates after one unlock: o tiles of the pack in
    // progress and q packs before it, the pack state now read from the store.
    static void UpdateLoaderTemplates(int o, int q);

    // The popup with its authored layout.
    static StateNewPackProgress* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
