#pragma once
// The popup "OpenChest": opens the level chest or the star chest, rolls its contents (a theme
// piece, or two boosters and 6 to 19 coins), lets the player claim them, or double them for a
// rewarded video, and flies them home. The chest is used up when its contents are granted, so a
// player who leaves the game while the popup is up keeps the chest.
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"
#include "game/level/play/boosters/BoosterType.h"

class ThemePieceRewardUI;
namespace engine {
class GameObject;
class ParticleSystem;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class StateOpenChest : public GameState {
public:
    // Which chest the next opening shows.
    static inline bool IsStarChest = false;

    engine::Ref<engine::ui::Image> ImageChest, overlayChestImage;
    engine::Ref<engine::ui::CanvasGroup> CanvasGroupReward;
    engine::Ref<engine::ui::Text> TextCoinQuanlity, TextHintQuanlity, TextFreezeQuanlity,
        TextTileReturnQuanlity, TextExtraBoxQuanlity;
    // Shows a rolled theme piece over its part of the theme's picture.
    engine::Ref<ThemePieceRewardUI> themePieceRewardUI;
    // The shine behind the chest.
    engine::Ref<engine::ParticleSystem> shineEllowParticle;
    engine::Ref<engine::GameObject> shinyLightParticle, Option1Button, Option2Buttons;
    engine::Color normalTextColor{1, 1, 1, 1};
    engine::Color doubleTextColor{1, 0.92156863f, 0.015686275f, 1};

    int coinReward = 0;
    std::vector<BoosterType> rewards;
    bool rewardsAreAvailable = false;
    bool isCollectThemePiece = false;
    std::pair<int, int> _themePieceReward{-1, -1};
    // Effects started on reward blocks, stopped when the popup leaves.
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystemOnElements;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    // The back key does nothing here (as for every screen): the chest has to be claimed.

    void RandomRewards();
    void StartPunchEffect();
    void ShowFinalOption();
    void UpdateRewardListUI();
    // Whether the booster is among the rewards (its block shows then).
    bool UpdateRewardUI(BoosterType boosterType, float delay, bool withPunchEffect);
    void HideChestEffect();
    void OnClaimClick();
    void OnClaimDoubleClick();

    static StateOpenChest* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    engine::ui::Text* TextOf(BoosterType boosterType) const;
    void PunchText(engine::ui::Text* text, float delay, int count);
    // Starts the effect under a reward block, if it has one, and keeps it to stop on exit.
    void PlayBlockParticle(engine::GameObject* block);
};
