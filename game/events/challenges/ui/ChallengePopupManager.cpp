/*
 * Opens and closes a challenge's popups inside one shared frame popup, with the instances taken
 * from the event object pool. ShowPopup finds the template, opens the frame if none is open, then
 * loads, enters and lists the popup. ClosePopup undoes this and hides the frame with the last
 * popup. The list of open popups and the frame reference are the shared state, so both must change
 * together. Init has to supply the event first, because without one no template is found and
 * nothing opens.
 */
#include "game/events/challenges/ui/ChallengePopupManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeGameEventPopup.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/GameEventPopup.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent::Challenge {
namespace {

void Unsubscribe(engine::ui::UiEvent<>& event, std::vector<std::pair<const void*, int>>& list,
                 const void* owner) {
    // The predicate also removes the listener, so an entry and its listener go together. Every
    // entry of the owner is dropped, however often it subscribed; the owner is only compared by
    // address.
    std::erase_if(list, [&](const auto& entry) {
        if (entry.first != owner) return false;
        event.RemoveListener(entry.second);
        return true;
    });
}

// The frame must be the variant's own class; another one is a set-up fault.
template <int Variant>
bool MarkFrameReady(GameEventPopup* frame) {
    auto* own = dynamic_cast<ChallengeGameEventPopup<Variant>*>(frame);
    if (own) own->SetAbleToShow();
    return own != nullptr;
}

}  // namespace

const char* PopupIDName(PopupID id) {
    switch (id) {
        case PopupID::Main: return "Main";
        case PopupID::Offer: return "Offer";
        case PopupID::Notification: return "Notification";
        case PopupID::Null: break;
    }
    return "Null";
}

// ---- managed popups ----

void ManagedPopup::Close() {
    // Closing goes through the manager so that its list and frame stay in step; a popup that was
    // given no manager ignores the call.
    if (_popupManager) _popupManager->ClosePopup(this);
}

void ManagedPopup::SetManager(PopupManagerBase* manager) { _popupManager = manager; }

void ManagedPopup::SubscribeToPlayAudio(const void* owner, std::function<void()> callback) {
    // The listener's id is kept beside the owner because RemoveListener needs it later.
    _playSubscriptions.emplace_back(owner, OnShowEvent.AddListener(std::move(callback)));
}
void ManagedPopup::UnSubscribeToPlayAudio(const void* owner) {
    Unsubscribe(OnShowEvent, _playSubscriptions, owner);
}
void ManagedPopup::SubscribeToStopAudio(const void* owner, std::function<void()> callback) {
    _stopSubscriptions.emplace_back(owner, OnHideEvent.AddListener(std::move(callback)));
}
void ManagedPopup::UnSubscribeToStopAudio(const void* owner) {
    Unsubscribe(OnHideEvent, _stopSubscriptions, owner);
}

// ---- the manager ----

void PopupManagerBase::Init(QVXGameEvent::GameEvent* gameEvent) {
    _gameEvent = gameEvent;
    _currentPopups.clear();
}

GameEventPrefs* PopupManagerBase::Prefs() const {
    return _gameEvent ? &_gameEvent->Prefs() : nullptr;
}

void PopupManagerBase::Show() {
    const PopupID id = _popupToAutoShow;
    // The choice is cleared before opening, so it is used up even when ShowPopup fails, and a
    // second Show without a new choice passes Null and does nothing.
    _popupToAutoShow = PopupID::Null;
    ShowPopup(id);
}

bool PopupManagerBase::IsOpen(PopupID id) const {
    return std::any_of(_currentPopups.begin(), _currentPopups.end(),
                       [id](const auto& p) { return p && p->PopupId() == id; });
}

