#include "game/shop/EventOfferPack2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/ExtensionMethods.h"

namespace NewFeature::EventOfferHalloween2022 {

namespace {

using engine::TweenClock;
using engine::Tweens;

constexpr engine::Vec2 kCardSize{820, 170};

const char* IconOf(RewardType type) {
    switch (type) {
        case RewardType::Coin: return "Sprites/UI/coin";
        case RewardType::Hint: return "Sprites/UI/BoosterHint";
        case RewardType::Freeze: return "Sprites/UI/BoosterFreeze";
        case RewardType::ExtraTime: return "Sprites/UI/booster_extra_time";
        case RewardType::Thunder: return "Sprites/UI/booster_thunder";
        case RewardType::ExtraBox: return "Sprites/UI/BoosterExtraBox";
        case RewardType::TileReturn: return "Sprites/UI/BoosterTileReturn";
        case RewardType::None: break;
    }
    return "";
}

// The TAKE and FREE labels of one look, stacked on the button.
EventOfferPack2_TextDetail* TextBlock(engine::Transform& button, const std::string& name,
                                      engine::Color color) {
    using L = UiLayout;
    engine::GameObject* block = L::Panel(button, name, {0, 0}, {240, 110});
    auto* detail = block->AddComponent<EventOfferPack2_TextDetail>();
    // The take label starts a little off centre, room for a price tag the slide takes away.
    engine::ui::Text* take =
        L::Label(block->transform(), "TextTake", "TAKE", {16, 0}, {200, 60}, 40);
    engine::ui::Text* free =
        L::Label(block->transform(), "TextFree", "FREE", {0, 0}, {200, 60}, 40);
    engine::ui::Text* video =
        L::Label(block->transform(), "TextRewardVideo", "WATCH", {0, 0}, {200, 60}, 40);
    take->color = free->color = video->color = color;
    detail->Wire(&take->gameObject(), &free->gameObject(), &video->gameObject());
    video->gameObject().SetActive(false);
    return detail;
}

}  // namespace

void EventOfferPack2_TextDetail::Wire(engine::GameObject* take, engine::GameObject* free,
                                      engine::GameObject* video) {
    _gameObjectTextTake = take;
    _gameObjectTextFree = free;
    _gameObjectRewardVideo = video;
}

void EventOfferPack2_TextDetail::UpdateUI(bool active, bool isFree) {
    gameObject().SetActive(active);
    if (_gameObjectTextTake) _gameObjectTextTake->SetActive(active && !isFree);
    if (_gameObjectTextFree) _gameObjectTextFree->SetActive(active && isFree);
    if (_gameObjectRewardVideo) _gameObjectRewardVideo->SetActive(false);
}

void EventOfferPack2_TextDetail::SetTakeTextOnCentral() {
    if (!_gameObjectTextTake) return;
    engine::Transform& take = _gameObjectTextTake->transform();
    if (_firstUpdatePosition) {
        _firstUpdatePosition = false;
        Tweens::LocalMoveX(take, 0, 0.5f).Clock(TweenClock::Real);
        return;
    }
    Tweens::Kill(&take);
    engine::Vec3 at = take.localPosition();
    at.x = 0;
    take.SetLocalPosition(at);
}

EventOfferPack2* EventOfferPack2::Create(engine::Transform& list, const std::string& name,
                                         std::function<void()> onTake) {
    using L = UiLayout;
    engine::GameObject* root = L::Panel(list, name, {0, 0}, kCardSize, "Sprites/UI/popup_back");
    auto* card = root->AddComponent<EventOfferPack2>();
    card->_rectTransformPanel = root->rectTransform();
    card->_textName = L::Label(root->transform(), "PackName", "", {-150, 45}, {440, 60}, 40);
    engine::ui::Button* button =
        L::Button(root->transform(), "ButtonTake", "", {250, 0}, {240, 110}, std::move(onTake));
    // The button's own caption gives way to the two looks' labels.
    if (engine::Transform* caption = button->transform().Find("Text"))
        caption->gameObject().SetActive(false);
    card->_rectTransformButton = button->gameObject().rectTransform();
    card->_button = button;
    card->UnlockedText = TextBlock(button->transform(), "UnlockedText", engine::Color::White());
    card->LockText = TextBlock(button->transform(), "LockText", {0.7f, 0.7f, 0.75f, 1});
    card->LockText->SetLockDetail(true);
    card->UnlockedText->SetLockDetail(false);
    engine::GameObject* lock = L::Panel(root->transform(), "Lock", {140, 30}, {64, 64});
    L::Picture(lock->transform(), "Icon", "Sprites/UI/lock", {0, 0}, {64, 64});
    card->_gameObjectLock = lock;
    engine::ui::Image* tick =
        L::Picture(root->transform(), "Tick", "Sprites/UI/booster_on", {250, 0}, {110, 110});
    card->_rectTransformTick = tick->gameObject().rectTransform();
    tick->gameObject().SetActive(false);
    card->_layoutElement = root->AddComponent<engine::ui::LayoutElement>();
    card->RecordLayout();
    return card;
}

void EventOfferPack2::RecordLayout() {
    _imageItemsPosition.clear();
    for (auto& item : _imageItems)
        _imageItemsPosition.push_back(item ? item->localPosition() : engine::Vec3{});
    if (_rectTransformPanel) _defaultPanelSizeDelta = _rectTransformPanel->sizeDelta;
}

void EventOfferPack2::SetPack(const PackData& pack) {
    using L = UiLayout;
    packData = pack;
    if (_textName) _textName->text = pack.PackName;
    for (auto& item : _imageItems)
        if (item) engine::GameObject::Destroy(&item->gameObject());
    _imageItems.clear();
    float x = -320;
    for (const Reward& r : pack.Rewards) {
        if (r.RewardType == RewardType::None) continue;
        engine::ui::Image* icon =
            L::Picture(transform(), "Item" + std::to_string(_imageItems.size()),
                       IconOf(r.RewardType), {x, -30}, {64, 64});
        icon->preserveAspect = true;
        L::Label(icon->transform(), "Quantity", std::to_string(r.Quantity), {70, 0}, {110, 56}, 32);
        _imageItems.push_back(icon->gameObject().rectTransform());
        x += 190;
    }
    RecordLayout();
}

void EventOfferPack2::UpdateUI(bool unlocked) {
    if (_rectTransformTick) _rectTransformTick->gameObject().SetActive(false);
    if (_gameObjectLock) {
        _gameObjectLock->transform().SetLocalScale({1, 1, 1});
        _gameObjectLock->SetActive(!unlocked);
    }
    if (_button) _button->SetInteractable(unlocked);
    if (_rectTransformButton) {
        _rectTransformButton->gameObject().SetActive(true);
        _rectTransformButton->SetLocalScale({1, 1, 1});
    }
    if (UnlockedText) UnlockedText->UpdateUI(unlocked, packData.isFree);
    if (LockText) LockText->UpdateUI(!unlocked, packData.isFree);
    if (unlocked && !packData.isFree && UnlockedText) UnlockedText->SetTakeTextOnCentral();
}

void EventOfferPack2::SetFullSize() {
    _isFullSize = true;
    if (_rectTransformPanel) {
        Tweens::Kill(_rectTransformPanel.get());
        _rectTransformPanel->SetSizeDelta(_defaultPanelSizeDelta);
        _rectTransformPanel->SetLocalScale({1, 1, 1});
    }
    if (_layoutElement) _layoutElement->ignoreLayout = false;
}

void EventOfferPack2::SetHideSize() {
    _isFullSize = false;
    if (!hideAfterTaking) {
        DoAnimDone(0);
        return;
    }
    if (_rectTransformPanel) {
        Tweens::Kill(_rectTransformPanel.get());
        _rectTransformPanel->SetSizeDelta({_defaultPanelSizeDelta.x, 0});
        _rectTransformPanel->SetLocalScale({0, 0, 0});
    }
    if (_layoutElement) _layoutElement->ignoreLayout = true;
}

void EventOfferPack2::DoAnimDone(float delay) {
    if (_rectTransformButton) {
        engine::RectTransform& button = *_rectTransformButton;
        Tweens::Kill(&button, true);
        engine::Ref<engine::GameObject> object(&button.gameObject());
        Tweens::ScaleTo(button, 0, 0.5f)
            .Delay(delay + 0.5f)
            .Ease(engine::Ease::OutBack)
            .Clock(TweenClock::Real)
            .OnComplete([object] {
                if (object) object->SetActive(false);
            });
    }
    if (_rectTransformTick) {
        engine::RectTransform& tick = *_rectTransformTick;
        tick.gameObject().SetActive(true);
        tick.SetLocalScale({2, 2, 2});
        if (auto* image = tick.gameObject().GetComponent<engine::ui::Image>()) {
            ExtensionMethods::SetAlpha(*image, 0);
            engine::ui::Fade(*image, 1, 0.5f).Delay(delay + 0.5f).Clock(TweenClock::Real);
        }
        Tweens::ScaleTo(tick, 1, 0.5f)
            .Delay(delay + 0.5f)
            .Ease(engine::Ease::OutBack)
            .Clock(TweenClock::Real);
    }
    if (hideAfterTaking && _rectTransformPanel) {
        engine::RectTransform& panel = *_rectTransformPanel;
        engine::RectTransform* p = &panel;
        Tweens::To(
            p, [p] { return p->sizeDelta.y; },
            [p](float h) {
                p->SetSizeDelta({p->sizeDelta.x, h});
            },
            0, 1.0f)
            .Delay(delay + 1.5f)
            .Ease(engine::Ease::OutQuad)
            .Clock(TweenClock::Real);
        Tweens::ScaleTo(panel, 0, 0.5f)
            .Delay(delay + 1.5f)
            .Ease(engine::Ease::OutQuad)
            .Clock(TweenClock::Real);
    }
}

void EventOfferPack2::DoAnimUnlock(float delay) {
    if (!_gameObjectLock) {
        UpdateUI(true);
        return;
    }
    Tweens::ScaleTo(_gameObjectLock->transform(), 0, 0.3f)
        .Delay(delay + 1.0f)
        .Ease(engine::Ease::OutQuad)
        .Clock(TweenClock::Real)
        .OnComplete([this] { UpdateUI(true); });
}

void EventOfferPack2::DoAnimShow(float delay) {
    if (_layoutElement) _layoutElement->ignoreLayout = false;
    _isFullSize = true;
    if (!_rectTransformPanel) return;
    engine::RectTransform* p = _rectTransformPanel.get();
    Tweens::To(
        p, [p] { return p->sizeDelta; }, [p](engine::Vec2 s) { p->SetSizeDelta(s); },
        _defaultPanelSizeDelta, 0.3f)
        .Delay(delay + 1.0f)
        .Ease(engine::Ease::OutQuad)
        .Clock(TweenClock::Real);
    Tweens::ScaleTo(*p, 1, 0.3f)
        .Delay(delay + 1.0f)
        .Ease(engine::Ease::OutQuad)
        .Clock(TweenClock::Real);
}

float EventOfferPack2::DoAnimIdle() {
    if (!_isFullSize) return 0;
    const float step = 0.86f / 3;
    for (size_t i = 0; i < _imageItems.size(); ++i) {
        if (!_imageItems[i]) continue;
        engine::RectTransform& icon = *_imageItems[i];
        const engine::Vec3 rest =
            i < _imageItemsPosition.size() ? _imageItemsPosition[i] : icon.localPosition();
        Tweens::Kill(&icon, true);
        icon.SetLocalPosition(rest);
        const float start = static_cast<float>(i) * _idleAnimDuration;
        const float ys[] = {rest.y - 2, rest.y + 5, rest.y};
        const engine::Vec3 scales[] = {{1.1f, 0.9f, 1}, {0.9f, 1.1f, 1}, {1, 1, 1}};
        for (int s = 0; s < 3; ++s) {
            const float at = start + step * static_cast<float>(s);
            Tweens::LocalMoveY(icon, ys[s], step).Delay(at).Clock(TweenClock::Real);
            Tweens::ScaleTo(icon, scales[s], step).Delay(at).Clock(TweenClock::Real);
        }
    }
    return _idleAnimDuration * static_cast<float>(_imageItems.size());
}

}  // namespace NewFeature::EventOfferHalloween2022
