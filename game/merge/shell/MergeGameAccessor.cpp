#include "game/merge/shell/MergeGameAccessor.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/ads/AdsGameHooks.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame {

namespace {
struct AccessState {
    engine::Ref<engine::GameObject> fullObject;
    std::shared_ptr<engine::Prefab> fullObjectTemplate;
    bool showing = false;
};
AccessState& S() { return engine::PerEngine<AccessState>(); }

void Raise(const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (event) event->Raise();
}
}  // namespace

engine::GameObject* MergeGameAccessor::FullObject() { return S().fullObject.get(); }
bool MergeGameAccessor::HasFullObjectTemplate() {
    return static_cast<bool>(S().fullObjectTemplate);
}
bool MergeGameAccessor::IsShowing() { return S().showing; }

void MergeGameAccessor::Awake() {
    AdsGameHooks::Get().isVeradEvezuShowing = [] { return S().showing; };
}

void MergeGameAccessor::Open() { StartRoutine(OpenRoutine()); }
void MergeGameAccessor::Exit() { StartRoutine(ExitRoutine(true)); }
void MergeGameAccessor::ExitWithoutTransition() { StartRoutine(ExitRoutine(false)); }
void MergeGameAccessor::LoadSceneAsync1() { StartRoutine(SceneRoutine1()); }
void MergeGameAccessor::LoadSceneAsync2() { StartRoutine(SceneRoutine2()); }

void MergeGameAccessor::RaiseStartOpen() {
    S().showing = true;
    Raise(OnStartOpen);
}

engine::Routine MergeGameAccessor::OpenRoutine() {
    RaiseStartOpen();
    co_await engine::Wait::Seconds(_openDelay);
    AccessState& s = S();
    if (!s.fullObjectTemplate) {
        if (auto loaded = engine::Resources::Load<engine::Prefab>(_templateName))
            s.fullObjectTemplate = loaded;
    }
    // A missing template is logged by the resource loader; the board stays closed.
    if (!s.fullObjectTemplate) co_return;
    engine::GameObject* board = engine::GameObject::Instantiate(*s.fullObjectTemplate);
    board->transform().SetPosition({0, 0, 0});
    board->transform().SetRotation(engine::Quat::Identity());
    s.fullObject = board;
    Raise(OnOpened);
}

engine::Routine MergeGameAccessor::ExitRoutine(bool announce) {
    if (announce) Raise(OnStartExit);
    co_await engine::Wait::Seconds(_exitDelay);
    AccessState& s = S();
    if (engine::GameObject* board = s.fullObject.get()) engine::GameObject::Destroy(board);
    s.fullObject.reset();
    // Loaded again on the next opening.
    s.fullObjectTemplate.reset();
    s.showing = false;
    Raise(OnExited);
}

engine::Routine MergeGameAccessor::SceneRoutine1() {
    RaiseStartOpen();
    co_await engine::Wait::Seconds(_openDelay);
    auto load = engine::Engine::Current().scenes().LoadSceneAsync(_sceneName,
                                                                  engine::LoadSceneMode::Additive);
    if (!load) co_return;
    load->allowSceneActivation = false;
    float countdown = 1;
    while (countdown > 0) {
        countdown -= engine::Time::smoothDeltaTime();
        MergeGameLogger::Log("LoadingScreen MergeBoard: " + std::to_string(countdown));
        if (countdown <= 0) {
            MergeGameLogger::Log("LoadingScreen MergeBoard: progress" +
                                 std::to_string(load->Progress()));
            if (load->Progress() >= 0.9f) break;
            countdown += engine::Time::smoothDeltaTime();
            MergeGameLogger::Log("LoadingScreen MergeBoard: " + std::to_string(countdown));
        }
        co_await engine::Wait::EndOfFrame();
    }
    load->allowSceneActivation = true;
    MergeGameLogger::Log("Active scene MergeBoard");
    co_await engine::Wait::NextFrame();
    Raise(OnOpened);
}

engine::Routine MergeGameAccessor::SceneRoutine2() {
    RaiseStartOpen();
    co_await engine::Wait::Seconds(_openDelay);
    auto load = engine::Engine::Current().scenes().LoadSceneAsync(_sceneName,
                                                                  engine::LoadSceneMode::Additive);
    if (!load) co_return;
    while (!load->IsDone()) {
        MergeGameLogger::Log("LoadingScreen MergeBoard");
        co_await engine::Wait::EndOfFrame();
    }
    MergeGameLogger::Log("Active scene MergeBoard");
    co_await engine::Wait::NextFrame();
    Raise(OnOpened);
}

}  // namespace MergeGame
