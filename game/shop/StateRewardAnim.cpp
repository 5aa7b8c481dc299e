#include "game/shop/StateRewardAnim.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/components/BoosterAnimController.h"
#include "game/screens/components/CoinFountainController.h"
#include "game/screens/components/FakeShadowText.h"
#include "game/screens/components/RewardAnimController.h"
#include "game/screens/components/TextFadeInThenFlyUp.h"
#include "game/screens/components/ThemePieceAnimController.h"
#include "game/screens/components/UIParticleAttractor.h"
#include "game/shop/themes/ThemePieceViews.h"

namespace {

// The bottom bar's collection tab, where a theme piece flies.
constexpr const char* kCollectionButtonPath =
    "Panel/BottomPanel/BottomNavigationBar/Tabs/TabCollection";

void SetShield(engine::ui::Image* shield, bool blocks) {
    if (shield) shield->raycastTarget = blocks;
}

// A label with its shadow copy, as the fly-ins write it.
FakeShadowText* ShadowLabel(engine::Transform& parent, const std::string& name, int fontSize) {
    engine::GameObject* go = UiLayout::Create(name, parent, {0.5f, 0.5f}, {}, {260, 90});
    auto* fake = go->AddComponent<FakeShadowText>();
    engine::ui::Text* shadow = UiLayout::Label(go->transform(), "Shadow", "", fontSize);
    UiLayout::Place(shadow->gameObject(), {0.5f, 0.5f}, {3, -4}, {260, 90});
    shadow->color = {0.1f, 0.05f, 0.2f, 0.6f};
    engine::ui::Text* main = UiLayout::Label(go->transform(), "Main", "", fontSize);
    UiLayout::Place(main->gameObject(), {0.5f, 0.5f}, {}, {260, 90});
    fake->shadowText2 = shadow;
    fake->mainText = main;
    return fake;
}

std::shared_ptr<engine::Prefab> BoosterItemTemplate() {
    return std::make_shared<engine::Prefab>(
        "BoosterRewardItem",
        [](engine::GameObject& item) {
            item.rectTransform()->SetSizeDelta({120, 120});
            auto* ui = item.AddComponent<BoosterRewardUI>();
            engine::GameObject* reward =
                UiLayout::Create("Reward", item.transform(), {0.5f, 0.5f}, {}, {120, 120});
            engine::ui::Image* image = UiLayout::Picture(*reward, "Sprites/UI/BoosterHint");
            ui->rewardImage = image;
            ui->icon = image;
            ui->hintSprite.path = "Sprites/UI/BoosterHint";
            ui->freezeSprite.path = "Sprites/UI/BoosterFreeze";
            ui->tileReturnSprite.path = "Sprites/UI/BoosterTileReturn";
            ui->extraBoxSprite.path = "Sprites/UI/BoosterExtraBox";
            ui->thunderSprite.path = "Sprites/UI/booster_thunder";
            ui->extraTimeSprite.path = "Sprites/UI/booster_extra_time";
            FakeShadowText* quantity = ShadowLabel(item.transform(), "Quantity", 52);
            UiLayout::Place(quantity->gameObject(), {0.5f, 0.5f}, {50, -55}, {160, 80});
            ui->quantityText = quantity;
            ui->rectTransform = item.rectTransform();
            ui->particleParent = item.rectTransform();
        },
        true);
}

}  // namespace

void StateRewardAnim::Awake() { Instance = this; }

void StateRewardAnim::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void StateRewardAnim::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    FindHomeTargets();
    // The home screen's top-right buttons stay as they are: showing them is an empty step there.
}

void StateRewardAnim::OnAppearAfterDismissHigherState() {
    if (isPlayThemePieceReward) return;
    StartRoutine(CoinAndBoosterRoutine());
}

void StateRewardAnim::SetUpReward(int coin, std::optional<BoosterList> rewardList,
                                  float delayBeforeAnim, std::function<void()> callback) {
    _coin = coin;
    _rewardList = std::move(rewardList);
    _delayBeforeAnim = delayBeforeAnim;
    _callback = std::move(callback);
    isPlayThemePieceReward = false;
}

void StateRewardAnim::PlayThemePieceRewardAnim(int themeIndex, int pieceIndex,
                                               float delayBeforeAnim,
                                               std::function<void()> callback) {
    _callback = std::move(callback);
    _themePieceReward = {themeIndex, pieceIndex};
    _delayBeforeAnim = delayBeforeAnim;
    isPlayThemePieceReward = true;
    SetShield(shield.get(), true);
    if (!rewardAnimController) {
        Finish();
        return;
    }
    FindHomeTargets();
    rewardAnimController->PlayThemePieceRewardAnim(themeIndex, pieceIndex,
                                                   engine::Bound(this, [this] { Finish(); }));
}

engine::Routine StateRewardAnim::CoinAndBoosterRoutine() {
    // The routine stops with its owner, so nothing below runs on a destroyed screen.
    co_await engine::Wait::Seconds(_delayBeforeAnim);
    SetShield(shield.get(), true);
    if (!rewardAnimController) {
        Finish();
        co_return;
    }
    rewardAnimController->PlayRewardAnim(_coin, _rewardList,
                                         engine::Bound(this, [this] { Finish(); }));
}

