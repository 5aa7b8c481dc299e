#pragma once
// One booster of a reward fly-in: its icon and "+quantity" pop up, hold, then fly into the
// play button and burst there. The item returns itself to the pool 1 s after its flight.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/play/boosters/BoosterType.h"

namespace engine::ui {
class Image;
}
class FakeShadowText;

class BoosterRewardUI : public engine::Behaviour {
public:
    // How every reward source hands boosters to the fly-in.
    struct BoosterRewardData {
        BoosterType Type = BoosterType::Freeze;
        int Quantity = 0;
        // Unlimited time rather than a count; the fly-in shows "+" and the quantity either way.
        bool IsUnlimitedTime = false;
        BoosterRewardData() = default;
        BoosterRewardData(BoosterType type, int quantity, bool isUnlimitedTime)
            : Type(type), Quantity(quantity), IsUnlimitedTime(isUnlimitedTime) {}
    };

    // Seconds between two boosters of one fly-in.
    static constexpr float kStagger = 0.166f;

    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<FakeShadowText> quantityText;
    engine::ui::Sprite hintSprite, freezeSprite, tileReturnSprite, extraBoxSprite, thunderSprite,
        extraTimeSprite;
    GPoolManager::Template AppearingParticle;
    GPoolManager::Template DisappearingParticle;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> particleParent;
    engine::Ref<engine::ui::Image> icon;
    BoosterRewardData RewardData;

    // The booster's sprite and "+quantity".
    void InitUI();
    // Pops up at delay and lands on the play button at delay + 1.3 s.
    void PlayBoosterAnim(float delay, engine::RectTransform* playButtonRectTransform);

private:
    void SpawnParticle(const GPoolManager::Template& fx);
    void Land(engine::Ref<engine::RectTransform> playButton);
};
