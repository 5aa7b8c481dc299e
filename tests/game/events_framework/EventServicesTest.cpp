#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/GameEventSocialManager.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using namespace QVXGameEvent;

// A host sound player that writes down what it is asked and gives each sound an object.
class Sounds : public IGameEventAudioManager {
public:
    std::vector<std::string> calls;
    GameEventSoundHandle PlaySound(const std::string& name, float volume) override {
        // The volume is written as whole tenths, so 0.5 becomes 5 and the expected text needs no
        // float formatting.
        calls.push_back("play " + name + " " + std::to_string(static_cast<int>(volume * 10)));
        // Naming the object after the sound lets a test find it in the scene and destroy it, as if
        // the sound had finished.
        return engine::GameObject::Create(name);
    }
    GameEventSoundHandle PlaySoundLoop(const std::string& name, float) override {
        calls.push_back("loop " + name);
        return engine::GameObject::Create(name);
    }
    void RemoveEffect(const GameEventSoundHandle& h) override {
        // Records the request without destroying the object, so if the object disappears later,
        // the framework did it.
        calls.push_back("remove " + (h ? h->name() : std::string("none")));
    }
    void PauseMusicInGame() override {}
    void ResumeMusicInGame() override {}
};

class HostAudioAdapter : public GEAudio_Adapter {
public:
    // Owned by the adapter component, so the pointer given out by InitDelegate is valid just as
    // long as the component lives.
    Sounds sounds;
    IGameEventAudioManager* InitDelegate() override { return &sounds; }
};

class Haptics : public IGameEventVibrateManager {
public:
    int light = 0, medium = 0, heavy = 0;
    void TriggerLightImpact() override { ++light; }
    void TriggerMediumImpact() override { ++medium; }
    void TriggerHeavyImpact() override { ++heavy; }
};

class HostVibrateAdapter : public GEVibrate_Adapter {
public:
    Haptics haptics;
    IGameEventVibrateManager* InitDelegate() override { return &haptics; }
};

// A social service whose around-players answers the test sends by hand.
class Social : public GESocial_Adapter {
public:
    // Callbacks kept in the order of the requests. They are stored instead of called, so a test
    // can answer them out of order, twice or not at all.
    std::vector<GameEventUsersCallback> pending;
    void GetAroundUsers(const std::string&, int, GameEventUsersCallback cb) override {
        pending.push_back(std::move(cb));
    }
};

GameEventUser Player(const std::string& name) {
    GameEventUser u = GameEventUser::object();
    u["displayName"] = name;
    u["country"] = "FR";
    return u;
}

class EventServices : public events_ui::EventUiFixture {
protected:
    // Builds an audio system with two entries, where the key used by callers differs from the
    // host's sound name: Win plays fanfare at half volume and Hum plays hum at full volume.
    GameEventAudioManager MakeAudio(bool autoDestroy = true) {
        GameEventAudioList list;
        list.GameEventAudioItems = {{"Win", "fanfare", 0.5f}, {"Hum", "hum", 1}};
        return GameEventAudioManager(list, autoDestroy);
    }
};

TEST_F(EventServices, LoopingSoundsPlayOncePerKeyUntilStopped) {
    for (bool withHost : {true, false}) {
        SCOPED_TRACE(withHost);
        Sounds sounds;
        // The second pass clears the delegate to show that the looping state is kept by the audio
        // system itself and does not depend on a host.
        GameEventAudioManager::SetDelegate(withHost ? &sounds : nullptr);
        auto audio = MakeAudio();
        audio.PlaySound("Hum", true);
        audio.PlaySound("Hum", true);
        EXPECT_TRUE(audio.IsLooping("Hum"));  // playing, even with nobody to play it
        audio.StopSound("Hum");
        EXPECT_FALSE(audio.IsLooping("Hum"));
        audio.PlaySound("Hum", true);
        audio.StopSound("Never");  // nothing
        if (withHost) {
            // The second start of a running loop leaves no entry. After the stop the same key may
            // start again, hence the second "loop hum".
            EXPECT_EQ(sounds.calls,
                      (std::vector<std::string>{"loop hum", "remove hum", "loop hum"}));
        }
    }
}

