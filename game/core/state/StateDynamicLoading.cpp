#include "game/core/state/StateDynamicLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/state/StateDynamicLoadingHelper.h"

using engine::Log;
using engine::TweenClock;
using engine::Tweens;

std::map<std::string, engine::Ref<StateDynamicLoading>>& StateDynamicLoading::AllDynamicStates() {
    struct Registry {
        std::map<std::string, engine::Ref<StateDynamicLoading>> states;
    };
    return engine::PerEngine<Registry>().states;
}

std::string StateDynamicLoading::KeyOf(const std::string& templatePath) {
    auto slash = templatePath.rfind('/');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

void StateDynamicLoading::PreloadDynamicState(const std::string& name) {
    Log::Info("PreloadDynamicState ", name);
    auto& all = AllDynamicStates();
    auto it = all.find(name);
    if (it != all.end() && it->second) it->second->ReloadState();
}

void StateDynamicLoading::Start() { AllDynamicStates()[KeyOf(_templatePath)] = this; }

void StateDynamicLoading::Init() { _canvas = GetComponent<engine::ui::Canvas>(); }

void StateDynamicLoading::ReloadState() {
    if (_mainState) return;
    auto prefab = engine::Resources::Load<engine::Prefab>(_templatePath);
    if (!prefab) {
        Log::Error("StateDynamicLoading - no template at ", _templatePath);
        return;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*prefab, &transform());
    auto* screen = copy ? copy->GetComponent<GameState>() : nullptr;
    if (!screen) {
        Log::Error("StateDynamicLoading - the template at ", _templatePath, " holds no screen");
        if (copy) engine::GameObject::Destroy(copy);
        return;
    }
    _mainState = screen;
    InitTemplate();
}

void StateDynamicLoading::InitTemplate() {
    if (!_mainState) return;
    _canvasGroup = _mainState->_canvasGroup;
    if (_helper) _helper->BeforeInit(_mainState.get());
    _mainState->InitWithCanvas(_canvas.get());
    if (_helper) _helper->AfterInit(_mainState.get());
}

void StateDynamicLoading::OnEnter(bool isAnim) {
    ReloadState();
    if (!_mainState) return;
    _mainState->gameObject().SetActive(true);
    _mainState->OnEnter(isAnim);
}

void StateDynamicLoading::OnExit(bool isAnim) {
    if (!_mainState) return;
    if (_helper) _helper->BeforeExit(_mainState.get());
    _mainState->OnExit(isAnim);
    if (!_autoDestroyAfterUse) return;
    float d = _mainState->FadeOutDuration() + 0.1f;
    engine::Ref<engine::GameObject> old(&_mainState->gameObject());
    _mainState.reset();
    Tweens::DelayedCall(d, [old] {
        if (old) engine::GameObject::Destroy(old.get());
    }).Clock(TweenClock::Real);
    Tweens::DelayedCall(d + 0.1f, [] {
        engine::Resources::UnloadUnusedAssets();
    }).Clock(TweenClock::Real);
}

void StateDynamicLoading::OnAppearAfterDismissHigherState() {
    if (_mainState) _mainState->OnAppearAfterDismissHigherState();
}

void StateDynamicLoading::GoBack() {
    if (_mainState) _mainState->GoBack();
    GameState::GoBack();
}

void StateDynamicLoading::OnKeyBack() {
    if (_mainState) _mainState->OnKeyBack();
}
