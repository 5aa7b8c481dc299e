#include "game/shop/StateOpenChest.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/core/GameData.h"
#include "game/core/GameDataEvents.h"
#include "game/core/GameStateTitleDetail.h"
#include "game/core/StateManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/LevelEndLayout.h"
#include "game/shop/StateRewardAnim.h"
#include "game/shop/themes/ThemeCollectionManager.h"

namespace {

constexpr const char* kSparkle = "Sparkly Fairy Magic 2";

const char* ChestSprite(bool open) {
    if (StateOpenChest::IsStarChest)
        return open ? "Sprites/UI/star_chest_open" : "Sprites/UI/star_chest";
    return open ? "Sprites/UI/chest_open" : "Sprites/UI/chest";
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
engine::GameObject* BlockOf(engine::ui::Text* text) {
    if (!text || !text->transform().parent()) return nullptr;
    return &text->transform().parent()->gameObject();
}

}  // namespace

void StateOpenChest::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    rewardsAreAvailable = true;
    rewards.clear();
    isCollectThemePiece = false;
    coinReward = 0;
    _themePieceReward = {-1, -1};
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    if (themes && ThemeCollectionManager::IsGenPieceReward() && themes->HasAnyAvailablePiece()) {
        _themePieceReward = themes->RandomCollectionPiece();
        isCollectThemePiece = true;
        if (themePieceText)
            themePieceText->text = "Theme " + std::to_string(_themePieceReward.first + 1) +
                                   " piece " + std::to_string(_themePieceReward.second + 1) + "/9";
        engine::Log::Info(
            "theme collection: random theme piece: themeIndex: ", _themePieceReward.first + 1,
            ", pieceIndex: ", _themePieceReward.second + 1);
    } else {
        RandomRewards();
    }
    StartPunchEffect();
    ShowFinalOption();
}

void StateOpenChest::RandomRewards() {
    std::vector<BoosterType> candidates;
    for (BoosterType b :
         {BoosterType::Freeze, BoosterType::Hint, BoosterType::ExtraBox, BoosterType::TileReturn})
        if (BoosterTypeExtensions::RequiredLevel(b) <= GameData::GetCurrentLevel())
            candidates.push_back(b);
    engine::Random& random = engine::Random::Shared();
    if (!candidates.empty())
        for (int i = 0; i < 2; ++i)
            rewards.push_back(
                candidates[static_cast<size_t>(random.Range(0, 10000)) % candidates.size()]);
    coinReward = random.Range(6, 20);
}

void StateOpenChest::StartPunchEffect() {
    if (ImageChest) ImageChest->sprite = {ChestSprite(false), {}};
    if (CanvasGroupReward) CanvasGroupReward->transform().SetLocalScale({0, 0, 0});
    engine::Ref<StateOpenChest> self(this);
    engine::Tweens::DelayedCall(this, 0.5f, [self] {
        if (!self || !self->ImageChest) return;
        engine::Tweens::PunchScale(self->ImageChest->transform(), {0, -0.3f, 0}, 0.3f, 10);
        AudioSystem::playEffect("Achievement 2", 1.0f);
    });
    engine::Tweens::DelayedCall(this, 0.65f, [self] {
        if (!self) return;
        AudioSystem::playEffect(kSparkle, 1.0f);
        if (self->ImageChest) self->ImageChest->sprite = {ChestSprite(true), {}};
        if (self->overlayChestImage) self->overlayChestImage->gameObject().SetActive(true);
        Show(self->shinyLightParticle.get(), true);
        if (self->CanvasGroupReward)
            engine::Tweens::ScaleTo(self->CanvasGroupReward->transform(), 1.0f, 0.2f)
                .Clock(engine::TweenClock::Real);
    }).Clock(engine::TweenClock::Real);
    if (TextCoinQuanlity) {
        TextCoinQuanlity->text = "+" + std::to_string(coinReward);
        TextCoinQuanlity->color = normalTextColor;
    }
    UpdateRewardListUI();
}

void StateOpenChest::UpdateRewardListUI() {
    Show(themePieceRewardUI.get(), isCollectThemePiece);
    Show(BlockOf(TextCoinQuanlity.get()), coinReward > 0);
    for (BoosterType b :
         {BoosterType::Hint, BoosterType::TileReturn, BoosterType::Freeze, BoosterType::ExtraBox})
        UpdateRewardUI(b, 0, false);
}

engine::ui::Text* StateOpenChest::TextOf(BoosterType boosterType) const {
    switch (boosterType) {
        case BoosterType::Hint: return TextHintQuanlity.get();
        case BoosterType::Freeze: return TextFreezeQuanlity.get();
        case BoosterType::TileReturn: return TextTileReturnQuanlity.get();
        case BoosterType::ExtraBox: return TextExtraBoxQuanlity.get();
        default: return nullptr;
    }
}