TEST_F(EventServices, OneShotsAreStoppedAndFinishedOnesForgotten) {
    Sounds sounds;
    GameEventAudioManager::SetDelegate(&sounds);
    auto audio = MakeAudio();
    audio.PlaySound("Win");
    audio.PlaySound("Win");
    EXPECT_EQ(audio.OneShotCount("Win"), 2u);
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"play fanfare 5", "play fanfare 5"}));
    // A sound whose object went away is forgotten before the next one starts.
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("fanfare"));
    // The handle of the destroyed object is dropped here, which brings the count from 2 to 1. Both
    // objects bear the same name, so it does not matter which one Find returned.
    audio.CheckAndRemoveNoLoopSounds();
    EXPECT_EQ(audio.OneShotCount("Win"), 1u);
    audio.StopSound("Win");
    EXPECT_EQ(audio.OneShotCount("Win"), 0u);
    EXPECT_EQ(sounds.calls.back(), "remove fanfare");
    // A frame has to pass before the object is looked up again.
    Step();
    EXPECT_EQ(engine::GameObject::Find("fanfare"), nullptr);  // destroyed by the framework

    audio.PlaySound("Missing");
    EXPECT_TRUE(Logged("GameEventAudioSystem - PlaySound Missing not found"));
}

TEST_F(EventServices, TheManagerTakesTheAdaptersOnItsObject) {
    auto* hubObject = engine::GameObject::Create("Hub");
    auto* audioAdapter = hubObject->AddComponent<HostAudioAdapter>();
    auto* vibrateAdapter = hubObject->AddComponent<HostVibrateAdapter>();
    // The manager comes last because it picks up the adapters present on its object when it is
    // added.
    auto* manager = hubObject->AddComponent<GameEventManager>();
    EXPECT_EQ(manager->AudioAdapter.get(), audioAdapter);
    EXPECT_EQ(GameEventAudioManager::GetDelegate(), &audioAdapter->sounds);
    EXPECT_TRUE(Logged("IGameEventAudioManager has set"));
    // These static calls go through the delegate to the adapter's own counters.
    GameEventVibrateManager::TriggerMediumImpact();
    GameEventVibrateManager::TriggerHeavyImpact();
    EXPECT_EQ(vibrateAdapter->haptics.medium, 1);
    EXPECT_EQ(vibrateAdapter->haptics.heavy, 1);
    // No social adapter at run time: none, and the social front serves generated players.
    EXPECT_FALSE(manager->SocialAdapter);
    EXPECT_EQ(GameEventSocialManager::GetDelegate(), nullptr);
    EXPECT_EQ(GameEventSocialManager::GetCurrentUser().value("displayName", ""), "You");
    EXPECT_EQ(GameEventSocialManager::GetFlagSprite("FR"), nullptr);

    // Set up without host adapters: the framework's own ones are added.
    manager->AudioAdapter.reset();
    // With false, a missing social adapter is created and becomes the delegate. The audio adapter
    // is still on the object, so clearing the manager's reference makes it look that one up again
    // instead of adding a second.
    manager->InitAdapters(false);
    ASSERT_TRUE(manager->SocialAdapter);
    EXPECT_EQ(GameEventSocialManager::GetDelegate(), manager->SocialAdapter.get());
    EXPECT_EQ(manager->AudioAdapter.get(), audioAdapter);  // found on the object again

    // The implementation goes with the adapter that handed it over.
    engine::GameObject::DestroyImmediate(hubObject);
    // The sound player was a member of the destroyed adapter, so a delegate still set here would
    // point at freed memory.
    EXPECT_EQ(GameEventAudioManager::GetDelegate(), nullptr);
    GameEventVibrateManager::TriggerLightImpact();  // nothing, no crash
}

TEST_F(EventServices, AroundPlayersWithoutAServiceAreGeneratedInsideTheCall) {
    std::vector<GameEventUser> got;
    bool answered = false;
    GameEventSocialManager::GetAroundUsers("lb", 5, [&](std::vector<GameEventUser> users) {
        answered = true;
        got = std::move(users);
    });
    // No frame is stepped between the call and this check, so the answer must have come before the
    // call returned.
    ASSERT_TRUE(answered);
    EXPECT_EQ(got.size(), 5u);
}

