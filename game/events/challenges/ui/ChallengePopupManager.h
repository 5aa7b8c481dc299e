#pragma once
// What both challenges' popup managers share: their popups' ids, the popup base, and opening
// and closing them, pooled and stacked inside one event popup of the framework ("GE_Popup").
// Each variant keeps its own rules of which popup opens by itself on a home entry.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

class GameEventPopup;

namespace QVXGameEvent::Challenge {

class PopupManagerBase;

// The names also build the template names ("MainPopup", "OfferPopup", "NotificationPopup").
enum class PopupID { Null = 0, Main = 1, Offer = 2, Notification = 3 };
const char* PopupIDName(PopupID id);

// Every managed popup; its sounds start and stop with its show and hide events.
class IPopup : public IAudioUser {
public:
    virtual PopupID PopupId() const = 0;
    virtual void Close() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void SetManager(PopupManagerBase* manager) = 0;
    virtual engine::RectTransform* RectTransform() = 0;
};

// The shared parts of a managed popup: its manager, its show and hide events.
class ManagedPopup : public engine::Behaviour, public IPopup {
public:
    engine::ui::UiEvent<> OnShowEvent;
    engine::ui::UiEvent<> OnHideEvent;

    void Close() override;
    void SetManager(PopupManagerBase* manager) override;
    engine::RectTransform* RectTransform() override { return gameObject().rectTransform(); }
    void SubscribeToPlayAudio(const void* owner, std::function<void()> callback) override;
    void UnSubscribeToPlayAudio(const void* owner) override;
    void SubscribeToStopAudio(const void* owner, std::function<void()> callback) override;
    void UnSubscribeToStopAudio(const void* owner) override;

protected:
    PopupManagerBase* Manager() const { return _popupManager.get(); }

private:
    engine::Ref<PopupManagerBase> _popupManager;
    std::vector<std::pair<const void*, int>> _playSubscriptions, _stopSubscriptions;
};

class PopupManagerBase : public engine::Behaviour {
public:
    // The rules of a home entry, in order, given the level to play; remembers the popup chosen.
    virtual bool CheckAutoShow(int32_t currentLevel, int32_t inHomeCount) = 0;
    virtual bool DidShowAnyNotification() const = 0;
    PopupID PopupToAutoShow() const { return _popupToAutoShow; }
    // Opens the popup the rules chose, if any, and forgets it.
    void Show();
    // At most one popup of an id is open.
    void ShowPopup(PopupID id);
    // The theme's template "Theme{0}/{1}Popup" of the event's variant folder.
    GPoolManager::Template GetPopupTemplate(PopupID id) const;
    // An instance from the pool, stretched over the open frame; none without a frame.
    ManagedPopup* LoadPopup(const GPoolManager::Template& popupTemplate);
    void ClosePopup(ManagedPopup* popup);
    void CloseAll();
    void SetEnableBannerAds(bool enable);
    bool IsOpen(PopupID id) const;
    const std::vector<engine::Ref<ManagedPopup>>& CurrentPopups() const { return _currentPopups; }
    QVXGameEvent::GameEvent* GameEvent() const { return _gameEvent.get(); }
    GameEventPrefs* Prefs() const;

protected:
    explicit PopupManagerBase(int variant) : _variant(variant) {}
    void Init(QVXGameEvent::GameEvent* gameEvent);
    void Choose(PopupID id) { _popupToAutoShow = id; }
    // After every popup has closed, on top of hiding the frame.
    virtual void OnClosedAll() {}

private:
    void HideFrame();

    int _variant;  // 0 weekly, 1 butterfly
    engine::Ref<QVXGameEvent::GameEvent> _gameEvent;
    PopupID _popupToAutoShow = PopupID::Null;
    std::vector<engine::Ref<ManagedPopup>> _currentPopups;
    engine::Ref<GameEventPopup> _currentGameEventPopup;
};

}  // namespace QVXGameEvent::Challenge
