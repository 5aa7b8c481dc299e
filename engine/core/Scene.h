#pragma once
// Scenes: a build list of scenes made by builder functions, loaded single or additive, at once
// or asynchronously with held activation. A single load unloads every other scene; objects kept
// with DontDestroyOnLoad live in a scene of their own that is never unloaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    GameObject* CreateGameObject(std::string name, bool rect = false);
    std::vector<GameObject*> GetRootGameObjects() const;
    // The root objects' transforms in sibling order.
    const std::vector<Transform*>& roots() const { return roots_; }

private:
    friend class SceneManager;
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    // Hands go and its descendants (ownership only; sibling lists are the caller's) to target.
    void MoveTree(GameObject& go, Scene& target);
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    uint64_t handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    float Progress() const override { return progress_; }
    // While false the load stops at 0.9 and the scene is not built.
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool unload_ = false;
    int framesLoaded_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // The build list, in index order.
    int AddToBuildList(const std::string& name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    std::string NameOfBuildIndex(int index) const;

    // Loads at the end of this frame.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(const std::string& name);
    // Frames an asynchronous load takes to reach 0.9 (the rest waits for activation).
    void SetAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

    Scene* GetActiveScene() const;
    // The active scene, or a new empty "Untitled" scene when none is loaded.
    Scene& EnsureActiveScene();
    void SetActiveScene(Scene* s);
    Scene* GetSceneByName(const std::string& name) const;
    int sceneCount() const;
    Scene* GetSceneAt(int i) const;
    // Every loaded scene, the kept-objects scene last.
    std::vector<Scene*> LoadedScenes() const;
    Scene& DontDestroyOnLoadScene();

    // Called by the frame loop at the end of each frame.
    void ProcessPending();
    void UnloadAll();

    std::function<void(Scene&, LoadSceneMode)> sceneLoaded;
    std::function<void(Scene&)> sceneUnloaded;

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    void Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* s);
    const Entry* FindEntry(const std::string& name) const;

    std::vector<Entry> build_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keep_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> ops_;
    int asyncFrames_ = 3;
    uint64_t nextHandle_ = 1;
};

}  // namespace engine
