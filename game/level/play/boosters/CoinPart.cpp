#include "game/level/play/boosters/CoinPart.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

namespace {
void Shield(bool on) {
    StateManager* states = StateManager::I();
    if (!states) return;
    if (on)
        states->EnableShield();
    else
        states->DisableShield();
}
}  // namespace

void CoinPart::Awake() {
    GameDataEvents::CoinChanged().AddListener(this, [this] { UpdateCoinText(); });
}

void CoinPart::Show(int value) {
    if (coinValue) coinValue->text = std::to_string(value);
}

void CoinPart::UpdateCoinText() { Show(GameData::GetGem()); }

void CoinPart::DoAnimIncreaseGem(int volume) {
    Shield(true);
    StartRoutine(DoAnimIncreaseGemRoutine(volume));
}

void CoinPart::IncreaseGemAndCallAction(int volume, std::function<void()> action) {
    Shield(true);
    StartRoutine(IncreaseGemAndCallActionRoutine(volume, std::move(action)));
}

engine::Routine CoinPart::CountRoutine(int start, int volume) {
    float t = 0;
    Show(start);
    while (t < kCountSeconds) {
        co_await engine::Wait::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        const float share = std::min(t / kCountSeconds, 1.0f);
        Show(start + static_cast<int>(static_cast<float>(volume) * share));
    }
}

engine::Routine CoinPart::DoAnimIncreaseGemRoutine(int volume) {
    co_await engine::Wait::RealSeconds(0.1);
    const int coins = std::min(volume, kMaxFlyingCoins);
    GPoolManager* pool = GPoolManager::I();
    for (int i = 0; i < coins; ++i) {
        engine::GameObject* go =
            pool && coinTemplate ? pool->Spawn(coinTemplate, &transform()) : nullptr;
        if (!go) {
            engine::Log::Info("CoinPart - no coin template; the count runs without flying coins");
            break;
        }
        go->transform().SetLocalScale({1, 1, 1});
        engine::RectTransform* rt = go->rectTransform();
        auto& rnd = engine::Random::Shared();
        const float x = static_cast<float>(rnd.Range(-150, 150));
        const float y = static_cast<float>(rnd.Range(-150, 150));
        if (rt) {
            rt->SetAnchoredPosition({0, 0});
            engine::Tweens::AnchorTo(*rt, {x, y}, 0.3f);
        }
        const engine::Vec3 target = coin ? coin->position() : transform().position();
        engine::Ref<engine::GameObject> flying(go);
        engine::Tweens::MoveTo(go->transform(), target, 0.5f)
            .Ease(engine::Ease::InBack)
            .Delay(0.3f + 0.02f * static_cast<float>(i))
            .OnComplete([flying] {
                QorvexLibs::Vibrate::VibrateManager::Haptic(
                    QorvexLibs::Vibrate::HapticTypes::LightImpact);
                if (flying && GPoolManager::I()) GPoolManager::I()->Despawn(flying.get());
            });
    }
    co_await engine::Wait::RealSeconds(0.7);
    AudioSystem::playEffect("Coin Fountain", 1);
    co_await CountRoutine(GameData::GetGem() - volume, volume);
    UpdateCoinText();
    Shield(false);
}

engine::Routine CoinPart::IncreaseGemAndCallActionRoutine(int volume,
                                                          std::function<void()> action) {
    co_await CountRoutine(GameData::GetGem() - volume, volume);
    UpdateCoinText();
    Shield(false);
    co_await engine::Wait::Seconds(0.1);
    if (action) action();
}
