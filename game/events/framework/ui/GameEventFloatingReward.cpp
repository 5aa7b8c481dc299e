#include "game/events/framework/ui/GameEventFloatingReward.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFade.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::DynamicReward {
namespace {

constexpr auto kReal = engine::TweenClock::Real;
// The overlay dims the game without hiding it.
constexpr float kOverlayAlpha = 0.7f;

void PlayFrameworkSound(const std::string& key) {
    if (!GameEventManager::IsInstanceValid()) return;
    if (auto* audio = GameEventManager::I()->AudioSystem()) audio->PlaySound(key, false);
}

}  // namespace

// --- item ---

void GameEventFloatingRewardItem::Wire(engine::ui::Image* imageIcon,
                                       engine::ui::Text* textQuantity) {
    _imageIcon = imageIcon;
    _textQuantity = textQuantity;
}

void GameEventFloatingRewardItem::Init(const RewardData& rewardData, engine::Vec3 showPosition,
                                       int32_t bonus, bool useLocalPosition) {
    if (!_rewardTypeList) _rewardTypeList = GameEventRewardTypeList::Load(*this);
    _showPosition = showPosition;
    _useLocalPosition = useLocalPosition;
    _line = rewardData;
    if (_imageIcon)
        _imageIcon->sprite = GameEventTemplates::ImageSprite(IconOf(rewardData, _rewardTypeList));
    _quantity = rewardData.Quantity;
    const bool timed = rewardData.IsTimed();
    if (_textQuantity) _textQuantity->text = PlusQuantityText(rewardData, _quantity);
    if (loopIcon) loopIcon->gameObject().SetActive(timed && !rewardData.DoubleCollect);
    if (tagIcon) tagIcon->gameObject().SetActive(timed && rewardData.DoubleCollect);
    _bonus = bonus;
}

void GameEventFloatingRewardItem::SetAlphaAll(float alpha) {
    for (auto* image : {_imageIcon.get(), loopIcon.get(), tagIcon.get()})
        if (image) Utitlities::SetAlpha(*image, alpha);
    if (_textQuantity) Utitlities::SetAlpha(*_textQuantity, alpha);
    for (const auto& decor : decorImages)
        if (decor) Utitlities::SetAlpha(*decor, alpha);
}

void GameEventFloatingRewardItem::PlayAnimation() {
    engine::Tweens::Kill(&transform());
    if (_useLocalPosition)
        GameEventTemplates::SetLocalPlace(transform(), _showPosition);
    else
        transform().SetPosition(_showPosition);
    SetAlphaAll(1);
    transform().SetLocalScale({0, 0, 0});
    PlayFrameworkSound("FloatingReward_GetItem");
    engine::Tweens::ScaleTo(transform(), 0.9f, 0.3f)
        .Ease(engine::Ease::OutBack)
        .Clock(kReal)
        .OnComplete(engine::Bound(this, [this] {
            engine::Tweens::DelayedCall(this, 0.3f, [this] { Rise(); }).Clock(kReal);
        }));
}

void GameEventFloatingRewardItem::Rise() {
    const engine::Vec3 from = GameEventTemplates::LocalPlace(transform());
    engine::Transform* t = &transform();
    engine::Tweens::To(this,
                       std::function<float()>([t] { return GameEventTemplates::LocalPlace(*t).y; }),
                       std::function<void(float)>([t](float y) {
                           auto p = GameEventTemplates::LocalPlace(*t);
                           GameEventTemplates::SetLocalPlace(*t, {p.x, y, p.z});
                       }),
                       from.y + 200, 1.2f)
        .Ease(engine::Ease::InQuad)
        .Delay(_bonus == 1 ? 0.0f : 0.2f)
        .Clock(kReal);
    if (_bonus == 1) {
        FadeOut();
        return;
    }
    // Two pops, each ending on the multiplied amount, then the same fade.
    auto showMultiplied = engine::Bound(this, [this] {
        if (!_textQuantity) return;
        const bool timedText = loopIcon && loopIcon->gameObject().activeSelf();
        const int32_t amount = _quantity * _bonus;
        _textQuantity->text = "+" + (timedText ? GetFormatTime(amount) : std::to_string(amount));
    });
    auto& seq = engine::Tweens::Sequence();
    for (int loop = 0; loop < 2; ++loop) {
        seq.Append(engine::Tweens::ScaleTo(transform(), 1.2f, 0.12f).Ease(engine::Ease::Linear));
        seq.Append(engine::Tweens::ScaleTo(transform(), 0.9f, 0.12f).Ease(engine::Ease::Linear));
        seq.AppendCallback(showMultiplied);
    }
    seq.AppendCallback(engine::Bound(this, [this] { FadeOut(); }));
    seq.Clock(kReal);
}

