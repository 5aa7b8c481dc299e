#include "game/screens/boosters/StateUnlockBooster.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/StateRewardAnim.h"

namespace {

struct Statics {
    BoosterType unlocked = BoosterType::Freeze;
    std::function<void()> customAction;
};

}  // namespace

BoosterType& StateUnlockBooster::CurrentUnlockedBooster = engine::PerEngine<Statics>().unlocked;
std::function<void()>& StateUnlockBooster::CustomActionGetClick =
    engine::PerEngine<Statics>().customAction;

namespace {

struct Content {
    BoosterType type;
    const char* name;
    size_t picture;
    const char* intro;
};

constexpr Content kContents[] = {
    {BoosterType::Freeze, "Freeze", 1,
     "<color=#DA6332>Freeze</color> stops the timer\nfor <color=#DA6332>10 seconds</color>"},
    {BoosterType::Hint, "Magnet", 0,
     "<color=#DA6332>Magnet</color> collects up\nto <color=#DA6332>3 same tiles</color>"},
    {BoosterType::ExtraTime, "Clock", 5,
     "<color=#DA6332>Clock</color> gains an\nadditional <color=#DA6332>60 seconds</color>"},
    {BoosterType::Thunder, "Lightning", 4,
     "<color=#DA6332>Lightning</color> destroys\n<color=#DA6332>5 triples</color>"},
    {BoosterType::ExtraBox, "Extra Space", 3,
     "<color=#DA6332>Extra Space</color> expands\nyour rack"},
    {BoosterType::TileReturn, "Tile Return", 2,
     "<color=#DA6332>Tile Return</color> removes\n<color=#DA6332>3 tiles</color> from the rack"},
};

}  // namespace

void StateUnlockBooster::OnEnter(bool isAnim) {
    for (const Content& c : kContents) {
        if (c.type != CurrentUnlockedBooster) continue;
        if (boosterName) boosterName->text = c.name;
        if (boosterImage) boosterImage->sprite = boosterImageList[c.picture];
        if (introText) introText->text = c.intro;
    }
    if (boosterQuantity)
        boosterQuantity->text =
            "+" + std::to_string(BoosterTypeExtensions::DefaultValue(CurrentUnlockedBooster));
    GameState::OnEnter(isAnim);
    AudioSystem::playEffect("Game Bonus_2_Points", 1);
}

void StateUnlockBooster::OnExit(bool isAnim) { GameState::OnExit(isAnim); }

void StateUnlockBooster::OnGetClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    BoosterTypeExtensions::UpdateShowUnlockStatus(CurrentUnlockedBooster, true);
    if (CustomActionGetClick) {
        // Runs as the popup finishes fading out.
        const float wait = FadeOutDuration() - 0.1f;
        engine::Tweens::DelayedCall(this, wait, [] {
            auto action = std::move(CustomActionGetClick);
            CustomActionGetClick = nullptr;
            if (action) action();
        }).Clock(engine::TweenClock::Real);
        return;
    }
    // The fly-in shows the booster's starting count and adds none.
    if (StateRewardAnim::Instance)
        StateRewardAnim::Instance->SetUpReward(
            0,
            StateRewardAnim::BoosterList{
                {CurrentUnlockedBooster,
                 BoosterTypeExtensions::DefaultValue(CurrentUnlockedBooster), false}},
            FadeOutDuration() - 0.1f, {});
    if (StateManager* states = StateManager::I()) states->LoadPopup("StateRewardAnim");
}

void StateUnlockBooster::OnCloseClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

StateUnlockBooster* StateUnlockBooster::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateUnlockBooster>("StateUnlockBooster", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, 0}, {860, 1000}, "Sprites/UI/popup_back");
    popup->boosterName = L::Label(panel, "BoosterName", "", {0, 380}, {700, 100}, 64);
    popup->boosterImageList = {engine::ui::Sprite{"Sprites/UI/BoosterHint", {}},
                               engine::ui::Sprite{"Sprites/UI/BoosterFreeze", {}},
                               engine::ui::Sprite{"Sprites/UI/BoosterTileReturn", {}},
                               engine::ui::Sprite{"Sprites/UI/BoosterExtraBox", {}},
                               engine::ui::Sprite{"Sprites/UI/booster_thunder", {}},
                               engine::ui::Sprite{"Sprites/UI/booster_extra_time", {}}};
    popup->boosterImage =
        L::Picture(panel, "BoosterImage", popup->boosterImageList[1].path, {0, 150}, {300, 300});
    popup->boosterQuantity = L::Label(panel, "BoosterQuantity", "", {130, 40}, {160, 80}, 56);
    popup->introText = L::Label(panel, "IntroText", "", {0, -130}, {740, 180}, 48);
    L::Button(panel, "ButtonGet", "Get", {0, -350}, {440, 140}, [popup] { popup->OnGetClick(); });
    engine::ui::Button* close = L::Button(panel, "ButtonClose", "", {340, 410}, {110, 110},
                                          [popup] { popup->OnCloseClick(); });
    if (auto* look = close->gameObject().GetComponent<engine::ui::Image>())
        look->sprite.path = "Sprites/UI/close_button";
    return popup;
}