void StateRewardAnim::FindHomeTargets() {
    RewardAnimController* controller = rewardAnimController.get();
    StateManager* states = StateManager::I();
    if (!controller ||
        (controller->desUICoinHome && controller->themePieceAnimController &&
         controller->themePieceAnimController->collectionButton) ||
        !states)
        return;
    GameState* home = states->FindStateByName("Home");
    if (!home) return;
    engine::Transform& h = home->transform();
    if (auto* coin = h.Find("Panel/CoinBar/Coin"))
        controller->desUICoinHome = coin->gameObject().rectTransform();
    if (auto* text = h.Find("Panel/CoinBar/CoinQuanlity"))
        controller->txtCoinHome = text->gameObject().GetComponent<engine::ui::Text>();
    if (auto* play = h.Find("Panel/Pages/HomePage/ButtonPlay"))
        controller->playButtonHome = play->gameObject().rectTransform();
    if (auto* tab = h.Find(kCollectionButtonPath); tab && controller->themePieceAnimController)
        controller->themePieceAnimController->collectionButton = tab->gameObject().rectTransform();
}

void StateRewardAnim::Finish() {
    if (auto callback = std::exchange(_callback, nullptr)) callback();
    SetShield(shield.get(), false);
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

StateRewardAnim::BoosterList StateRewardAnim::GetBoosterRewardList(
    const std::vector<BoosterType>& rewards) {
    BoosterList out;
    for (BoosterType type : rewards) {
        auto it = std::find_if(
            out.begin(), out.end(),
            [type](const BoosterRewardUI::BoosterRewardData& r) { return r.Type == type; });
        if (it != out.end())
            ++it->Quantity;
        else
            out.emplace_back(type, 1, false);
    }
    return out;
}

std::pair<int, StateRewardAnim::BoosterList> StateRewardAnim::GetCoinAndBoosterRewardList(
    const std::vector<OfferContentsConfig::RewardData>& rewards) {
    int coins = 0;
    BoosterList boosters;
    for (const auto& line : rewards) {
        if (auto type = BoosterTypeExtensions::TryToConvertBoosterType(line.RewardName))
            boosters.emplace_back(*type, line.Quantity, false);
        else if (line.RewardName == "C")
            coins = line.Quantity;
    }
    return {coins, boosters};
}

void StateRewardAnim::ShowAfterLeaving(
    const std::vector<OfferContentsConfig::RewardData>& rewards) {
    StateManager* states = StateManager::I();
    if (!states) return;
    states->ExitPopUp();
    auto [coins, boosters] = GetCoinAndBoosterRewardList(rewards);
    if (Instance) Instance->SetUpReward(coins, std::move(boosters), 0, {});
    states->LoadPopup("StateRewardAnim");
}

StateRewardAnim* StateRewardAnim::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateRewardAnim>("StateRewardAnim", parent, sortingOrder);
    popup->Instance = popup;
    engine::Transform& root = popup->transform();

    // The shield covers the whole screen, invisible; it blocks taps only while rewards fly.
    engine::GameObject* shieldGo = UiLayout::Create("Shield", root, {0.5f, 0.5f}, {}, {0, 0});
    UiLayout::Stretch(*shieldGo);
    popup->shield = shieldGo->AddComponent<engine::ui::Image>();
    popup->shield->color = {0, 0, 0, 0};
    popup->shield->raycastTarget = false;

    engine::GameObject* rig = UiLayout::Create("RewardAnim", root, {0.5f, 0.5f}, {}, {0, 0});
    // The "+coins" text that pops in and rises while the coins fly.
    engine::GameObject* rise = &ShadowLabel(rig->transform(), "AmountText", 72)->gameObject();
    UiLayout::Place(*rise, {0.5f, 0.5f}, {0, 120}, {260, 90});
    rise->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    auto* flyUp = rig->AddComponent<TextFadeInThenFlyUp>();
    flyUp->text = rise->rectTransform();

    engine::GameObject* fountainGo =
        UiLayout::Create("CoinFountain", rig->transform(), {0.5f, 0.5f}, {}, {0, 0});
    auto* attractor = fountainGo->AddComponent<UIParticleAttractor>();
    fountainGo->SetActive(false);
    auto* fountain = fountainGo->AddComponent<CoinFountainController>();
    fountain->coinAttractor = attractor;
    fountain->textFadeInThenFlyUp = flyUp;
    fountainGo->SetActive(true);

    engine::GameObject* boostersGo =
        UiLayout::Create("Boosters", rig->transform(), {0.5f, 0.5f}, {0, -80}, {1000, 200});
    // The boosters pop up side by side in the middle before they fly.
    auto* row = boostersGo->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    auto* boosters = boostersGo->AddComponent<BoosterAnimController>();
    boosters->container = &boostersGo->transform();
    boosters->boosterTemplate = BoosterItemTemplate();

    // The theme piece, shown in the middle before it flies to the collection button.
    engine::GameObject* pieceGo =
        UiLayout::Create("ThemePiece", rig->transform(), {0.5f, 0.5f}, {0, 348}, {0, 0});
    auto* pieceAnim = pieceGo->AddComponent<ThemePieceAnimController>();
    pieceAnim->rectTransform = pieceGo->rectTransform();
    pieceAnim->pieceRewardUI = ThemePieceRewardUI::Build(pieceGo->transform(), "Piece", {});
    pieceAnim->icon = pieceGo;
    pieceGo->SetActive(false);

    auto* controller = rig->AddComponent<RewardAnimController>();
    controller->themePieceAnimController = pieceAnim;
    controller->coinFountainController = fountain;
    controller->boosterAnimController = boosters;
    popup->rewardAnimController = controller;
    return popup;
}