GPoolManager::Template PopupManagerBase::GetPopupTemplate(PopupID id) const {
    if (!_gameEvent) return nullptr;
    const int theme =
        _variant == 0 ? ActionDelegate<0>::ThemeIndex() : ActionDelegate<1>::ThemeIndex();
    // The theme is read on each call, so a change affects the next popup opened. Theme 2 with
    // PopupID::Main gives "Theme2/MainPopup".
    const std::string name = engine::Text::Format("Theme{0}/{1}Popup", theme, PopupIDName(id));
    auto prefab = engine::Resources::Load<engine::Prefab>(
        FolderPathExtensions::GetVariantTemplatePath(*_gameEvent, name));
    return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

ManagedPopup* PopupManagerBase::LoadPopup(const GPoolManager::Template& popupTemplate) {
    if (!popupTemplate || !_currentGameEventPopup) return nullptr;
    engine::GameObject* go = GameEventObjectPool::Instance()->Spawn(popupTemplate);
    ManagedPopup* popup = go ? go->GetComponent<ManagedPopup>() : nullptr;
    if (!popup) {
        // An instance without a ManagedPopup goes straight back to the pool, as nobody else would
        // hold it.
        if (go) GameEventObjectPool::Instance()->Despawn(go);
        return nullptr;
    }
    go->transform().SetParent(&_currentGameEventPopup->transform(), false);
    // Parent, stretch, pivot and scale are set on every load, since a pooled instance may have
    // been used before.
    if (auto* rt = go->rectTransform()) {
        UiLayout::Stretch(*rt);
        rt->pivot = {0.5f, 0.5f};
    }
    go->transform().SetLocalScale({1, 1, 1});
    go->SetActive(true);
    return popup;
}

void PopupManagerBase::ShowPopup(PopupID id) {
    if (id == PopupID::Null || IsOpen(id) || !_gameEvent) return;
    const char* log = ChallengeDetail::LogPrefix(_variant);
    // Without its template nothing opens, not even the frame.
    const GPoolManager::Template popupTemplate = GetPopupTemplate(id);
    if (!popupTemplate) {
        engine::Log::Error(log, "no popup template for ", PopupIDName(id));
        return;
    }
    // Later popups reuse the open frame, which is how they stack.
    if (!_currentGameEventPopup) {
        _currentGameEventPopup = GameEventExtensions::Show(
            _gameEvent.get(),
            FolderPathExtensions::GetVariantTemplatePath(*_gameEvent, "GE_Popup"));
        if (!_currentGameEventPopup) {
            engine::Log::Error(log, "no frame popup for ", PopupIDName(id));
            return;
        }
    }
    ManagedPopup* popup = LoadPopup(popupTemplate);
    if (!popup) {
        engine::Log::Error(log, "the template of ", PopupIDName(id), " holds no popup");
        // A frame opened just now would stay on screen empty, so it is closed again; with another
        // popup open the frame is still needed and stays. This path also reaches OnClosedAll.
        if (_currentPopups.empty()) CloseAll();
        return;
    }
    // The manager is set before OnEnter so that the popup can already use Manager() there.
    popup->SetManager(this);
    popup->OnEnter();
    _currentPopups.emplace_back(popup);
    GameEventPopup* frame = _currentGameEventPopup.get();
    if (!(_variant == 0 ? MarkFrameReady<0>(frame) : MarkFrameReady<1>(frame)))
        engine::Log::Error(log, "the frame popup is not the challenge's");
}

void PopupManagerBase::HideFrame() {
    GameEventPopup* frame = _currentGameEventPopup.get();
    // The member is cleared before the frame is hidden, so a nested call finds no frame and a
    // later ShowPopup opens a new one.
    _currentGameEventPopup = {};
    if (frame) GameEventExtensions::HidePopup(_gameEvent.get(), frame);
}

void PopupManagerBase::ClosePopup(ManagedPopup* popup) {
    auto it = std::find_if(_currentPopups.begin(), _currentPopups.end(),
                           [popup](const auto& p) { return p.get() == popup; });
    // A popup that is not on the list is ignored, so closing the same one twice has no further
    // effect.
    if (!popup || it == _currentPopups.end()) return;
    // OnExit runs while the popup is still listed and spawned; it leaves the list before the pool
    // takes it back. Closing the last popup this way hides the frame but does not call
    // OnClosedAll.
    popup->OnExit();
    _currentPopups.erase(it);
    GameEventObjectPool::Instance()->Despawn(&popup->gameObject());
    if (_currentPopups.empty()) HideFrame();
}

void PopupManagerBase::CloseAll() {
    // Each pass shortens the list by its front entry, either a reference whose popup is gone or a
    // live one through ClosePopup, so the loop ends.
    while (!_currentPopups.empty()) {
        if (!_currentPopups.front()) {
            _currentPopups.erase(_currentPopups.begin());
            continue;
        }
        ClosePopup(_currentPopups.front().get());
    }
    // Usually the last ClosePopup has hidden the frame and this does nothing; it matters when the
    // frame is open with no live popup in it.
    HideFrame();
    OnClosedAll();
}

void PopupManagerBase::SetEnableBannerAds(bool enable) {
    GameEventExtensions::SetEnableBannerAds(_gameEvent.get(), enable);
}

}  // namespace QVXGameEvent::Challenge