TEST_F(EventServices, EachAroundPlayersRequestIsAnsweredOnceWithItsOwnAnswer) {
    auto* social = engine::GameObject::Create("Social")->AddComponent<Social>();
    GameEventSocialManager::InitWithAdapter(social, nullptr, true);
    std::vector<std::vector<GameEventUser>> first, second, third;
    // Makes a callback that appends its answer to the given list, so the list's size tells how
    // often that request was answered.
    auto collect = [](std::vector<std::vector<GameEventUser>>& into) {
        return [&into](std::vector<GameEventUser> users) { into.push_back(std::move(users)); };
    };
    // The three requests ask for different numbers of players, so the size of a generated answer
    // shows which request it belongs to: 2 for the first, 4 for the third.
    GameEventSocialManager::GetAroundUsers("lb", 2, collect(first));
    GameEventSocialManager::GetAroundUsers("lb", 3, collect(second));
    GameEventSocialManager::GetAroundUsers("lb", 4, collect(third));
    ASSERT_EQ(social->pending.size(), 3u);

    // Answers come back out of order: each reaches its own request, once.
    social->pending[1]({Player("Ann"), Player("Bob"), Player("Cem")});
    // The same callback is called again to show that a request already answered ignores further
    // answers.
    social->pending[1]({Player("Late")});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0][0].value("displayName", ""), "Ann");
    // A failed request (empty answer) gets generated players.
    social->pending[0]({});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].size(), 2u);
    // A request that never hears back is answered after its time-out, and a later answer dropped.
    StepSeconds(GameEventSocialManager::kAroundUsersTimeoutSeconds - 1);
    EXPECT_TRUE(third.empty());
    // Together with the step before, this goes half a second past the limit, so the third request
    // is answered now.
    StepSeconds(1.5);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].size(), 4u);
    EXPECT_TRUE(Logged("timed out, answered with generated players"));
    social->pending[2]({Player("Too late")});
    EXPECT_EQ(third.size(), 1u);
    // The answered ones never time out.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(EventServices, GeneralSwitchesComeFromTheElementsFolder) {
    auto* manager = engine::GameObject::Create("Hub")->AddComponent<GameEventManager>();
    // No element in the scene yet: a set-up error, the built-in switches.
    EXPECT_TRUE(manager->GeneralConfig().AutoDestroyAudioObject);
    EXPECT_TRUE(Logged("File GameEventGeneralConfig not found."));
    WriteAsset(dataFolder / "assets/GameEvent/Configs/GameEventGeneralConfig.json",
               R"({"AutoDestroyAudioObject": false})");
    engine::Resources::UnloadUnusedAssets();
    DynamicReward::GameEventFloatingReward::Create(nullptr, 60);
    // The same manager now gives the value from the file, so the built-in switches of the failed
    // lookup must not have been kept as the final answer.
    EXPECT_FALSE(manager->GeneralConfig().AutoDestroyAudioObject);
    ASSERT_NE(manager->AudioSystem(), nullptr);
    EXPECT_FALSE(GameEventManager::IsUseLocalRemoteConfig());
    EXPECT_TRUE(Logged("GameEventManager InitLocalRemoteConfig"));
}

TEST_F(EventServices, LeftoversOfInterruptedStoreWritesAreRemovedAtStart) {
    const auto folder = engine::Files::InData("GameEventSystem");
    WriteAsset(folder / "collectobject.json", R"({"a":1})");
    // Temporary files as a write cut short would leave them, one with half an object and one
    // empty. They must be in place before the prefs manager starts, as that is when they are
    // cleared.
    WriteAsset(folder / "collectobject.json.tmp-123-4", R"({"a":)");
    WriteAsset(folder / "missionpass.json.tmp-9-9", "");
    GameEventPrefsManager::I();
    const auto left = engine::Files::ListFiles(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename(), "collectobject.json");
    // The finished file beside them is untouched and still gives its value.
    EXPECT_EQ(GameEventPrefsManager::Prefs_GetInt("collectobject", "a"), 1);
}

}  // namespace