void GameEventFloatingRewardItem::FadeOut() {
    for (auto* image : {_imageIcon.get(), loopIcon.get(), tagIcon.get()})
        if (image) engine::ui::Fade(*image, 0, 1.2f).Ease(engine::Ease::InQuad).Clock(kReal);
    for (const auto& decor : decorImages)
        if (decor) engine::ui::Fade(*decor, 0, 1.2f).Ease(engine::Ease::InQuad).Clock(kReal);
    auto done = engine::Bound(this, [this] {
        auto complete = std::move(OnAnimationComplete);
        OnAnimationComplete = nullptr;
        if (complete) complete();
        gameObject().SetActive(false);
    });
    if (_textQuantity)
        engine::ui::Fade(*_textQuantity, 0, 1.2f)
            .Ease(engine::Ease::InQuad)
            .Clock(kReal)
            .OnComplete(done);
    else
        engine::Tweens::DelayedCall(this, 1.2f, done).Clock(kReal);
}

// --- burst ---

GameEventFloatingReward* GameEventFloatingReward::Create(engine::Transform* parent,
                                                         int sortingOrder) {
    GameEventTemplates::Register();
    engine::GameObject* go = CreateOverlayCanvas("GameEventFloatingReward", parent, sortingOrder);
    auto* raycaster = go->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* overlay = engine::GameObject::CreateUI("Overlay", &go->transform());
    auto* ort = overlay->rectTransform();
    UiLayout::Stretch(*ort);
    auto* image = overlay->AddComponent<engine::ui::Image>();
    image->color = {0, 0, 0, 0};
    image->flatColour = true;
    auto* burst = go->AddComponent<GameEventFloatingReward>();
    GameEventTemplates::UseFrameworkFolders(*burst);
    burst->_canvas = go->GetComponent<engine::ui::Canvas>();
    burst->_graphicRaycaster = raycaster;
    burst->_imageOverlay = image;
    burst->Awake();
    return burst;
}

GameEventFloatingReward* GameEventFloatingReward::Instance() {
    return engine::FindObjectOfType<GameEventFloatingReward>(true);
}

void GameEventFloatingReward::Awake() {
    OfferAsFrameworkElement(this, 1);
    if (_canvas) _canvas->SetEnabled(false);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
}

engine::Vec3 GameEventFloatingReward::GetPositionInCircle(engine::Vec3 center, float radius,
                                                          float angle) {
    const float a = angle * std::numbers::pi_v<float> / 180.0f;
    return {center.x - radius * std::sin(a), center.y + radius * std::cos(a), center.z};
}

std::vector<engine::Vec3> GameEventFloatingReward::ItemPositions(engine::Vec3 position, int n,
                                                                 bool useLocalPosition) const {
    std::vector<engine::Vec3> out;
    if (customPosition.IsEnable) {
        for (const auto& offset : customPosition.GetCases(n))
            out.push_back({position.x + offset.x, position.y + offset.y, position.z});
        return out;
    }
    const engine::Vec3 center{position.x, position.y + _yOffset, position.z};
    if (n == 1) return {center};
    const float r = _radius * (useLocalPosition ? 1.0f : 1.8f);
    const int step = n > 0 ? 360 / n : 0;
    const int turn = n == 2 ? 90 : n == 4 ? 45 : 0;
    for (int i = 0; i < n; ++i)
        out.push_back(GetPositionInCircle(center, r, static_cast<float>(i * step + turn)));
    return out;
}

void GameEventFloatingReward::PlayAnimation(QVXGameEvent::GameEvent* gameEvent,
                                            const std::vector<RewardData>& rewards,
                                            engine::Vec3 position, bool hasOverlay, int32_t bonus,
                                            bool useLocalPosition, bool addData) {
    PlayAnimation(gameEvent, rewards, position, hasOverlay, bonus, useLocalPosition, addData,
                  nullptr);
}

void GameEventFloatingReward::PlayAnimation(QVXGameEvent::GameEvent* gameEvent,
                                            const std::vector<RewardData>& rewards,
                                            engine::Vec3 position, bool hasOverlay, int32_t bonus,
                                            bool useLocalPosition, bool addData,
                                            std::function<void()> delivered) {
    ++_animationCount;
    if (_imageOverlay) {
        engine::Tweens::Kill(_imageOverlay.get());
        if (hasOverlay)
            engine::ui::Fade(*_imageOverlay, kOverlayAlpha, 0.2f)
                .Ease(engine::Ease::Linear)
                .Clock(kReal);
        else
            Utitlities::SetAlpha(*_imageOverlay, 0);
    }
    // The canvas first: the items wake (and start playing) as they are shown.
    if (_canvas) _canvas->SetEnabled(true);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(hasOverlay);
    StartRoutine(Burst(gameEvent, rewards, position, bonus, useLocalPosition, addData,
                       std::move(delivered)));
    engine::Log::Info("PanelFloatingReward - PlayAnimation 2");
}

