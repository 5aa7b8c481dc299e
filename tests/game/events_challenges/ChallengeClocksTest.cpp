/*
 * Tests the clocks of the weekly challenge and the hooks through which its parts reach the event.
 * A dated record is turned into a queue of moments, and polling raises those that are due one at a
 * time. Booster grants are stored with the event and drive a countdown label. The static facades
 * forward calls to a component on the event's object once they have started, so most hook tests
 * call Install before anything else. Time passes by steps of the fixture's clock, and the
 * recording classes keep what reached them for the checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/framework/GameEventPrefs.h"
#include "support/EngineFixture.h"
#include "support/level/PlainGameEvent.h"

using engine::DateTime;
using engine::TimeSpan;
using QVXGameEvent::EventID;
using QVXGameEvent::WeeklyChallengeEventConfig;
namespace WC = QVXGameEvent::WeeklyChallenge;

namespace {

// Reads the record from JSON, so the parsing of dates and loops is covered as well. An empty end
// means that the record has no end date. A failed read is reported as a test failure, but the
// record is still returned.
WeeklyChallengeEventConfig Record(const std::string& start, const nlohmann::json& loop,
                                  const std::string& end = "") {
    WeeklyChallengeEventConfig c;
    EXPECT_TRUE(c.Read({{"enable", true}, {"startDate", start}, {"endDate", end}, {"loop", loop}}));
    return c;
}

// The value is the length of a season and the delay the pause after it, both counted in the unit
// that type names.
nlohmann::json Loop(const char* type, int value, int delay) {
    return {{"type", type}, {"value", value}, {"delay", delay}};
}

class ClocksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        queue = engine::GameObject::Create("queue")->AddComponent<WC::DateTimeEventManager>();
        // Each of the three events writes a name into raised. The names are those that EventIDName
        // gives for the queue's entries, so an interval's end is written as OnEndDelay and a
        // challenge's end as OnEndSeason.
        for (auto* e :
             {&WC::DateTimeEventManager::OnEndChallenge(),
              &WC::DateTimeEventManager::OnEndInterval(), &WC::DateTimeEventManager::CanStart()}) {
            const char* name = e == &WC::DateTimeEventManager::CanStart()        ? "CanStart"
                               : e == &WC::DateTimeEventManager::OnEndInterval() ? "OnEndDelay"
                                                                                 : "OnEndSeason";
            e->AddListener(queue, [this, name] { raised.push_back(name); });
        }
    }
    // Copies the queue in its own order as pairs of name and date. The date is read without a
    // check, which relies on AddEvent dropping a moment that has none.
    std::vector<std::pair<std::string, DateTime>> Queued() const {
        std::vector<std::pair<std::string, DateTime>> out;
        for (const auto& e : queue->Events()) out.emplace_back(EventIDName(e.eventID), *e.DateTime);
        return out;
    }

    WC::DateTimeEventManager* queue = nullptr;
    std::vector<std::string> raised;
};

TEST_F(ClocksTest, TheMomentsOfARecordDependOnWhereNowFalls) {
    using Q = std::vector<std::pair<std::string, DateTime>>;
    struct Case {
        const char* what;
        WeeklyChallengeEventConfig record;
        DateTime now;
        Q queued;
    };
    // Daily seasons of two days with a one-day pause from the 1st: season 3 runs 7th to 9th.
    const auto daily = Record("2026-12-01", Loop("day", 2, 1));
    // With two days of play and one of pause a season starts every three days: the 1st, the 4th,
    // the 7th. On the 8th the third season is running, so its end on the 9th and the pause's end
    // on the 10th are queued; during the pause just the latter is left. Without a pause or a loop
    // a single OnEndDelay marks the end. If the record itself ends on the 9th, no pause follows
    // and the season's end stands alone.
    const Case cases[] = {
        {"starts in two hours",
         daily,
         DateTime(2026, 11, 30, 22, 0, 0),
         {{"CanStart", DateTime(2026, 12, 1, 0, 0, 0)}}},
        {"mid season 3",
         daily,
         DateTime(2026, 12, 8, 0, 0, 0),
         {{"OnEndSeason", DateTime(2026, 12, 9, 0, 0, 0)},
          {"OnEndDelay", DateTime(2026, 12, 10, 0, 0, 0)}}},
        {"in the pause after season 3",
         daily,
         DateTime(2026, 12, 9, 12, 0, 0),
         {{"OnEndDelay", DateTime(2026, 12, 10, 0, 0, 0)}}},
        {"an hour loop without pause",
         Record("2026-12-01", Loop("hour", 1, 0)),
         DateTime(2026, 12, 1, 5, 30, 0),
         {{"OnEndDelay", DateTime(2026, 12, 1, 6, 0, 0)}}},
        {"no loop",
         Record("2026-12-01", Loop("none", 0, 0), "2026-12-20"),
         DateTime(2026, 12, 5, 0, 0, 0),
         {{"OnEndDelay", DateTime(2026, 12, 20, 0, 0, 0)}}},
        {"the last season of a record with an end",
         Record("2026-12-01", Loop("day", 2, 1), "2026-12-09"),
         DateTime(2026, 12, 8, 0, 0, 0),
         {{"OnEndSeason", DateTime(2026, 12, 9, 0, 0, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One queue serves all the cases, so SetEvents has to replace what the case before left in
        // it.
        queue->SetEvents(c.record, c.now);
        EXPECT_EQ(Queued(), c.queued);
    }
}

TEST_F(ClocksTest, APollHandlesOneDueMomentAtATime) {
    const DateTime t(2026, 12, 8, 0, 0, 0);
    // The later moment is added first on purpose: the polls below must raise them by date, not in
    // the order they were added.
    queue->AddEvent(EventID::OnEndDelay, t + TimeSpan::FromHours(1));
    queue->AddEvent(EventID::OnEndSeason, t);
    queue->AddEvent(EventID::CanStart, std::nullopt);  // ignored
    EXPECT_EQ(queue->GetEventCount(), 2);
    // One second before the earlier moment nothing is due yet.
    queue->UpdateDateTimeAndCheckEvent(t - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(raised.empty());
    const DateTime later = t + TimeSpan::FromHours(2);
    queue->UpdateDateTimeAndCheckEvent(later);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnEndSeason"}));
    // Both moments were due at the poll before, but each poll raises one, so the second needs a
    // poll of its own even though the time is the same.
    queue->UpdateDateTimeAndCheckEvent(later);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnEndSeason", "OnEndDelay"}));
    // The queue is empty now: the poll raises nothing and leaves the log line checked below.
    queue->UpdateDateTimeAndCheckEvent(later);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(Logged("Weekly Challenge - Events Queue Is Null Or Empty"));
}

TEST_F(ClocksTest, PollingRunsOnceASecondAndOnlyOnce) {
    // A moment long past (network time has not been read: its time is the minimum date, so put
    // the moment at it).
    queue->AddEvent(EventID::CanStart, DateTime::MinValue());
    queue->AddEvent(EventID::OnEndDelay, DateTime::MinValue());
    // The second start must not set a second loop going. Two loops would each poll after a second,
    // and both queued moments would be raised where one is expected.
    queue->StartUpdate();
    queue->StartUpdate();
    // The first poll comes a full second after the start, not at once, although both moments are
    // already due.
    StepSeconds(0.9);
    EXPECT_TRUE(raised.empty());
    StepSeconds(0.2);
    EXPECT_EQ(raised.size(), 1u);
    // Stopping keeps the moment that is still queued, and the restart below raises it after
    // another second.
    queue->StopUpdate();
    StepSeconds(3);
    EXPECT_EQ(raised.size(), 1u);
    queue->StartUpdate();
    StepSeconds(1.1);
    EXPECT_EQ(raised.size(), 2u);
}

// --- timed boosters ---

class TimedBoosterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed start makes the minutes below exact; from here the time moves on with the steps
        // of the fixture.
        SetNow(DateTime(2026, 12, 8, 10, 0, 0, engine::DateTimeKind::Utc));
        event =
            engine::GameObject::Create("weekly")->AddComponent<testing_support::PlainGameEvent>();
        // Pairs the longer name of the booster's expiry with the short name that the calls below
        // use to ask for it. The event is where the expiry is stored.
        WC::TimeBoosterData::Init({{"DoubleCollectExpiry", "DC"}}, event);
    }
    testing_support::PlainGameEvent* event = nullptr;
};

TEST_F(TimedBoosterTest, GrantsAddToARunningBoosterOrStartFromNow) {
    EXPECT_FALSE(WC::TimeBoosterData::IsActive("DC"));
    EXPECT_EQ(WC::TimeBoosterData::GetTimeTillExpire("DC"), TimeSpan::Zero());
    int updates = 0;
    WC::TimeBoosterData::NotifyTimeBoosterUpdate().AddListener([&] { ++updates; });
    WC::TimeBoosterData::ExtendExpireTime("DC", 30);
    // Ten minutes pass between the two grants of 30, so 20 are left when the second one comes and
    // the sum is 50.
    StepSeconds(600);
    WC::TimeBoosterData::ExtendExpireTime("DC", 30);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(WC::TimeBoosterData::IsActive("DC"));
    EXPECT_NEAR(WC::TimeBoosterData::GetTimeTillExpire("DC").TotalMinutes(), 50, 0.1);

    // Stored in the event's file: a relaunch reads it back.
    WC::TimeBoosterData::Init({{"DoubleCollectExpiry", "DC"}}, event);
    EXPECT_EQ(WC::TimeBoosterData::GetTimeTillExpire("DC"), TimeSpan::Zero());  // not read yet
    // IsActive is the call that reads the stored expiry after Init. Until it has run, the time
    // left is zero even for a booster that is still running.
    EXPECT_TRUE(WC::TimeBoosterData::IsActive("DC"));
    EXPECT_NEAR(WC::TimeBoosterData::GetTimeTillExpire("DC").TotalMinutes(), 50, 0.1);

    // Expired yesterday: a grant starts from now.
    WC::TimeBoosterData::SetData("DC", DateTime::Now() - TimeSpan::FromDays(1));
    // Added to yesterday's date, 30 minutes would still lie in the past, so an expired booster has
    // to count from the present.
    WC::TimeBoosterData::ExtendExpireTime("DC", 30);
    EXPECT_NEAR(WC::TimeBoosterData::GetTimeTillExpire("DC").TotalMinutes(), 30, 0.1);
    StepSeconds(31 * 60);
    EXPECT_FALSE(WC::TimeBoosterData::IsActive("DC"));

    // The debug button adds half an hour.
    WC::ConfigData tuning;
    tuning.doubleCollectInfo = {"DoubleCollectExpiry", "DC"};
    auto* cheat = event->gameObject().AddComponent<WC::CheatObject>();
    // The component gets a pointer to a local object, which must live until the call below has
    // returned.
    cheat->configData = &tuning;
    cheat->CheatIncreaseDoubleCollect();
    EXPECT_NEAR(WC::TimeBoosterData::GetTimeTillExpire("DC").TotalMinutes(), 30, 0.1);

    // Names of other boosters do nothing.
    WC::TimeBoosterData::ExtendExpireTime("F", 30);
    EXPECT_FALSE(WC::TimeBoosterData::IsActive("F"));
    // Four grants were announced: two at the start, one after the expiry and one from the debug
    // button. Neither SetData nor the grant to an unknown name raises the update, and the listener
    // outlives the second Init.
    EXPECT_EQ(updates, 4);
}

TEST_F(TimedBoosterTest, TheStoredExpiryIsALocalTimeValue) {
    const DateTime local = DateTime::Now() + TimeSpan::FromMinutes(5);
    const std::string text = WC::TimeBoosterData::Pack(local);
    EXPECT_EQ(text[0], '-');  // the local-time mark is the sign bit
    EXPECT_EQ(WC::TimeBoosterData::Unpack(text), local);
    // A text that does not read as a number to its end gives the minimum date, which lies far in
    // the past. So 12x is turned down whole and not taken as 12.
    for (const char* unreadable : {"", "soon", "12x"})
        EXPECT_EQ(WC::TimeBoosterData::Unpack(unreadable), DateTime::MinValue()) << unreadable;
}

// Hours are the total and do not roll over into days: 25 hours read 25:00:00. They appear from
// 3600 seconds on, without a leading zero, while minutes and seconds keep two digits.
TEST(BoosterTimeText, HoursOnlyFromOneHourOn) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(3600), "1:00:00"},
        {TimeSpan::FromSeconds(3600 + 5 * 60 + 3), "1:05:03"},
        {TimeSpan::FromSeconds(59 * 60 + 59), "59:59"},
        {TimeSpan::FromSeconds(59 * 60 + 7), "59:07"},
        {TimeSpan::FromHours(25), "25:00:00"},
        {TimeSpan::FromHours(26), "26:00:00"},
        {TimeSpan::Zero(), "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(QVXGameEvent::BoosterTimeFormat(c.left), c.text);
}

// The event's side of the hooks, as a test sees it.
class RecordingHooks : public engine::Behaviour, public QVXGameEvent::IGameEventActionDelegate {
public:
    WC::ConfigData config;
    int32_t theme = 2;
    std::vector<std::string> played, stopped, tracked;
    int timeLeftWrites = 0;
    QVXGameEvent::DynamicReward::GameEventRewardTypeList kinds;
    // Points at kinds of the same object, so a reward added to kinds later is found through the
    // wrapper too.
    QVXGameEvent::GameEventRewardTypeListWrapper wrapped{&kinds};
    std::vector<std::string> claimAll;
    const QVXGameEvent::ThemeData* ThemeData() override { return nullptr; }
    const QVXGameEvent::ChallengeConfigData* ConfigData() override { return &config; }
    const QVXGameEvent::GameEventRewardTypeListWrapper* GameEventRewardTypeList() override {
        return &wrapped;
    }
    // Keeps the description with the number of rewards, such as Claim:2, and runs the callback at
    // once so that a test can see it complete. The callback may be empty.
    void ShowClaimAllReward(const std::vector<QVXGameEvent::DynamicReward::RewardData>& r,
                            const std::string& description, std::function<void()> done) override {
        claimAll.push_back(description + ":" + std::to_string(r.size()));
        if (done) done();
    }
    // The different prefixes, T/ here and C/ below, show which of the two path calls came through.
    std::string VariantTemplatePath(const std::string& f) override { return "T/" + f; }
    std::string ConfigFilePath(const std::string& f) override { return "C/" + f; }
    void UpdateTimeLeft(engine::ui::Text* text) override {
        ++timeLeftWrites;
        if (text) text->text = "left";
    }
    // Joins the name and the JSON without a space between them, and the tracking test compares
    // that exact text.
    void TrackEvent(const std::string& name, const nlohmann::json& p) override {
        tracked.push_back(name + p.dump());
    }
    void PlayAudio(const std::string& a, bool loop) override {
        played.push_back(a + (loop ? " loop" : ""));
    }
    void StopAudio(const std::string& a) override { stopped.push_back(a); }
    int32_t ThemeIndex() override { return theme; }
};

class HooksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* owner = engine::GameObject::Create("weekly");
        hooks = owner->AddComponent<RecordingHooks>();
        hooks->config.doubleCollectInfo = {"DoubleCollectExpiry", "DC"};
        facade = engine::GameObject::Create("facade")->AddComponent<WC::ActionDelegate>();
        // The target is set before the first step, because the facade takes up forwarding when it
        // starts.
        facade->actionDelegateObject = engine::Ref<engine::GameObject>(owner);
    }
    void Install() { Step(); }  // the facade starts
    RecordingHooks* hooks = nullptr;
    WC::ActionDelegate* facade = nullptr;
};

TEST_F(HooksTest, TheFacadeForwardsOnceItHasStarted) {
    EXPECT_EQ(WC::ActionDelegate::ConfigData(), nullptr);
    EXPECT_EQ(WC::ActionDelegate::GameEventRewardTypeList(), nullptr);
    bool completed = false;
    // With nothing to forward to, the callback is dropped and not run, so a caller that waits for
    // it would hear nothing.
    WC::ActionDelegate::ShowClaimAllReward({{"C", 5}}, "Claim", [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(WC::ActionDelegate::GetConfigFilePath("ConfigData"));
    WC::ActionDelegate::PlayAudio("x", false);  // nothing to reach yet
    Install();
    EXPECT_EQ(WC::ActionDelegate::ConfigData(), &hooks->config);
    EXPECT_EQ(*WC::ActionDelegate::GetConfigFilePath("ConfigData"), "C/ConfigData");
    EXPECT_EQ(*WC::ActionDelegate::GetVariantTemplatePath("OfferButton"), "T/OfferButton");
    WC::ActionDelegate::ShowClaimAllReward({{"C", 5}, {"H", 1}}, "Claim",
                                           [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(hooks->claimAll, std::vector<std::string>{"Claim:2"});
    engine::Sprite coin{"coin", "Items/coin", 8, 8};
    // The two lookups use different keys: GetSpriteByName goes by the reward's name C,
    // GetSpriteBySpriteName by the sprite's own name coin.
    hooks->kinds.DynamicRewards.push_back({"C", std::make_shared<engine::Sprite>(coin), "+"});
    ASSERT_NE(WC::ActionDelegate::GameEventRewardTypeList()->GetSpriteByName("C"), nullptr);
    EXPECT_EQ(WC::ActionDelegate::GameEventRewardTypeList()->GetSpriteBySpriteName("coin")->name,
              "coin");
    EXPECT_EQ(WC::ActionDelegate::GameEventRewardTypeList()->GetSpriteByName("H"), nullptr);
    // The sound asked for before the start was dropped, not kept for later.
    EXPECT_EQ(hooks->played, std::vector<std::string>{});
}

TEST_F(HooksTest, ASecondFacadeRemovesItselfAndTheFirstStaysTheInstance) {
    // The instance is known before any step has run, although forwarding has to wait for the
    // start.
    EXPECT_EQ(WC::ActionDelegate::Instance(), facade);
    // A Ref turns false once its object is destroyed, which lets the test ask about the second
    // facade after it is gone. A plain pointer could not tell.
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("facade2"));
    second->AddComponent<WC::ActionDelegate>();
    Step();
    EXPECT_FALSE(second) << "the copy's whole object is gone";
    EXPECT_EQ(WC::ActionDelegate::Instance(), facade);
    // The other variant has its own instance.
    EXPECT_EQ(QVXGameEvent::ButterflyChallenge::ActionDelegate::Instance(), nullptr);
}

// The event's side for the butterfly variant. It records the two operations that this variant
// adds; the rest are empty or return plain values because the test does not look at them.
class ButterflyHooks : public engine::Behaviour,
                       public QVXGameEvent::IButterflyGameEventActionDelegate {
public:
    QVXGameEvent::ButterflyChallenge::ConfigData config;
    int updates = 0;
    std::vector<int32_t> claimed;
    const QVXGameEvent::ThemeData* ThemeData() override { return nullptr; }
    const QVXGameEvent::ChallengeConfigData* ConfigData() override { return &config; }
    const QVXGameEvent::GameEventRewardTypeListWrapper* GameEventRewardTypeList() override {
        return nullptr;
    }
    void ShowClaimAllReward(const std::vector<QVXGameEvent::DynamicReward::RewardData>&,
                            const std::string&, std::function<void()>) override {}
    std::string VariantTemplatePath(const std::string& f) override { return f; }
    std::string ConfigFilePath(const std::string& f) override { return f; }
    void UpdateTimeLeft(engine::ui::Text*) override {}
    void TrackEvent(const std::string&, const nlohmann::json&) override {}
    void PlayAudio(const std::string&, bool) override {}
    void StopAudio(const std::string&) override {}
    int32_t ThemeIndex() override { return 0; }
    void UpdateCheckPointManager() override { ++updates; }
    void TrackClaimCheckPoint(const std::vector<int32_t>& list) override { claimed = list; }
};

TEST_F(HooksTest, TheButterflyFacadeReachesItsOwnOperations) {
    using BF = QVXGameEvent::ButterflyChallenge::ActionDelegate;
    auto* owner = engine::GameObject::Create("butterfly");
    auto* butterfly = owner->AddComponent<ButterflyHooks>();
    auto* facadeBf = engine::GameObject::Create("bf facade")->AddComponent<BF>();
    // As in the fixture, the target has to be in place before the step that starts the facade.
    facadeBf->actionDelegateObject = engine::Ref<engine::GameObject>(owner);
    Step();
    BF::UpdateCheckPointManager();
    BF::TrackClaimCheckPoint({1, 2});
    EXPECT_EQ(butterfly->updates, 1);
    EXPECT_EQ(butterfly->claimed, (std::vector<int32_t>{1, 2}));
    // The weekly facade has no such operations: its event is not reached.
    WC::ActionDelegate::UpdateCheckPointManager();
    // The weekly facade started in the same step, but its target implements the common interface
    // without the butterfly operations, so the call ends there and the count stays at 1.
    EXPECT_EQ(butterfly->updates, 1);

    QVXGameEvent::AudioList list;
    // Two entries share the name Hit, and the lookup gives the first of them, hit_a. Upper and
    // lower case count, so hit finds nothing.
    list.audioItems = {{"Hit", "hit_a", 0.5f}, {"Hit", "hit_b", 1}, {"Win", "win", 1}};
    ASSERT_NE(list.GetAudioItem("Hit"), nullptr);
    EXPECT_EQ(list.GetAudioItem("Hit")->RealName, "hit_a");
    EXPECT_EQ(list.GetAudioItem("hit"), nullptr);
    list.Clear();
    EXPECT_EQ(list.GetAudioItem("Win"), nullptr);
}

// A popup's sounds: started and stopped at its own moments.
class SoundUser : public engine::Behaviour, public QVXGameEvent::IAudioUser {
public:
    // Each callback is kept with the pointer of its subscriber. The pointer is compared and not
    // followed: it is how the unsubscribe calls find their entries.
    std::vector<std::pair<const void*, std::function<void()>>> play, stop;
    void SubscribeToPlayAudio(const void* o, std::function<void()> f) override {
        play.emplace_back(o, std::move(f));
    }
    void UnSubscribeToPlayAudio(const void* o) override {
        // Removes all the entries of this subscriber, and does nothing if it has none.
        std::erase_if(play, [o](const auto& p) { return p.first == o; });
    }
    void SubscribeToStopAudio(const void* o, std::function<void()> f) override {
        stop.emplace_back(o, std::move(f));
    }
    void UnSubscribeToStopAudio(const void* o) override {
        std::erase_if(stop, [o](const auto& p) { return p.first == o; });
    }
    void Open() {
        // Runs over a copy of the list, so a callback that subscribes or unsubscribes does not
        // upset the loop. Close does the same.
        for (auto& [o, f] : std::vector(play)) f();
    }
    void Close() {
        for (auto& [o, f] : std::vector(stop)) f();
    }
};

TEST_F(HooksTest, SoundsAreNamedByIdentityAndTheFirstTheme) {
    Install();
    auto* popup = engine::GameObject::Create("popup");
    auto* user = popup->AddComponent<SoundUser>();
    // Left at its defaults, which the checks below show to be the main popup's sound with the
    // theme suffix added.
    auto* themed = popup->AddComponent<WC::AudioEvent>();
    auto* plain = popup->AddComponent<WC::AudioEvent>();
    // Set to differ from the other in all three respects: its own sound, no theme suffix, and
    // played as a loop. The loop flag matters to the play call alone; the stop call carries just
    // the name.
    plain->audioID = QVXGameEvent::AudioID::StartOfferPopup;
    plain->isThemeDependent = false;
    plain->isLoop = true;
    // Re-enable so both find the user added before them.
    themed->SetEnabled(false);
    themed->SetEnabled(true);
    plain->SetEnabled(false);
    plain->SetEnabled(true);
    user->Open();
    user->Close();
    EXPECT_EQ(hooks->played,
              (std::vector<std::string>{"StartMainPopup_Theme2", "StartOfferPopup loop"}));
    EXPECT_EQ(hooks->stopped,
              (std::vector<std::string>{"StartMainPopup_Theme2", "StartOfferPopup"}));
    // The suffix stays that of the first use.
    hooks->theme = 5;
    EXPECT_EQ(WC::Constant::ThemeSuffix(), "_Theme2");
    // Disabling ends its subscription, so the next opening adds the offer popup's sound alone and
    // the list grows from 2 to 3.
    themed->SetEnabled(false);
    user->Open();
    EXPECT_EQ(hooks->played.size(), 3u);
}

TEST_F(HooksTest, EveryNewlyReachedCheckpointIsTracked) {
    Install();
    auto* tracker = engine::GameObject::Create("tracking")->AddComponent<WC::TrackingEvent>();
    // The arguments are the checkpoint before and the one after. From 0 to 3 the numbers 1, 2 and
    // 3 are tracked, one event each; from 2 to 2 nothing new was reached and nothing is sent.
    WC::Notifications::OnNewCheckPointReach().Invoke(0, 3);
    WC::Notifications::OnNewCheckPointReach().Invoke(2, 2);
    EXPECT_EQ(hooks->tracked, (std::vector<std::string>{R"(weeklychallenge{"checkpoint":1})",
                                                        R"(weeklychallenge{"checkpoint":2})",
                                                        R"(weeklychallenge{"checkpoint":3})"}));
    // A disabled tracker no longer listens, so the step from 3 to 4 leaves the list as it was.
    tracker->SetEnabled(false);
    WC::Notifications::OnNewCheckPointReach().Invoke(3, 4);
    EXPECT_EQ(hooks->tracked.size(), 3u);
}

TEST_F(HooksTest, TheCountdownsRefreshWhileEnabled) {
    Install();
    auto* timer = engine::GameObject::Create("timer")->AddComponent<WC::ChallengeTimer>();
    EXPECT_EQ(hooks->timeLeftWrites, 1);  // at once
    StepSeconds(1.05);
    // One write when it is enabled and two more within the 1.05 seconds, so the text is refreshed
    // about every half second.
    EXPECT_EQ(hooks->timeLeftWrites, 3);
    timer->SetEnabled(false);
    StepSeconds(2);
    EXPECT_EQ(hooks->timeLeftWrites, 3);
}

TEST_F(HooksTest, TheDoubleCollectCountdownShowsOnlyWhileTheBoosterRuns) {
    Install();
    auto* event =
        engine::GameObject::Create("event")->AddComponent<testing_support::PlainGameEvent>();
    WC::TimeBoosterData::Init({{"DoubleCollectExpiry", "DC"}}, event);
    auto* root = engine::GameObject::Create("countdown");
    auto* child = engine::GameObject::Create("label");
    // The label is a child of the countdown's object. Hiding the label leaves the countdown itself
    // active, and it can still hear the notifications that bring the label back.
    child->transform().SetParent(&root->transform());
    auto* text = child->AddComponent<engine::ui::Text>();
    // The object is off while the component is added, so the component is first enabled after its
    // text has been set.
    root->SetActive(false);
    auto* countdown = root->AddComponent<WC::DoubleCollectListener>();
    countdown->textTimeLeft = engine::Ref<engine::ui::Text>(text);
    root->SetActive(true);
    // The short name comes from the double collect entry of the event's configuration, which the
    // fixture filled in, so Install has to run first.
    EXPECT_EQ(countdown->_doubleCollectAbbreviatedName, "DC");
    EXPECT_FALSE(child->activeSelf());  // expired: hidden at once

    WC::TimeBoosterData::ExtendExpireTime("DC", 2);
    // The grant itself wakes the countdown: without any step the label is shown and already reads
    // two minutes.
    EXPECT_TRUE(countdown->IsUpdating());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(text->text, "02:00");
    // Starting a game hides the label although the booster still runs, and coming home shows it
    // again.
    WC::Notifications::OnPlayGame().Invoke();
    EXPECT_FALSE(child->activeSelf());
    WC::Notifications::OnEnterHome().Invoke();
    EXPECT_TRUE(child->activeSelf());
    // One second more than the two minutes granted, so the refresh finds the booster expired,
    // stops itself and hides the label.
    StepSeconds(121);
    EXPECT_FALSE(countdown->IsUpdating());
    EXPECT_FALSE(child->activeSelf());
}

}  // namespace
