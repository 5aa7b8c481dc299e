#pragma once
// A challenge's line in the level-end list: the theme's icon with the number of objects taken
// in the level. It takes no room in the list while it shows nothing. The icon instance is kept
// between level ends and replaced only when the theme's template changes.
//
// The event type gives CanShowGameplayIcon(), CurrentObjectCollectedForGameEventElement() and
// ThemeIndex(), and is a live event (its template folder holds "Theme{0}/CollectResultIcon").
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutElement.h"
#include "game/events/challenges/ChallengeResultIcon.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventObjectPool.h"

namespace QVXGameEvent {

template <int Variant, class Event>
class ChallengeCollectResult : public GameEventNode {
public:
    using ResultIcon = ChallengeResultIcon<Variant>;

    const GameEventInfo& GameEventType() const override {
        return Variant == 0 ? *GameEventConstant::WEEKLY_CHALLENGE
                            : *GameEventConstant::BUTTERFLY_CHALLENGE;
    }

    Event* GameEvent() {
        if (!_gameEvent) _gameEvent = dynamic_cast<Event*>(Owner());
        return _gameEvent.get();
    }
    void GameEvent(Event* gameEvent) { _gameEvent = gameEvent; }

    bool OnShow() override {
        if (!_layoutElement) _layoutElement = GetComponent<engine::ui::LayoutElement>();
        Event* event = GameEvent();
        if (!event || !event->CanShowGameplayIcon()) return TakeOutOfLayout();
        SetInLayout(true);
        const GPoolManager::Template icon = GetCollectResultIcon();
        if (icon && !(icon == _iconObjectToInstantiate)) {
            _iconObjectToInstantiate = icon;
            _isNewTemplate = true;
        }
        if (_isNewTemplate) {
            _isNewTemplate = false;
            GameEventObjectPool* pool = GameEventObjectPool::Instance();
            if (_iconComponent) pool->Despawn(&_iconComponent->gameObject());
            _iconComponent = {};
            if (engine::GameObject* instance = pool->Spawn(_iconObjectToInstantiate)) {
                instance->transform().SetParent(&transform(), false);
                _iconComponent = instance->GetComponent<ResultIcon>();
                SetCorrectPositionAndScaleForIcon();
            }
        }
        _collected = event->CurrentObjectCollectedForGameEventElement();
        if (!_iconComponent) return true;
        if (_collected > 0) {
            _iconComponent->UpdateQuantity(_collected);
            _iconComponent->Show();
            return true;
        }
        return TakeOutOfLayout();
    }

    void OnHide() override {
        _collected = 0;
        if (_iconComponent) {
            _iconComponent->Hide();
            _iconComponent->UpdateQuantity(0);
        }
    }

    // The current theme's icon template; none when the theme has none.
    GPoolManager::Template GetCollectResultIcon() {
        Event* event = GameEvent();
        if (!event) return nullptr;
        const std::string name =
            engine::Text::Format("Theme{0}/CollectResultIcon", event->ThemeIndex());
        auto prefab = engine::Resources::Load<engine::Prefab>(
            FolderPathExtensions::GetVariantTemplatePath(*event, name));
        if (!prefab) return nullptr;
        return GPoolManager::Template(prefab);
    }

    void SetCorrectPositionAndScaleForIcon() {
        if (!_iconComponent) return;
        _iconComponent->transform().SetLocalScale({1, 1, 1});
        if (auto* rt = _iconComponent->RectTransform()) rt->SetAnchoredPosition({0, 0});
    }

    void UpdateCollectQuantity(int32_t collected) { _collected = collected; }

    ResultIcon* Icon() const { return _iconComponent.get(); }
    bool InLayout() const { return !_layoutElement || !_layoutElement->ignoreLayout; }

private:
    // Out of the layout the node still draws where it lies: a fresh icon from the pool would
    // show there with a blank count, so the icon is hidden too.
    bool TakeOutOfLayout() {
        SetInLayout(false);
        if (_iconComponent) _iconComponent->Hide();
        return false;
    }
    void SetInLayout(bool in) {
        if (_layoutElement) _layoutElement->ignoreLayout = !in;
    }

    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    engine::Ref<ResultIcon> _iconComponent;
    GPoolManager::Template _iconObjectToInstantiate;
    int32_t _collected = 0;
    bool _isNewTemplate = false;
    engine::Ref<Event> _gameEvent;
};

// A debug panel's field and button: the typed number of objects goes into the progress.
template <class Event>
class ChallengeCheatIncreaseProgress : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> increaseProgressInputField;
    engine::Ref<Event> gameEvent;

    // Plain decimal digits with an optional sign and surrounding blanks; anything else is 0.
    static int32_t ReadAmount(const std::string& text);
    void IncreaseProgress() {
        if (gameEvent)
            gameEvent->CheatIncreaseProgress(
                ReadAmount(increaseProgressInputField ? increaseProgressInputField->text : ""));
    }
};

template <class Event>
int32_t ChallengeCheatIncreaseProgress<Event>::ReadAmount(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return 0;
    size_t e = text.find_last_not_of(" \t\r\n");
    std::string s = text.substr(b, e - b + 1);
    bool negative = false;
    size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return 0;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        value = value * 10 + (s[i] - '0');
        if (value > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace QVXGameEvent

namespace QVXGameEvent::WeeklyChallenge {
class WeeklyChallengeGameEvent;
}
class ButterflyChallengeGameEvent;
// The level-end lines of the two challenges.
using WeeklyChallengeCollectResult =
    QVXGameEvent::ChallengeCollectResult<0,
                                         QVXGameEvent::WeeklyChallenge::WeeklyChallengeGameEvent>;
using ButterflyChallengeCollectResult =
    QVXGameEvent::ChallengeCollectResult<1, ButterflyChallengeGameEvent>;
