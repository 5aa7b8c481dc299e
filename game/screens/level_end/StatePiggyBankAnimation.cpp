#include "game/screens/level_end/StatePiggyBankAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/shop/PiggyBankController.h"

namespace {
const engine::Vec3 kUp{0, 1, 0};
}  // namespace

void StatePiggyBankAnimation::OnEnter(bool isAnim) {
    _ended = false;
    if (PiggyBankController::IsFull()) {
        if (PiggyQuantity) PiggyQuantity->text = "FULL";
        PlayAnimCoinToPiggyAndOut();
    } else {
        PiggyBankController::IncreaseProgress(kCoinsPerLevel);
        quantityFrom = PiggyBankController::GetPiggybankProgress() - kCoinsPerLevel;
        if (PiggyQuantity) PiggyQuantity->text = std::to_string(quantityFrom);
        PlayAnimCoinToPiggy();
    }
    GameState::OnEnter(isAnim);
}

void StatePiggyBankAnimation::Punch() {
    for (auto* rect : {Front.get(), Back.get(), CoinTextHolder.get()}) {
        if (!rect) continue;
        engine::Tweens::Kill(rect, true);
        rect->SetLocalScale({1, 1, 1});
        engine::Tweens::ScaleTo(*rect, 1.06f, 0.075f)
            .Loops(2, engine::LoopType::Yoyo)
            .Clock(engine::TweenClock::Real);
    }
}

void StatePiggyBankAnimation::PlayAnimCoinToPiggy() {
    auto step = std::make_shared<int>(1);
    for (int a = 0; a < kFlyingCoins; ++a) {
        const float at = static_cast<float>(a) * 0.2f;
        _tweenList[static_cast<size_t>(2 * a)] = Later(at, [this] { CoinToPiggy(); });
        _tweenList[static_cast<size_t>(2 * a + 1)] = Later(at + 0.65f, [this, step] {
            if (PiggyQuantity) PiggyQuantity->text = std::to_string(quantityFrom + *step * 5);
            ++*step;
            AudioSystem::playEffect("Pick Coin 3", 1);
            Punch();
        });
    }
    _tweenList[2 * kFlyingCoins] = Later(3.2f, [this] { AfterAnimation(); });
}

void StatePiggyBankAnimation::PlayAnimCoinToPiggyAndOut() {
    if (PiggyQuantity) PiggyQuantity->text = "FULL";
    for (int a = 0; a < kFlyingCoins; ++a) {
        const float at = static_cast<float>(a) * 0.2f;
        _tweenList[static_cast<size_t>(2 * a)] = Later(at, [this] { CoinToPiggyAndOut(); });
        _tweenList[static_cast<size_t>(2 * a + 1)] = Later(at + 0.8f, [this] {
            AudioSystem::playEffect("Button Click", 1);
            Punch();
        });
    }
    _tweenList[2 * kFlyingCoins] = Later(3.2f, [this] { AfterAnimation(); });
}

engine::TweenHandle StatePiggyBankAnimation::Later(float seconds, std::function<void()> fn) {
    return engine::Tweens::DelayedCall(this, seconds, std::move(fn))
        .Clock(engine::TweenClock::Real);
}

engine::Tween& StatePiggyBankAnimation::FlyAlong(engine::GameObject& coin, engine::Vec3 from,
                                                 engine::Vec3 to, engine::Vec3 middle) {
    engine::Transform* t = &coin.transform();
    auto progress = std::make_shared<float>(0.0f);
    return engine::Tweens::To(
               t, [progress] { return *progress; },
               [progress, t, from, middle, to](float v) {
                   *progress = v;
                   t->SetPosition(engine::CatmullRomPath(from, middle, to, v));
               },
               1.0f, 0.8f)
        .Clock(engine::TweenClock::Real);
}

void StatePiggyBankAnimation::CoinToPiggy() {
    if (!RightBorder || !InsidePB) return;
    engine::GameObject* coin = GPoolManager::instance()->Spawn(Coin, CoinEffectParent.get());
    if (!coin) return;
    const engine::Vec3 s = RightBorder->position();
    const engine::Vec3 e = InsidePB->position();
    coin->transform().SetPosition(s);
    coin->transform().SetLocalScale({1, 1, 1});
    const engine::Vec3 m = (s * 2.0f + e * 3.0f) / 5.0f + kUp * (0.6f * std::fabs(s.x - e.x));
    engine::Ref<engine::GameObject> ref(coin);
    FlyAlong(*coin, s, e, m).Ease(engine::Ease::OutSine).OnComplete([ref] {
        if (ref) GPoolManager::instance()->Despawn(ref.get());
    });
}

