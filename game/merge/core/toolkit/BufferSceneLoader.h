#pragma once
// Changes scenes through the small empty scene "BufferScene": the current scenes are replaced
// by the buffer scene first, and the loader inside it then loads the requested scene, whose
// name travels through a shared text variable. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/StringVariable.h"

namespace MergeGame {

class BufferSceneLoader : public engine::Behaviour {
public:
    static constexpr const char* kBufferSceneName = "BufferScene";

    // Set up with the scene.
    bool _loadByAddress = false;  // handed on through _isLoadByAddress only
    std::string _requestSceneName;
    float _loadDelay = 1;  // seconds of game time between the request and the switch
    std::shared_ptr<SoSystem::StringVariable> _requestLoadScene;
    std::shared_ptr<SoSystem::BoolVariable> _isLoadByAddress;
    engine::ui::UiEvent<> _onReceivedLoadRequest;
    engine::ui::UiEvent<> _onStartLoad;

    // Stores the name and starts a buffered load of it; returns at once.
    void LoadScene(const std::string& sceneName);
    // A buffered load of _requestSceneName; returns at once.
    void LoadRequestedScene();
    // Loads _requestSceneName directly, without the buffer scene or the delay.
    std::shared_ptr<engine::SceneLoadOperation> LoadRequestedSceneAsync();
    // For the loader inside the buffer scene: loads the scene _requestLoadScene names.
    void BufferSceneOnly_LoadScene();

    // Adds "BufferScene" to the build list: an otherwise empty scene whose loader shares these
    // variables and calls BufferSceneOnly_LoadScene when it starts.
    static void RegisterBufferScene(engine::SceneManager& scenes,
                                    std::shared_ptr<SoSystem::StringVariable> requestLoadScene,
                                    std::shared_ptr<SoSystem::BoolVariable> isLoadByAddress);

private:
    void BufferedLoad(const std::string& sceneName);
    void HandOn(const std::string& sceneName);
};

}  // namespace MergeGame
