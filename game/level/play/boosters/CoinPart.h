#pragma once
// A coin counter: shows the player's coin balance and animates a change of it, with or without
// a shower of flying coins. It only displays: the caller stores the new balance first, and the
// count runs from balance - volume to balance. The input shield is held while it counts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/pool/GPoolManager.h"

namespace engine::ui {
class Text;
}

class CoinPart : public engine::Behaviour {
public:
    // The icon flying coins aim at.
    engine::Ref<engine::RectTransform> coin;
    GPoolManager::Template coinTemplate;
    engine::Ref<engine::ui::Text> coinValue;

    void Awake() override;

    void UpdateCoinText();
    // Up to 10 coins fly to the icon, then the count runs over 0.3 s.
    void DoAnimIncreaseGem(int volume);
    // A quick count over 0.3 s, then the action 0.1 s of game time later.
    void IncreaseGemAndCallAction(int volume, std::function<void()> action);

    static constexpr int kMaxFlyingCoins = 10;
    static constexpr float kCountSeconds = 0.3f;

private:
    engine::Routine DoAnimIncreaseGemRoutine(int volume);
    engine::Routine IncreaseGemAndCallActionRoutine(int volume, std::function<void()> action);
    // Counts the shown balance from its start up by volume over kCountSeconds of unscaled time.
    engine::Routine CountRoutine(int start, int volume);
    void Show(int value);
};
