#include "game/shop/EventOfferResourceChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/effects/Spin.h"
#include "game/core/ui/GButton.h"
#include "game/shop/EventOfferPack.h"

namespace {

// The countdown's largest size: the label has one size, so the largest whole size below it.
constexpr int kAutumnTimerSize = 40;  // 40.5
constexpr int kXmasTimerSize = 30;    // 30.8
constexpr float kLightSecondsPerTurn = 16;

void Place(engine::Component* c, engine::Vec2 at) {
    if (c && c->gameObject().rectTransform())
        c->gameObject().rectTransform()->SetAnchoredPosition(at);
}

void PlaceY(engine::Component* c, float y) {
    if (!c || !c->gameObject().rectTransform()) return;
    engine::RectTransform* rect = c->gameObject().rectTransform();
    rect->SetAnchoredPosition({rect->anchoredPosition.x, y});
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

const char* EventOfferResourceChanger::StateName(EventOfferState state) {
    switch (state) {
        case EventOfferState::Thanksgiving: return "Thanksgiving";
        case EventOfferState::BlackFriday: return "BlackFriday";
        case EventOfferState::Xmas: return "Xmas";
        case EventOfferState::Xmas1Pack: return "Xmas1Pack";
    }
    return "";
}

void EventOfferResourceChanger::SetState(const std::map<std::string, int>& message) {
    const auto entry = message.find("state");
    if (entry == message.end() || entry->second < 0 || entry->second > 3) {
        engine::Log::Warning("EventOfferResourceChanger - a message without a known state");
        return;
    }
    const auto state = static_cast<EventOfferState>(entry->second);
    engine::Log::Info("state: ", StateName(state));
    PlayAnimationLight();
    if (state == EventOfferState::Thanksgiving || state == EventOfferState::BlackFriday)
        ApplyAutumn(state);
    else
        ApplyXmas(state == EventOfferState::Xmas1Pack);
}

void EventOfferResourceChanger::SetPictures(size_t index, bool foregroundOn) {
    if (_foreground) _foreground->gameObject().SetActive(foregroundOn);
    if (_background && index < _spritesBackground.size())
        _background->sprite = _spritesBackground[index];
    if (_foreground && index < _spritesForeground.size()) {
        _foreground->sprite = _spritesForeground[index];
        if (foregroundOn) _foreground->SetNativeSize();
    }
}

void EventOfferResourceChanger::ApplyAutumn(EventOfferState state) {
    const bool thanksgiving = state == EventOfferState::Thanksgiving;
    SetPictures(thanksgiving ? 0 : 1, true);
    if (_background)
        _background->color =
            thanksgiving ? engine::Color{0.67f, 0.67f, 0.67f, 1} : engine::Color::White();
    if (_textTimer) {
        _textTimer->color = engine::Color::White();
        _textTimer->fontSize = kAutumnTimerSize;
    }
    Place(_textTimer.get(), {35.56f, thanksgiving ? 369.0f : 408.28f});
    PlaceY(_foreground.get(), thanksgiving ? -15.4f : 20.8f);
    Place(At(_gButtons, 0), {0, thanksgiving ? -497.6f : -537.0f});
    Place(_light.get(), {0, 240.8f});
    Show(At(_gButtons, 0), true);
    Show(At(_gButtons, 1), false);
    Show(At(_gButtons, 2), false);
    Show(At(_decorativeComponents, 0), false);
    Show(At(_decorativeComponents, 1), false);
    Show(At(_packs, 0), false);
    Show(At(_packs, 1), false);
}

void EventOfferResourceChanger::ApplyXmas(bool onePack) {
    SetPictures(2, false);
    if (_background) _background->color = engine::Color::White();
    if (_textTimer) {
        _textTimer->color = {53 / 255.0f, 29 / 255.0f, 15 / 255.0f, 1};
        _textTimer->fontSize = kXmasTimerSize;
    }
    Place(_textTimer.get(), {22.1f, 542.5f});
    Place(At(_packs, 1), {0, onePack ? 31.5f : -281.71f});
    Place(_light.get(), {0, onePack ? 229.7f : 265.1f});
    Show(At(_gButtons, 0), false);
    Show(At(_gButtons, 1), true);
    Show(At(_gButtons, 2), true);
    Show(At(_decorativeComponents, 0), true);
    Show(At(_decorativeComponents, 1), true);
    Show(At(_packs, 0), !onePack);
    Show(At(_packs, 1), true);
    if (EventOfferPack* pack = At(_packs, 1)) {
        if (onePack)
            pack->ShowActivePart();
        else
            pack->ShowLockPart();
    }
}

void EventOfferResourceChanger::PlayAnimationLight() {
    if (!_light || !_light->gameObject().activeInHierarchy()) return;
    StopAnimationLight();
    Effects::SpinForever(_light->transform(), 360, kLightSecondsPerTurn);
}

void EventOfferResourceChanger::StopAnimationLight() {
    if (_light) engine::Tweens::Kill(&_light->transform());
}