void StateOpenChest::PunchText(engine::ui::Text* text, float delay, int count) {
    engine::Ref<engine::ui::Text> target(text);
    engine::Ref<StateOpenChest> self(this);
    engine::Tweens::DelayedCall(this, delay, [self, target, count] {
        if (!self || !target) return;
        AudioSystem::playEffect(kSparkle, 1.0f);
        target->color = self->doubleTextColor;
        engine::GameObject* block = BlockOf(target.get());
        const std::string shown = "+" + std::to_string(count);
        if (!block) {
            target->text = shown;
            return;
        }
        engine::Tweens::PunchScale(block->transform(), {0.55f, 0.55f, 0.55f}, 0.25f, 5)
            .OnComplete([target, shown] {
                if (target) target->text = shown;
            });
    });
}

bool StateOpenChest::UpdateRewardUI(BoosterType boosterType, float delay, bool withPunchEffect) {
    const int count = static_cast<int>(std::count(rewards.begin(), rewards.end(), boosterType));
    engine::ui::Text* text = TextOf(boosterType);
    Show(BlockOf(text), count > 0);
    if (count == 0 || !text) return count > 0;
    if (withPunchEffect) {
        PunchText(text, delay, count);
        return true;
    }
    text->color = normalTextColor;
    const std::string shown = "+" + std::to_string(count);
    if (delay <= 0) {
        text->text = shown;
    } else {
        engine::Ref<engine::ui::Text> target(text);
        engine::Tweens::DelayedCall(this, delay, [target, shown] {
            if (target) target->text = shown;
        });
    }
    return true;
}

void StateOpenChest::ShowFinalOption() {
    Show(Option1Button.get(), false);
    Show(Option2Buttons.get(), false);
    engine::Ref<StateOpenChest> self(this);
    engine::Tweens::DelayedCall(this, 0.3f, [self] {
        if (!self) return;
        const bool doubled = FirebaseRemoteConfigMgr::enableDoubleChest &&
                             AdsManager::IsRewardAvailable() && !self->isCollectThemePiece;
        Show(self->Option2Buttons.get(), doubled);
        Show(self->Option1Button.get(), !doubled);
    });
}

void StateOpenChest::OnClaimDoubleClick() {
    engine::Ref<StateOpenChest> self(this);
    AdsManager::ShowRewardVideo(
        [self](bool watched) {
            if (!self || !watched || !self->rewardsAreAvailable) return;
            self->coinReward *= 2;
            const std::vector<BoosterType> once = self->rewards;
            self->rewards.insert(self->rewards.end(), once.begin(), once.end());
            Show(self->Option2Buttons.get(), false);
            float d = 0;
            for (BoosterType b : {BoosterType::Hint, BoosterType::TileReturn})
                if (self->UpdateRewardUI(b, d, true)) d += 0.2f;
            Show(BlockOf(self->TextCoinQuanlity.get()), true);
            self->PunchText(self->TextCoinQuanlity.get(), d, self->coinReward);
            d += 0.2f;
            for (BoosterType b : {BoosterType::Freeze, BoosterType::ExtraBox})
                if (self->UpdateRewardUI(b, d, true)) d += 0.2f;
            engine::Tweens::DelayedCall(self.get(), d + 0.7f, [self] {
                if (self) self->OnClaimClick();
            });
        },
        "DoubleChestRewards");
}

void StateOpenChest::OnClaimClick() {
    if (!rewardsAreAvailable) return;
    rewardsAreAvailable = false;
    using EventTracking::BoosterTrackingHelper;
    using EventTracking::ItemIDSource;
    const ItemIDSource source = IsStarChest ? ItemIDSource::ChestStar : ItemIDSource::ChestLevel;
    const int level = GameData::GetCurrentLevel() + 1;
    // The chest is used up now that its contents are granted.
    if (IsStarChest)
        GameData::ResetStarChestProgress();
    else
        GameData::OnClaimLevelChest();
    for (BoosterType b : rewards) {
        BoosterTypeExtensions::Increase(b, 1);
        BoosterTrackingHelper::TrackClaim(source, BoosterTypeExtensions::ToEventTrackingItemType(b),
                                          1, level, false);
    }
    TrackingManager::TrackEvent(IsStarChest ? "ClaimStarChest" : "ClaimLevelChest");
    StateManager* states = StateManager::I();
    if (states) states->ExitPopUp();
    GameDataEvents::ChestClaimed().Invoke();
    if (coinReward > 0) {
        GameData::IncreaseGem(coinReward, "unknow");
        BoosterTrackingHelper::TrackClaim(source, EventTracking::ItemType::Coin, coinReward, level,
                                          false);
    }
    StateRewardAnim* flyIn = StateRewardAnim::Instance.get();
    if (isCollectThemePiece) {
        if (ThemeCollectionManager* themes = ThemeCollectionManager::I())
            themes->CollectPiece(_themePieceReward.first, _themePieceReward.second);
        if (flyIn)
            flyIn->PlayThemePieceRewardAnim(_themePieceReward.first, _themePieceReward.second, 0,
                                            {});
    } else if (flyIn) {
        flyIn->SetUpReward(coinReward, StateRewardAnim::GetBoosterRewardList(rewards), 0, {});
    }
    if (states) states->LoadPopup("StateRewardAnim");
}

