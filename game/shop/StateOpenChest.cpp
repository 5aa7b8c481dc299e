#include "game/shop/StateOpenChest.h"

#include <algorithm>
#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/StateRewardAnim.h"
#include "game/shop/themes/ThemeCollectionManager.h"
#include "game/shop/themes/ThemePieceViews.h"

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
    ParticleSystemOnElements.clear();
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    if (themes && ThemeCollectionManager::IsGenPieceReward() && themes->HasAnyAvailablePiece()) {
        _themePieceReward = themes->RandomCollectionPiece();
        isCollectThemePiece = true;
        if (themePieceRewardUI)
            themePieceRewardUI->InitUI(_themePieceReward.first, _themePieceReward.second, 0.8f);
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
    engine::Tweens::DelayedCall(this, 0.5f, [this] {
        if (ImageChest)
            engine::Tweens::PunchScale(ImageChest->transform(), {0, -0.3f, 0}, 0.3f, 10);
        AudioSystem::playEffect("Achievement 2", 1.0f);
        if (shineEllowParticle) shineEllowParticle->Play();
    });
    engine::Tweens::DelayedCall(this, 0.65f, [this] {
        AudioSystem::playEffect(kSparkle, 1.0f);
        if (ImageChest) ImageChest->sprite = {ChestSprite(true), {}};
        if (overlayChestImage) overlayChestImage->gameObject().SetActive(true);
        Show(shinyLightParticle.get(), true);
        if (CanvasGroupReward)
            engine::Tweens::ScaleTo(CanvasGroupReward->transform(), 1.0f, 0.2f)
                .Clock(engine::TweenClock::Real);
    }).Clock(engine::TweenClock::Real);
    if (TextCoinQuanlity) {
        TextCoinQuanlity->text = "+" + std::to_string(coinReward);
        TextCoinQuanlity->color = normalTextColor;
    }
    UpdateRewardListUI();
}

void StateOpenChest::UpdateRewardListUI() {
    Show(themePieceRewardUI ? &themePieceRewardUI->gameObject() : nullptr, isCollectThemePiece);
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
    engine::GameObject* block = BlockOf(text);
    if (!block) {
        if (text) text->text = "+" + std::to_string(count);
        return;
    }
    // Bound to the block: the text is its child and goes with it.
    engine::Tweens::DelayedCall(block, delay, [this, block, text, count] {
        AudioSystem::playEffect(kSparkle, 1.0f);
        text->color = doubleTextColor;
        engine::Tweens::PunchScale(block->transform(), {0.55f, 0.55f, 0.55f}, 0.25f, 5)
            .OnComplete([text, count] { text->text = "+" + std::to_string(count); });
        PlayBlockParticle(block);
    });
}

void StateOpenChest::PlayBlockParticle(engine::GameObject* block) {
    engine::Transform* effect = block ? block->transform().Find("Particle") : nullptr;
    auto* particle = effect ? effect->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particle) return;
    particle->Play();
    ParticleSystemOnElements.emplace_back(particle);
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
        engine::Tweens::DelayedCall(text, delay, [text, shown] { text->text = shown; });
    }
    return true;
}

void StateOpenChest::ShowFinalOption() {
    Show(Option1Button.get(), false);
    Show(Option2Buttons.get(), false);
    engine::Tweens::DelayedCall(this, 0.3f, [this] {
        const bool doubled = FirebaseRemoteConfigMgr::enableDoubleChest &&
                             AdsManager::IsRewardAvailable() && !isCollectThemePiece;
        Show(Option2Buttons.get(), doubled);
        Show(Option1Button.get(), !doubled);
    });
}

