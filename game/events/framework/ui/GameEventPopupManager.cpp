#include "game/events/framework/ui/GameEventPopupManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventManager.h"

namespace {

struct CurrentManager {
    engine::Ref<GameEventPopupManager> manager;
};

bool PausesMusic(const QVXGameEvent::GameEvent* owner) {
    return owner && owner->PauseGameMusicOnShow &&
           QVXGameEvent::GameEventAudioManager::GetDelegate() != nullptr;
}

}  // namespace

GameEventPopupManager* GameEventPopupManager::I() {
    return engine::PerEngine<CurrentManager>().manager.get();
}

GameEventPopupManager* GameEventPopupManager::Create(engine::Transform* parent, int sortingOrder) {
    engine::GameObject* go = CreateOverlayCanvas("GameEventPopupManager", parent, sortingOrder);
    // Its own sorting canvas: without a raycaster no tap would reach the popups on it.
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return go->AddComponent<GameEventPopupManager>();
}

void GameEventPopupManager::Awake() { engine::PerEngine<CurrentManager>().manager = this; }

GameEventPopup* GameEventPopupManager::Show(QVXGameEvent::GameEvent* gameEvent,
                                            const std::string& resourcePath) {
    GameEventPopup* popup = Init(resourcePath);
    if (popup) SetupCurrentGameEventPopup(gameEvent, popup);
    return popup;
}

GameEventPopup* GameEventPopupManager::Show(QVXGameEvent::GameEvent* gameEvent,
                                            GameEventPopup* templatePopup) {
    GameEventPopup* popup = Init(templatePopup);
    if (popup) SetupCurrentGameEventPopup(gameEvent, popup);
    return popup;
}

GameEventPopup* GameEventPopupManager::AddOnScreen(engine::GameObject* instance) {
    auto* popup = instance ? instance->GetComponent<GameEventPopup>() : nullptr;
    if (!popup) {
        engine::Log::Error("GameEventPopupManager - the template holds no GameEventPopup");
        if (instance) engine::GameObject::Destroy(instance);
        return nullptr;
    }
    instance->SetActive(true);
    instance->transform().SetLocalScale({1, 1, 1});
    _currentGameEventPopups.emplace_back(popup);
    return popup;
}

GameEventPopup* GameEventPopupManager::Init(const std::string& resourcePath) {
    auto cached = _gameEventPopupsCached.find(resourcePath);
    if (cached != _gameEventPopupsCached.end() && cached->second) {
        // Reused: it goes back on screen as it is.
        return AddOnScreen(&cached->second->gameObject());
    }
    auto prefab = engine::Resources::Load<engine::Prefab>(resourcePath);
    if (!prefab) {
        engine::Log::Error("GameEventPopupManager - no popup template at ", resourcePath);
        return nullptr;
    }
    engine::GameObject* instance = engine::GameObject::Instantiate(*prefab, &transform());
    GameEventPopup* popup = AddOnScreen(instance);
    if (popup && !popup->AutoDestroyAfterUse()) _gameEventPopupsCached[resourcePath] = popup;
    return popup;
}

GameEventPopup* GameEventPopupManager::Init(GameEventPopup* templatePopup) {
    if (!templatePopup) return nullptr;
    auto cached = _gameEventPopupsCached2.find(templatePopup);
    if (cached != _gameEventPopupsCached2.end() && cached->second)
        return AddOnScreen(&cached->second->gameObject());
    engine::GameObject* instance =
        engine::GameObject::Instantiate(templatePopup->gameObject(), &transform());
    GameEventPopup* popup = AddOnScreen(instance);
    if (popup && !popup->AutoDestroyAfterUse()) _gameEventPopupsCached2[templatePopup] = popup;
    return popup;
}

void GameEventPopupManager::SetupCurrentGameEventPopup(QVXGameEvent::GameEvent* gameEvent,
                                                       GameEventPopup* popup) {
    if (!popup) return;
    auto* rt = popup->gameObject().rectTransform();
    if (rt && gameObject().rectTransform()) {
        // Fills the manager: at its origin, its size.
        UiLayout::Stretch(*rt);
        rt->pivot = {0.5f, 0.5f};
    }
    popup->initialized = false;
    popup->InitWithGameEvent(gameEvent);
    ShowGameEventPopup.Invoke();
    StartRoutine(PresentWhenReady(popup));
}

engine::Routine GameEventPopupManager::PresentWhenReady(engine::Ref<GameEventPopup> popup) {
    while (popup && !popup->initialized) co_await engine::Wait::NextFrame();
    if (!popup) co_return;
    QVXGameEvent::GameEvent* owner = popup->gameEvent.get();
    if (GameEventManager::Delegate()) {
        const nlohmann::json parameters = {
            {"type", owner ? owner->GameEventType().Id : std::string("unknown")}};
        GameEventExtensions::TrackEvent(owner, "ges_show", &parameters);
    }
    popup->OnShow();
    if (PausesMusic(owner)) QVXGameEvent::GameEventAudioManager::GetDelegate()->PauseMusicInGame();
}

void GameEventPopupManager::Hide(QVXGameEvent::GameEvent* gameEvent) {
    for (auto it = _currentGameEventPopups.rbegin(); it != _currentGameEventPopups.rend(); ++it) {
        if (*it && (*it)->gameEvent.get() == gameEvent) {
            HidePopups({it->get()});
            return;
        }
    }
    HideGameEventPopup.Invoke();
}

void GameEventPopupManager::Hide(GameEventPopup* popup) {
    for (auto it = _currentGameEventPopups.rbegin(); it != _currentGameEventPopups.rend(); ++it) {
        if (*it && it->get() == popup) {
            HidePopups({popup});
            return;
        }
    }
    HideGameEventPopup.Invoke();
}

void GameEventPopupManager::HideAllPopups(QVXGameEvent::GameEvent* gameEvent) {
    std::vector<GameEventPopup*> popups;
    for (auto it = _currentGameEventPopups.rbegin(); it != _currentGameEventPopups.rend(); ++it)
        if (*it && (*it)->gameEvent.get() == gameEvent) popups.push_back(it->get());
    if (popups.empty()) {
        HideGameEventPopup.Invoke();
        return;
    }
    HidePopups(popups);
}

void GameEventPopupManager::HidePopups(const std::vector<GameEventPopup*>& popups) {
    for (GameEventPopup* popup : popups) {
        if (!popup) continue;
        engine::Ref<GameEventPopup> ref(popup);
        engine::Ref<QVXGameEvent::GameEvent> owner = popup->gameEvent;
        popup->OnDismiss();
        if (ref) StartRoutine(RemoveLater(ref, owner));
    }
    std::erase_if(_currentGameEventPopups, [&](const engine::Ref<GameEventPopup>& p) {
        return !p || std::find(popups.begin(), popups.end(), p.get()) != popups.end();
    });
    if (_currentGameEventPopups.empty()) HideGameEventPopup.Invoke();
}

engine::Routine GameEventPopupManager::RemoveLater(engine::Ref<GameEventPopup> popup,
                                                   engine::Ref<QVXGameEvent::GameEvent> owner) {
    co_await engine::Wait::Seconds(popup ? popup->waitingForDestroyTime : 0);
    if (PausesMusic(owner.get()))
        QVXGameEvent::GameEventAudioManager::GetDelegate()->ResumeMusicInGame();
    if (!popup) co_return;
    if (popup->AutoDestroyAfterUse())
        engine::GameObject::Destroy(&popup->gameObject());
    else if (!popup->IsPresenting())
        popup->gameObject().SetActive(false);
}