void StateOpenChest::HideChestEffect() {
    Show(shinyLightParticle.get(), false);
    if (overlayChestImage) overlayChestImage->gameObject().SetActive(false);
}

void StateOpenChest::OnExit(bool isAnim) {
    if (isCollectThemePiece && canvasGroup()) {
        engine::ui::Fade(*canvasGroup(), 0, 0.3f);
        engine::Ref<StateOpenChest> self(this);
        engine::Tweens::DelayedCall(this, 0.3f, [self] {
            if (self) self->GameState::OnExit(false);
        });
    } else {
        GameState::OnExit(isAnim);
    }
    HideChestEffect();
}

StateOpenChest* StateOpenChest::Create(engine::Transform* parent, int sortingOrder) {
    using L = LevelEndLayout;
    auto* popup = CreateScreen<StateOpenChest>("OpenChest", parent, sortingOrder);
    engine::Ref<StateOpenChest> self(popup);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -40}, {940, 1260}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 540}, "CHEST");
    popup->shinyLightParticle =
        &L::Picture(panel, "ShinyLight", "Sprites/UI/new_tile_glow", {0, 230}, {560, 560})
             ->gameObject();
    popup->shinyLightParticle->SetActive(false);
    popup->ImageChest = L::Picture(panel, "ImageChest", "Sprites/UI/chest", {0, 230}, {340, 340});
    popup->overlayChestImage =
        L::Picture(panel, "OverlayChest", "Sprites/UI/new_tile_glow", {0, 230}, {420, 420});
    popup->overlayChestImage->gameObject().SetActive(false);

    engine::GameObject* block = L::Panel(panel, "Rewards", {0, -150}, {860, 340});
    popup->CanvasGroupReward = block->AddComponent<engine::ui::CanvasGroup>();
    engine::Transform& b = block->transform();
    auto item = [&b](const std::string& name, const char* sprite, engine::Vec2 at) {
        engine::GameObject* cell = L::Panel(b, name, at, {190, 190});
        L::Picture(cell->transform(), "Icon", sprite, {0, 20}, {130, 130});
        return L::Label(cell->transform(), "Quantity", "", {0, -70}, {190, 60}, 46);
    };
    popup->TextCoinQuanlity = item("Coin", "Sprites/UI/coin", {-340, 0});
    popup->TextHintQuanlity = item("Hint", "Sprites/UI/BoosterHint", {-170, 0});
    popup->TextTileReturnQuanlity = item("TileReturn", "Sprites/UI/BoosterTileReturn", {0, 0});
    popup->TextFreezeQuanlity = item("Freeze", "Sprites/UI/BoosterFreeze", {170, 0});
    popup->TextExtraBoxQuanlity = item("ExtraBox", "Sprites/UI/BoosterExtraBox", {340, 0});
    engine::GameObject* piece = L::Panel(b, "ThemePiece", {0, 0}, {500, 300});
    L::Picture(piece->transform(), "Piece", "Sprites/UI/mystery_tile", {0, 40}, {180, 180});
    popup->themePieceText = L::Label(piece->transform(), "PieceText", "", {0, -110}, {500, 60}, 40);
    popup->themePieceRewardUI = piece;

    popup->Option1Button = &L::Button(panel, "ButtonClaim", "Claim", {0, -440}, {420, 130}, [self] {
                                if (self) self->OnClaimClick();
                            })->gameObject();
    engine::GameObject* row = L::Panel(panel, "Option2Buttons", {0, -440}, {900, 140});
    L::Button(row->transform(), "ButtonClaim", "Claim", {-220, 0}, {380, 130}, [self] {
        if (self) self->OnClaimClick();
    });
    L::Button(row->transform(), "ButtonClaimDouble", "x2", {220, 0}, {380, 130}, [self] {
        if (self) self->OnClaimDoubleClick();
    });
    popup->Option2Buttons = row;
    return popup;
}
