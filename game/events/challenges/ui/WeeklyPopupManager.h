#pragma once
// The weekly challenge's own popups (main, notification, offer) and the rules that open one by
// itself on a home entry. They are pooled, stacked inside one event popup of the framework
// ("GE_Popup") and closed again; the keys of the rules live in the event's store.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"

class GameEventPopup;

namespace QVXGameEvent::WeeklyChallenge {

class PopupManager;

enum class PopupID { Null = 0, Main = 1, Offer = 2, Notification = 3 };
const char* PopupIDName(PopupID id);

// Every managed popup; its sounds start and stop with its show and hide events.
class IPopup : public IAudioUser {
public:
    virtual PopupID PopupId() const = 0;
    virtual void Close() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void SetManager(PopupManager* manager) = 0;
    virtual engine::RectTransform* RectTransform() = 0;
};

// The shared parts of a managed popup: its manager, its show and hide events.
class ManagedPopup : public engine::Behaviour, public IPopup {
public:
    engine::ui::UiEvent<> OnShowEvent;
    engine::ui::UiEvent<> OnHideEvent;

    void Close() override;
    void SetManager(PopupManager* manager) override { _popupManager = manager; }
    engine::RectTransform* RectTransform() override { return gameObject().rectTransform(); }
    void SubscribeToPlayAudio(const void* owner, std::function<void()> callback) override;
    void UnSubscribeToPlayAudio(const void* owner) override;
    void SubscribeToStopAudio(const void* owner, std::function<void()> callback) override;
    void UnSubscribeToStopAudio(const void* owner) override;

protected:
    PopupManager* Manager() const { return _popupManager.get(); }

private:
    engine::Ref<PopupManager> _popupManager;
    std::vector<std::pair<const void*, int>> _playSubscriptions, _stopSubscriptions;
};

class PopupManager : public engine::Behaviour {
public:
    void Init(QVXGameEvent::GameEvent* gameEvent, const ConfigData* configData);
    // The rules of a home entry, in order; remembers the popup chosen.
    bool CheckAutoShow(int32_t currentLevel, int32_t inHomeCount);
    PopupID PopupToAutoShow() const { return _popupToAutoShow; }
    void Show();
    void ShowPopup(PopupID id);
    GPoolManager::Template GetPopupTemplate(PopupID id) const;
    IPopup* LoadPopup(const GPoolManager::Template& popupTemplate);
    void ClosePopup(IPopup* popup);
    void CloseAll();
    void SetEnableBannerAds(bool enable);
    bool DidShowAnyNotification() const;
    const std::vector<IPopup*>& CurrentPopups() const { return _currentPopups; }
    bool IsOpen(PopupID id) const;
    QVXGameEvent::GameEvent* GameEvent() const { return _gameEvent.get(); }
    GameEventPrefs* Prefs() const;

private:
    const ConfigData* _configData = nullptr;
    engine::Ref<QVXGameEvent::GameEvent> _gameEvent;
    PopupID _popupToAutoShow = PopupID::Null;
    int32_t _weeklyOfferShownCount = 0;
    std::vector<IPopup*> _currentPopups;
    engine::Ref<GameEventPopup> _currentGameEventPopup;
};

// The announcement of a running challenge; continue opens the main popup when online.
class NotificationPopup : public ManagedPopup {
public:
    engine::Ref<engine::ui::Button> continueButton;

    PopupID PopupId() const override { return PopupID::Notification; }
    void OnEnter() override;
    void OnExit() override { OnHideEvent.Invoke(); }
    void OnContinue();

private:
    bool _wired = false;
};

// Wires its popup's close button on first run.
class ClosePopupHelper : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> closeButton;
    void Start() override;
};

}  // namespace QVXGameEvent::WeeklyChallenge