void StateOpenChest::OnClaimDoubleClick() {
    AdsManager::ShowRewardVideo(
        engine::Bound(this,
                      [this](bool watched) {
                          if (!watched || !rewardsAreAvailable) return;
                          coinReward *= 2;
                          const std::vector<BoosterType> once = rewards;
                          rewards.insert(rewards.end(), once.begin(), once.end());
                          Show(Option2Buttons.get(), false);
                          float d = 0;
                          for (BoosterType b : {BoosterType::Hint, BoosterType::TileReturn})
                              if (UpdateRewardUI(b, d, true)) d += 0.2f;
                          Show(BlockOf(TextCoinQuanlity.get()), true);
                          PunchText(TextCoinQuanlity.get(), d, coinReward);
                          d += 0.2f;
                          for (BoosterType b : {BoosterType::Freeze, BoosterType::ExtraBox})
                              if (UpdateRewardUI(b, d, true)) d += 0.2f;
                          engine::Tweens::DelayedCall(this, d + 0.7f, [this] { OnClaimClick(); });
                      }),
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
        engine::Tweens::DelayedCall(this, 0.3f, [this] { GameState::OnExit(false); });
    } else {
        GameState::OnExit(isAnim);
    }
    HideChestEffect();
    if (shineEllowParticle) shineEllowParticle->Stop();
    for (auto& particle : ParticleSystemOnElements)
        if (particle) particle->Stop();
    ParticleSystemOnElements.clear();
}

StateOpenChest* StateOpenChest::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateOpenChest>("OpenChest", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -40}, {940, 1260}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 540}, "CHEST");
    popup->shinyLightParticle =
        &L::Picture(panel, "ShinyLight", "Sprites/UI/new_tile_glow", {0, 230}, {560, 560})
             ->gameObject();
    popup->shinyLightParticle->SetActive(false);
    engine::GameObject* shine = L::Panel(panel, "ShineEffect", {0, 230}, {560, 560});
    popup->shineEllowParticle = shine->AddComponent<engine::ParticleSystem>();
    popup->shineEllowParticle->main.playOnAwake = false;
    popup->ImageChest = L::Picture(panel, "ImageChest", "Sprites/UI/chest", {0, 230}, {340, 340});
    popup->overlayChestImage =
        L::Picture(panel, "OverlayChest", "Sprites/UI/new_tile_glow", {0, 230}, {420, 420});
    popup->overlayChestImage->gameObject().SetActive(false);

    engine::GameObject* block = L::Panel(panel, "Rewards", {0, -150}, {860, 340});
    popup->CanvasGroupReward = block->AddComponent<engine::ui::CanvasGroup>();
    // The shown blocks sit side by side, centred: hidden ones leave no gap.
    auto* side = block->AddComponent<engine::ui::HorizontalLayoutGroup>();
    side->spacing = 20;
    side->childControlWidth = side->childControlHeight = false;
    side->childForceExpandWidth = side->childForceExpandHeight = false;
    side->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    engine::Transform& b = block->transform();
    auto item = [&b](const std::string& name, const char* sprite) {
        engine::GameObject* cell = L::Panel(b, name, {}, {190, 190});
        L::Picture(cell->transform(), "Icon", sprite, {0, 20}, {130, 130});
        engine::GameObject* effect = L::Panel(cell->transform(), "Particle", {0, 20}, {190, 190});
        auto* particle = effect->AddComponent<engine::ParticleSystem>();
        particle->main.playOnAwake = false;
        particle->main.loop = false;
        particle->main.duration = 0.3f;
        particle->main.startLifetime = 0.6f;
        return L::Label(cell->transform(), "Quantity", "", {0, -70}, {190, 60}, 46);
    };
    popup->TextCoinQuanlity = item("Coin", "Sprites/UI/coin");
    popup->TextHintQuanlity = item("Hint", "Sprites/UI/BoosterHint");
    popup->TextTileReturnQuanlity = item("TileReturn", "Sprites/UI/BoosterTileReturn");
    popup->TextFreezeQuanlity = item("Freeze", "Sprites/UI/BoosterFreeze");
    popup->TextExtraBoxQuanlity = item("ExtraBox", "Sprites/UI/BoosterExtraBox");
    popup->themePieceRewardUI = ThemePieceRewardUI::Build(b, "ThemePiece", {});

    popup->Option1Button =
        &L::Button(panel, "ButtonClaim", "Claim", {0, -440}, {420, 130}, [popup] {
             popup->OnClaimClick();
         })->gameObject();
    engine::GameObject* row = L::Panel(panel, "Option2Buttons", {0, -440}, {900, 140});
    L::Button(row->transform(), "ButtonClaim", "Claim", {-220, 0}, {380, 130},
              [popup] { popup->OnClaimClick(); });
    L::Button(row->transform(), "ButtonClaimDouble", "x2", {220, 0}, {380, 130},
              [popup] { popup->OnClaimDoubleClick(); });
    popup->Option2Buttons = row;
    return popup;
}
