#include <gtest/gtest.h>

#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

// A popup that may keep itself and may take its time before it is ready.
class TestPopup : public GameEventPopup {
public:
    bool keep = false;
    bool slow = false;
    bool AutoDestroyAfterUse() override { return !keep; }
    void InitWithGameEvent(QVXGameEvent::GameEvent* owner) override {
        GameEventPopup::InitWithGameEvent(owner);
        if (slow) initialized = false;
    }
};

class Music : public QVXGameEvent::IGameEventAudioManager {
public:
    std::vector<std::string> calls;
    QVXGameEvent::GameEventSoundHandle PlaySound(const std::string&, float) override { return {}; }
    QVXGameEvent::GameEventSoundHandle PlaySoundLoop(const std::string&, float) override {
        return {};
    }
    void RemoveEffect(const QVXGameEvent::GameEventSoundHandle&) override {}
    void PauseMusicInGame() override { calls.push_back("pause"); }
    void ResumeMusicInGame() override { calls.push_back("resume"); }
};

class EventPopups : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        event = MakeEvent();
        manager = GameEventPopupManager::Create(nullptr, 40);
        manager->ShowGameEventPopup.AddListener([this] { ++shows; });
        manager->HideGameEventPopup.AddListener([this] { ++hides; });
        for (auto [path, keep, slow] :
             {std::tuple{"Test/Popup", false, false}, std::tuple{"Test/Kept", true, false},
              std::tuple{"Test/Slow", false, true}})
            engine::Resources::RegisterPrefab(path, engine::Prefab(
                                                        path,
                                                        [keep, slow](engine::GameObject& root) {
                                                            auto* p =
                                                                root.AddComponent<TestPopup>();
                                                            p->keep = keep;
                                                            p->slow = slow;
                                                        },
                                                        true));
    }
    int ShowsTracked() const {
        return static_cast<int>(std::count(host->tracked.begin(), host->tracked.end(),
                                           std::string(R"(ges_show{"type":"collectobject"})")));
    }
    events_ui::KitEvent* event = nullptr;
    GameEventPopupManager* manager = nullptr;
    int shows = 0, hides = 0;
};

TEST_F(EventPopups, TwoShowingsOfOnePathAreTwoPopupsAndHideTakesTheLaterFirst) {
    auto* a = GameEventExtensions::Show(event, "Test/Popup");
    auto* b = GameEventExtensions::Show(event, "Test/Popup");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(manager->CurrentPopups().size(), 2u);
    EXPECT_TRUE(a->IsPresenting() && b->IsPresenting());
    EXPECT_EQ(ShowsTracked(), 2);
    EXPECT_EQ(shows, 2);

    GameEventExtensions::HidePopup(event);
    EXPECT_FALSE(b->IsPresenting());
    EXPECT_TRUE(a->IsPresenting());
    EXPECT_EQ(event->hidden, 1);
    EXPECT_EQ(hides, 0);  // one is still up
    GameEventExtensions::HidePopup(event);
    EXPECT_EQ(hides, 1);
    GameEventExtensions::HidePopup(event);  // nothing left: still heard
    EXPECT_EQ(hides, 2);

    engine::Ref<TestPopup> gone(static_cast<TestPopup*>(a));
    StepSeconds(0.9);
    EXPECT_TRUE(gone);
    StepSeconds(0.2);
    EXPECT_FALSE(gone);  // destroyed after its second
}

TEST_F(EventPopups, APopupThatIsNotReadyIsNeitherPresentedNorTracked) {
    auto* p = GameEventExtensions::Show(event, "Test/Slow");
    ASSERT_NE(p, nullptr);
    Step(5);
    EXPECT_FALSE(p->IsPresenting());
    EXPECT_EQ(ShowsTracked(), 0);
    EXPECT_EQ(shows, 1);  // set up, though
    p->initialized = true;
    Step();
    EXPECT_TRUE(p->IsPresenting());
    EXPECT_EQ(ShowsTracked(), 1);
}

TEST_F(EventPopups, WithoutHostNothingIsTrackedAndAnOwnerlessPopupIsUnknown) {
    GameEventManager::SetDelegate(nullptr);
    ASSERT_NE(GameEventExtensions::Show(event, "Test/Popup"), nullptr);
    EXPECT_TRUE(host->tracked.empty());
    GameEventManager::SetDelegate(host);
    ASSERT_NE(GameEventExtensions::Show(nullptr, "Test/Popup"), nullptr);
    EXPECT_EQ(host->tracked.back(), R"(ges_show{"type":"unknown"})");
    EXPECT_EQ(GameEventExtensions::Show(event, "Test/Missing"), nullptr);
}

TEST_F(EventPopups, MusicPausesWhileAnEventPopupIsUpWhenTheEventAsks) {
    Music music;
    QVXGameEvent::GameEventAudioManager::SetDelegate(&music);
    GameEventExtensions::Show(event, "Test/Popup");
    EXPECT_TRUE(music.calls.empty());
    GameEventExtensions::HidePopup(event);
    StepSeconds(1.1);
    EXPECT_TRUE(music.calls.empty());

    event->PauseGameMusicOnShow = true;
    GameEventExtensions::Show(event, "Test/Popup");
    EXPECT_EQ(music.calls, (std::vector<std::string>{"pause"}));
    GameEventExtensions::HideAllPopups(event);
    StepSeconds(0.9);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"pause"}));
    StepSeconds(0.2);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(EventPopups, AKeptPopupIsReusedAndStaysUpWhenShownAgainDuringItsWait) {
    auto* p = GameEventExtensions::Show(event, "Test/Kept");
    GameEventExtensions::Hide(p);
    StepSeconds(0.5);
    EXPECT_EQ(GameEventExtensions::Show(event, "Test/Kept"), p);
    StepSeconds(1);
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_TRUE(p->IsPresenting());
    GameEventExtensions::HideAllPopups(event);
    StepSeconds(1.1);
    EXPECT_FALSE(p->gameObject().activeSelf());  // kept, put away
    EXPECT_EQ(GameEventExtensions::Show(event, "Test/Kept"), p);
    EXPECT_TRUE(p->gameObject().activeSelf());
}

TEST_F(EventPopups, AnEventShowsItsFramePopupOrItsDemoPopup) {
    event->TemplateFolderPath = "Test";
    engine::Resources::RegisterPrefab(
        "Test/GE_Popup_Variant",
        engine::Prefab(
            "GE_Popup",
            [](engine::GameObject& root) { root.AddComponent<TestPopup>()->keep = true; }, true));
    event->Show();
    ASSERT_EQ(manager->CurrentPopups().size(), 1u);
    GameEventPopup* frame = manager->CurrentPopups()[0].get();
    EXPECT_EQ(frame->gameEvent.get(), event);
    EXPECT_EQ(ShowsTracked(), 1);

    // Demo mode opens its own template instead, and only that.
    auto* demoObject = engine::GameObject::Create("Demo");
    auto* demo = demoObject->AddComponent<TestPopup>();
    demoObject->SetActive(false);
    event->isDemoGameEvent = true;
    event->DemoPopup = demo;
    event->Show();
    ASSERT_EQ(manager->CurrentPopups().size(), 2u);
    GameEventPopup* shown = manager->CurrentPopups()[1].get();
    EXPECT_NE(shown, demo);  // a copy of the template
    EXPECT_NE(dynamic_cast<TestPopup*>(shown), nullptr);
    EXPECT_NE(shown, frame);
    event->DemoPopup.reset();
    event->Show();  // demo mode without its template opens nothing
    EXPECT_EQ(manager->CurrentPopups().size(), 2u);
}

}  // namespace