engine::Routine GameEventFloatingReward::Burst(engine::Ref<QVXGameEvent::GameEvent> gameEvent,
                                               std::vector<RewardData> rewards,
                                               engine::Vec3 position, int32_t bonus,
                                               bool useLocalPosition, bool addData,
                                               std::function<void()> delivered) {
    const int n = static_cast<int>(rewards.size());
    const auto positions = ItemPositions(position, n, useLocalPosition);
    GameEventRewards lines;
    for (int i = 0; i < n; ++i) {
        lines.emplace_back(rewards[i].RewardName, rewards[i].Quantity * bonus);
        const engine::Vec3 at = i < static_cast<int>(positions.size()) ? positions[i] : position;
        SpawnFloatingReward(rewards[i], at, i == n - 1, bonus, useLocalPosition);
        if (n > 1) co_await engine::Wait::RealSeconds(kItemInterval);
    }
    if (addData) {
        if (gameEvent)
            GameEventExtensions::OnGetRewards(gameEvent.get(), lines);
        else
            GameEventExtensions::OnGetRewards(lines);
        if (delivered) delivered();
    }
    // No item will report its end: the burst ends here.
    if (n == 0) HideAnimation();
}

void GameEventFloatingReward::HideAnimation() {
    auto finish = [self = engine::Ref<GameEventFloatingReward>(this)] {
        if (!self) return;
        self->_animationCount = std::max(0, self->_animationCount - 1);
        if (self->_animationCount > 0) return;
        if (self->_canvas) self->_canvas->SetEnabled(false);
        if (self->_graphicRaycaster) self->_graphicRaycaster->SetEnabled(false);
    };
    if (!_imageOverlay) {
        finish();
        return;
    }
    engine::Tweens::Kill(_imageOverlay.get());
    engine::ui::Fade(*_imageOverlay, 0, 0.2f)
        .Ease(engine::Ease::Linear)
        .Clock(kReal)
        .OnComplete(std::move(finish));
}

GameEventFloatingRewardItem* GameEventFloatingReward::SpawnFloatingReward(
    const RewardData& rewardData, engine::Vec3 position, bool setAction, int32_t bonus,
    bool useLocalPosition) {
    auto* item = GetTemplate();
    if (!item) return nullptr;
    item->Init(rewardData, position, bonus, useLocalPosition);
    if (setAction) {
        item->OnAnimationComplete = engine::Bound(this, [this] { HideAnimation(); });
    }
    item->gameObject().SetActive(true);
    return item;
}

GameEventFloatingRewardItem* GameEventFloatingReward::GetTemplate() {
    std::erase_if(_floatingRewards, [](const auto& item) { return !item; });
    for (const auto& item : _floatingRewards)
        if (!item->gameObject().activeSelf()) return item.get();
    auto* item = SpawnTemplate();
    if (item) _floatingRewards.emplace_back(item);
    return item;
}

GameEventFloatingRewardItem* GameEventFloatingReward::SpawnTemplate() {
    if (!_templateGameEventFloatingRewardItem) {
        auto prefab =
            engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
                *this, GameEventFloatingRewardItem::kTemplateName));
        if (prefab) _templateGameEventFloatingRewardItem = *prefab;
    }
    if (!_templateGameEventFloatingRewardItem) {
        engine::Log::Error("No prefab GE_FloatingRewardItem to load.");
        return nullptr;
    }
    engine::GameObject* go =
        engine::GameObject::Instantiate(_templateGameEventFloatingRewardItem, &transform());
    go->SetActive(false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalEulerAngles({0, 0, 0});
    auto* item = go->GetComponent<GameEventFloatingRewardItem>();
    if (item) {
        item->TemplateFolderPath = TemplateFolderPath;
        item->ConfigFilesFolderPath = ConfigFilesFolderPath;
    }
    return item;
}

void GameEventFloatingReward::PlayTestAnimation() {
    PlayAnimation(nullptr,
                  {RewardData("C", 200), RewardData("MTime", 200),
                   RewardData("E", 20, true, "YourCustomName")},
                  {0, 0, 0}, true, 1, true, true);
}

}  // namespace QVXGameEvent::DynamicReward
