#include "game/merge/core/toolkit/BufferSceneLoader.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace MergeGame {

namespace {
// The buffer scene's start: asks its loader for the requested scene.
class BufferSceneStart : public engine::Behaviour {
public:
    engine::Ref<BufferSceneLoader> loader;
    void Start() override {
        if (loader) loader->BufferSceneOnly_LoadScene();
    }
};
}  // namespace

void BufferSceneLoader::LoadScene(const std::string& sceneName) {
    _requestSceneName = sceneName;
    LoadRequestedScene();
}

void BufferSceneLoader::LoadRequestedScene() { BufferedLoad(_requestSceneName); }

void BufferSceneLoader::BufferedLoad(const std::string& sceneName) {
    _onReceivedLoadRequest.Invoke();
    // Bound to this component: a disable does not stop the change.
    engine::Tweens::DelayedCall(this, _loadDelay, [this, sceneName] {
        _onStartLoad.Invoke();
        HandOn(sceneName);
        engine::Engine::Current().scenes().LoadScene(kBufferSceneName,
                                                     engine::LoadSceneMode::Single);
    });
}

std::shared_ptr<engine::SceneLoadOperation> BufferSceneLoader::LoadRequestedSceneAsync() {
    _onReceivedLoadRequest.Invoke();
    _onStartLoad.Invoke();
    HandOn(_requestSceneName);
    const std::string target = _requestLoadScene ? _requestLoadScene->Value() : _requestSceneName;
    return engine::Engine::Current().scenes().LoadSceneAsync(target, engine::LoadSceneMode::Single);
}

void BufferSceneLoader::BufferSceneOnly_LoadScene() {
    if (!_requestLoadScene) {
        engine::Log::Warning("BufferSceneLoader - on ", gameObject().name(),
                             ": no requested-scene variable, nothing to load");
        return;
    }
    engine::Engine::Current().scenes().LoadScene(_requestLoadScene->Value(),
                                                 engine::LoadSceneMode::Single);
}

void BufferSceneLoader::HandOn(const std::string& sceneName) {
    if (_requestLoadScene) _requestLoadScene->SetValue(sceneName);
    if (_isLoadByAddress) _isLoadByAddress->SetValue(_loadByAddress);
}

void BufferSceneLoader::RegisterBufferScene(
    engine::SceneManager& scenes, std::shared_ptr<SoSystem::StringVariable> requestLoadScene,
    std::shared_ptr<SoSystem::BoolVariable> isLoadByAddress) {
    scenes.AddToBuildList(kBufferSceneName, [requestLoadScene, isLoadByAddress](engine::Scene&) {
        engine::GameObject* go = engine::GameObject::Create("BufferSceneLoader");
        auto* loader = go->AddComponent<BufferSceneLoader>();
        loader->_requestLoadScene = requestLoadScene;
        loader->_isLoadByAddress = isLoadByAddress;
        go->AddComponent<BufferSceneStart>()->loader = loader;
    });
}

}  // namespace MergeGame
