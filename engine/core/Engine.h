#pragma once
// The engine: one frame loop over the loaded scenes. One frame, in this order:
//   1. clocks advance (scaled delta = real delta x time scale)
//   2. fixed steps (FixedUpdate, then the physics step) as the accumulator allows
//   3. input                                   (hook phase Input)
//   4. Start of components not yet started
//   5. Update
//   6. routines whose waits are over
//   7. tweens and delayed calls                (hook phase Animate)
//   8. LateUpdate
//   9. draw                                    (hook phase Render; window front end only)
//  10. routines waiting for the end of the frame
//  11. deferred destroys, then pending scene loads and unloads
// Objects and components created during a frame get their first Update in the next frame.
// Layers of the engine (physics, input, tweens, web, audio) plug in through hooks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class SettingsStore;

enum class FramePhase { FixedStep, Input, Animate, Render, EndOfFrame, FrameEnd };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; there is one at a time.
    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of realDeltaSeconds of real time.
    void Step(float realDeltaSeconds);

    SceneManager& scenes() { return scenes_; }
    // The settings store in the data folder, opened on first use.
    SettingsStore& settings();
    RoutineScheduler& routines() { return routines_; }

    // Hooks run in their phase each frame, in the order added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // Application events, sent to every enabled and active component; a pause and a focus loss
    // then save the settings store (as Quit does).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every component, then the settings store is saved.
    void Quit();
    bool quitRequested() const { return quit_; }

    // Process-wide state (singletons, caches) registers a reset here; every new engine runs
    // them, so tests start from nothing without resetting by hand.
    static void RegisterReset(std::function<void()> reset);

    // Clock state, read through Time.
    struct Clock {
        float delta = 0, unscaledDelta = 0, smoothDelta = 0;
        double time = 0, unscaledTime = 0, realtime = 0;
        float timeScale = 1;
        float fixedDelta = 0.02f;
        double fixedTime = 0;
        double fixedAccumulator = 0;
        int64_t frame = 0;
        float maximumDelta = 1.0f / 3;  // a long stall never runs more fixed steps than this
    } clock;

    // Internals used by GameObject and Component.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueDestroy(Object* o, double atGameTime);
    // While a batch is open (scene build, template instantiation) Awake/OnEnable are held and
    // run, in creation order, when the outermost batch closes.
    void BeginBatch();
    void EndBatch();
    bool inBatch() const { return batch_ > 0; }
    void QueueWake(Component* c);
    // Awake (once) then OnEnable when enabled and active; respects an open batch.
    void Wake(Component* c);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);
    size_t ComponentCount() const { return updateList_.size(); }

private:
    void RunHooks(FramePhase p);
    void ProcessDestroys();

    SceneManager scenes_;
    RoutineScheduler routines_;
    std::unique_ptr<SettingsStore> settings_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    // Runs one per-frame callback over its list; components found not to override it leave
    // the list, so a frame visits only those with work (most hold data or answer events).
    template <class F>
    void RunCallback(std::vector<Component*>& list, uint8_t emptyFlag, const char* what, F call);

    std::vector<Component*> updateList_;  // every registered component, in registration order
    // Those whose FixedUpdate, Update and LateUpdate may still do something, in the same order.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Component*> startList_;
    bool updateListDirty_ = false;
    struct PendingDestroy {
        std::shared_ptr<Lifeline> target;
        double at;
        bool isObject;
    };
    std::vector<PendingDestroy> destroys_;
    int batch_ = 0;
    std::vector<std::shared_ptr<Lifeline>> wakeQueue_;
    bool quit_ = false;
};

}  // namespace engine
