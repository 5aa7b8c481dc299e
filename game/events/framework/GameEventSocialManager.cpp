#include "game/events/framework/GameEventSocialManager.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"

namespace QVXGameEvent {
namespace {

struct SocialService {
    GameEventServiceSlot<IGameEventSocialManager> slot;
    GameEventAdapterTypes<GESocial_Adapter> types = [] {
        GameEventAdapterTypes<GESocial_Adapter> t;
        t.Register("QVXGameEvent.GESocial_Adapter",
                   [](engine::GameObject& go) { return go.AddComponent<GESocial_Adapter>(); });
        return t;
    }();
    int nextRequest = 1;
};
SocialService& Social() { return engine::PerEngine<SocialService>(); }

const std::vector<std::string> kSocialTypeNames = {"QVXGameEvent.GESocial_SocialServiceAdapter",
                                                   "QVXGameEvent.GESocial_VemroLibsAdapter",
                                                   "QVXGameEvent.GESocial_Adapter"};

// One around-players request: answered once, by whichever comes first.
struct AroundRequest {
    int id = 0;
    int numberOfUser = 0;
    GameEventUsersCallback callBack;
    engine::TweenHandle timeout;
    bool answered = false;

    void Answer(std::vector<GameEventUser> users, const char* how) {
        if (answered) {
            engine::Log::Info("GameEventSocialManager - around-players request ", id,
                              " already answered, dropped a later answer (", how, ")");
            return;
        }
        answered = true;
        timeout.Kill();
        auto cb = std::move(callBack);
        callBack = nullptr;
        if (cb) cb(std::move(users));
    }
};

}  // namespace

GESocial_Adapter* GameEventSocialManager::InitWithAdapter(GESocial_Adapter* adapter,
                                                          engine::Transform* transform,
                                                          bool isRunTime) {
    return InitServiceWithAdapter(adapter, transform, isRunTime, Social().types, kSocialTypeNames,
                                  Social().slot);
}

IGameEventSocialManager* GameEventSocialManager::GetDelegate() { return Social().slot.Get(); }

void GameEventSocialManager::SetDelegate(IGameEventSocialManager* implementation,
                                         engine::Component* source) {
    Social().slot.Set(implementation, source);
}

GameEventAdapterTypes<GESocial_Adapter>& GameEventSocialManager::AdapterTypes() {
    return Social().types;
}

GameEventUser GameEventSocialManager::GetCurrentUser() {
    if (auto* impl = GetDelegate()) return impl->GetCurrentUser();
    return GESocial_Adapter::GetFakeCurrentUser();
}

void GameEventSocialManager::GetAroundUsers(const std::string& LeaderboardID, int numberOfUser,
                                            GameEventUsersCallback callBack) {
    auto* impl = GetDelegate();
    if (!impl) {
        if (callBack) callBack(GESocial_Adapter::GetFakeUsers(numberOfUser));
        return;
    }
    auto request = std::make_shared<AroundRequest>();
    request->id = Social().nextRequest++;
    request->numberOfUser = numberOfUser;
    request->callBack = std::move(callBack);
    request->timeout =
        engine::Tweens::DelayedCall(kAroundUsersTimeoutSeconds, [request] {
            if (request->answered) return;
            engine::Log::Warning("GameEventSocialManager - around-players request ", request->id,
                                 " timed out, answered with generated players");
            request->Answer(GESocial_Adapter::GetFakeUsers(request->numberOfUser), "time-out");
        }).Clock(engine::TweenClock::Real);
    // The time-out and the implementation's callback both hold the request: whichever runs
    // first answers it.
    impl->GetAroundUsers(LeaderboardID, numberOfUser, [request](std::vector<GameEventUser> users) {
        if (users.empty() && request->numberOfUser > 0) {
            engine::Log::Warning("GameEventSocialManager - around-players request ", request->id,
                                 " failed, answered with generated players");
            users = GESocial_Adapter::GetFakeUsers(request->numberOfUser);
        }
        request->Answer(std::move(users), "answer");
    });
}

std::shared_ptr<engine::Sprite> GameEventSocialManager::GetFlagSprite(
    const std::string& countryCode) {
    if (auto* impl = GetDelegate()) return impl->GetFlagSprite(countryCode);
    return nullptr;
}

}  // namespace QVXGameEvent
