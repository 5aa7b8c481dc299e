#pragma once
// A card of the event offer's chain of packs: locked, takeable, or taken (ticked, and by default
// folded out of the list). It animates its unlocking, its taking, its coming back into view and
// an idle bounce of its reward icons; the offer screen decides when.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shop/EventOfferRecord.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class LayoutElement;
class Text;
}  // namespace engine::ui

namespace NewFeature::EventOfferHalloween2022 {

// One look's labels: "TAKE" for a pack that costs, "FREE" for a free one.
class EventOfferPack2_TextDetail : public engine::Behaviour {
public:
    // The look's labels, as its builder made them.
    void Wire(engine::GameObject* take, engine::GameObject* free, engine::GameObject* video);
    const engine::Ref<engine::GameObject>& TextTake() const { return _gameObjectTextTake; }
    const engine::Ref<engine::GameObject>& TextFree() const { return _gameObjectTextFree; }
    const engine::Ref<engine::GameObject>& RewardVideo() const { return _gameObjectRewardVideo; }

    void SetLockDetail(bool isLock) { _isLockDetail = isLock; }
    void UpdateUI(bool active, bool isFree);
    // Slides the take label to the centre the first time, puts it there at once afterwards.
    void SetTakeTextOnCentral();

private:
    bool _isLockDetail = false;
    engine::Ref<engine::GameObject> _gameObjectTextTake;
    engine::Ref<engine::GameObject> _gameObjectTextFree;
    engine::Ref<engine::GameObject> _gameObjectRewardVideo;  // never shown
    bool _firstUpdatePosition = true;
};

class EventOfferPack2 : public engine::Behaviour {
public:
    PackData packData;
    engine::Ref<engine::RectTransform> _rectTransformPanel;
    engine::Ref<engine::RectTransform> _rectTransformButton;
    engine::Ref<engine::RectTransform> _rectTransformTick;
    engine::Ref<EventOfferPack2_TextDetail> LockText;
    engine::Ref<EventOfferPack2_TextDetail> UnlockedText;
    engine::Ref<engine::GameObject> _gameObjectLock;
    std::vector<engine::Ref<engine::RectTransform>> _imageItems;
    std::vector<engine::Vec3> _imageItemsPosition;
    engine::Vec2 _defaultPanelSizeDelta;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _textName;
    bool hideAfterTaking = true;
    float _idleAnimDuration = 0.1f;
    bool _isFullSize = true;

    // A card under the list, its button running onTake.
    static EventOfferPack2* Create(engine::Transform& list, const std::string& name,
                                   std::function<void()> onTake);

    // Shows the pack's name and one icon per reward.
    void SetPack(const PackData& pack);
    void UpdateUI(bool unlocked);
    void SetFullSize();
    void SetHideSize();
    void DoAnimDone(float delay);
    void DoAnimUnlock(float delay);
    void DoAnimShow(float delay);
    // Seconds the bounce takes to start on every icon; 0 (and no bounce) when collapsed.
    float DoAnimIdle();

private:
    // The icons' resting places and the panel's size, as laid out at creation.
    void RecordLayout();
};

}  // namespace NewFeature::EventOfferHalloween2022