void StatePiggyBankAnimation::CoinToPiggyAndOut() {
    if (!RightBorder || !OutsidePB || !LeftBorder) return;
    engine::GameObject* coin = GPoolManager::instance()->Spawn(Coin, CoinEffectParent.get());
    if (!coin) return;
    const engine::Vec3 s = RightBorder->position();
    const engine::Vec3 e = OutsidePB->position();
    coin->transform().SetPosition(s);
    coin->transform().SetLocalScale({1, 1, 1});
    const engine::Vec3 m = (s * 2.0f + e * 3.0f) / 5.0f + kUp * (0.6f * std::fabs(s.x - e.x));
    engine::Ref<engine::GameObject> ref(coin);
    FlyAlong(*coin, s, e, m).Ease(engine::Ease::InSine);
    // The second leg belongs to this popup: it is dropped with it.
    Later(0.8f, [this, ref] {
        if (!ref) return;
        if (!OutsidePB || !LeftBorder) {
            GPoolManager::instance()->Despawn(ref.get());
            return;
        }
        const engine::Vec3 s2 = OutsidePB->position();
        const engine::Vec3 e2 = LeftBorder->position();
        ref->transform().SetPosition(s2);
        ref->transform().SetParent(CoinEffectParent.get());
        const engine::Vec3 m2 = (s2 + e2) / 2.0f + kUp * (0.3f * std::fabs(s2.x - e2.x));
        FlyAlong(*ref, s2, e2, m2).OnComplete([ref] {
            if (ref) GPoolManager::instance()->Despawn(ref.get());
        });
    });
}

void StatePiggyBankAnimation::AfterAnimation() {
    // The end call and a tap can meet in one frame; the hand-over happens once.
    if (_ended) return;
    _ended = true;
    if (StateManager* states = StateManager::I()) {
        states->ExitPopUp();
        states->LoadPopup("StarMultiple");
    }
}

void StatePiggyBankAnimation::OnClickToSkipAnimation() {
    for (auto& handle : _tweenList) {
        handle.Kill(false);
        handle = engine::TweenHandle{};
    }
    AfterAnimation();
}

StatePiggyBankAnimation* StatePiggyBankAnimation::Create(engine::Transform* parent,
                                                         int sortingOrder) {
    using L = UiLayout;
    auto* popup =
        CreateScreen<StatePiggyBankAnimation>("StatePiggyBankAnimation", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();

    // The whole screen is the tap-to-skip control and its shade: it stretches over the popup's
    // own object, behind the panel, so no band of any screen shape or safe area is left bright.
    engine::GameObject* skip = engine::GameObject::CreateUI("SkipButton", &popup->transform());
    UiLayout::Stretch(*skip);
    skip->transform().SetAsFirstSibling();
    UiLayout::Shade(*skip, 0.6f);
    skip->AddComponent<engine::ui::Button>()->onClick.AddListener(
        [popup] { popup->OnClickToSkipAnimation(); });

    popup->Back = L::Picture(panel, "Back", "Sprites/UI/piggy_back", {0, 0}, {520, 460})
                      ->gameObject()
                      .rectTransform();
    popup->CoinEffectParent =
        &L::Panel(panel, "CoinEffectParent", {0, 0}, {1080, 1920})->transform();
    popup->Front = L::Picture(panel, "Front", "Sprites/UI/piggy_front", {0, 0}, {520, 460})
                       ->gameObject()
                       .rectTransform();
    engine::GameObject* holder =
        L::Panel(panel, "CoinTextHolder", {0, -300}, {360, 110}, "Sprites/UI/coin_bar");
    popup->CoinTextHolder = holder->rectTransform();
    popup->PiggyQuantity =
        L::Label(holder->transform(), "PiggyQuantity", "0", {0, 0}, {340, 100}, 56);
    // Under the counter and above the level's holder: lower down, the booster buttons show
    // through the shade under it.
    L::Label(panel, "TapToSkip", "Tap to continue", {0, -385}, {600, 50}, 36);

    popup->RightBorder = &L::Panel(panel, "RightBorder", {640, 300}, {10, 10})->transform();
    popup->InsidePB = &L::Panel(panel, "InsidePB", {0, 60}, {10, 10})->transform();
    popup->OutsidePB = &L::Panel(panel, "OutsidePB", {-200, 40}, {10, 10})->transform();
    popup->LeftBorder = &L::Panel(panel, "LeftBorder", {-640, 300}, {10, 10})->transform();
    popup->Coin =
        GPoolManager::Template(L::Template(panel, "CoinTemplate", "Sprites/UI/coin", {80, 80}));
    return popup;
}
