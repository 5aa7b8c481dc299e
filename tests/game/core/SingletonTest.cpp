#include <gtest/gtest.h>

#include <thread>

#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/base/Singleton.h"
#include "game/core/utils/Yielders.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace Sample {
class FoundOrMade : public AFramework::SingletonMono<FoundOrMade> {};
class OnlyFound : public MonoSingleton<OnlyFound> {};
class Unique : public Utils::MonoSingleton<Unique> {
public:
    int awakes = 0;
    int starts = 0;

protected:
    void DoOnAwake() override { ++awakes; }
    void DoOnStart() override { ++starts; }
};
struct Plain {
    int value = 7;
};
}  // namespace Sample

namespace {

class SingletonTest : public testing_support::EngineFixture {};

TEST_F(SingletonTest, SceneSingletonIsCreatedWithBracketedNameAndFoundAgainAfterItsScene) {
    using Sample::FoundOrMade;
    EXPECT_FALSE(FoundOrMade::IsInstanceValid());
    FoundOrMade* first = FoundOrMade::I();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "[@FoundOrMade]");
    EXPECT_EQ(FoundOrMade::instance(), first);
    EXPECT_TRUE(FoundOrMade::IsInstanceValid());

    engine().scenes().AddToBuildList("Next", [](Scene&) {});
    engine().scenes().LoadScene("Next");
    Step();
    EXPECT_FALSE(FoundOrMade::IsInstanceValid());  // went with its scene
    FoundOrMade* second = FoundOrMade::I();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->gameObject().scene(), engine().scenes().GetActiveScene());
}

TEST_F(SingletonTest, SceneSingletonPrefersAnExistingComponent) {
    auto* placed = GameObject::Create("Placed")->AddComponent<Sample::FoundOrMade>();
    EXPECT_EQ(Sample::FoundOrMade::I(), placed);
}

TEST_F(SingletonTest, FindOnlySingletonCreatesNothing) {
    EXPECT_EQ(Sample::OnlyFound::I(), nullptr);
    EXPECT_EQ(GameObject::Find("[@OnlyFound]"), nullptr);
    auto* placed = GameObject::Create("Here")->AddComponent<Sample::OnlyFound>();
    EXPECT_EQ(Sample::OnlyFound::I(), placed);

    // Gone with its object, and found again when another one is placed.
    GameObject::Destroy(&placed->gameObject());
    Step();
    EXPECT_EQ(Sample::OnlyFound::I(), nullptr);
    auto* again = GameObject::Create("Again")->AddComponent<Sample::OnlyFound>();
    EXPECT_EQ(Sample::OnlyFound::I(), again);
}

TEST_F(SingletonTest, SecondUtilsSingletonDestroysItsOwnObject) {
    auto* a = GameObject::Create("A")->AddComponent<Sample::Unique>();
    Ref<GameObject> b(GameObject::Create("B"));
    b->AddComponent<Sample::Unique>();
    Step();
    EXPECT_FALSE(b);
    EXPECT_EQ(Sample::Unique::I(), a);
    EXPECT_EQ(a->awakes, 1);
    EXPECT_EQ(a->starts, 1);
}

TEST_F(SingletonTest, UtilsSingletonOnlyFindsThroughIAndCreatesThroughInstance) {
    EXPECT_EQ(Sample::Unique::I(), nullptr);
    EXPECT_EQ(GameObject::Find("Sample.Unique"), nullptr);
    Sample::Unique* made = Sample::Unique::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Sample.Unique");
    EXPECT_EQ(Sample::Unique::I(), made);
    EXPECT_EQ(Sample::Unique::Instance(), made);
}

TEST_F(SingletonTest, PlainSingletonIsFreshForEveryEngine) {
    AFramework::Singleton<Sample::Plain>::I().value = 42;
    EXPECT_EQ(AFramework::Singleton<Sample::Plain>::instance().value, 42);
    Restart();
    EXPECT_EQ(AFramework::Singleton<Sample::Plain>::I().value, 7);
}

TEST_F(SingletonTest, YieldersShareOneObjectPerHundredthKeepingTheFirstDuration) {
    const auto& a = Yielders::WaitForSeconds(0.015f);
    const auto& b = Yielders::WaitForSeconds(0.019f);
    EXPECT_EQ(&a, &b);
    EXPECT_FLOAT_EQ(static_cast<float>(b.seconds()), 0.015f);
    EXPECT_NE(&Yielders::WaitForSeconds(0.02f), &a);
    const auto& r = Yielders::WaitForSecondsRealtime(0.015f);
    EXPECT_NE(&r, &a);
    EXPECT_TRUE(r.realtime());
    EXPECT_FALSE(a.realtime());
}

class DispatcherTest : public testing_support::EngineFixture {};

TEST_F(DispatcherTest, ActionsFromThreeThreadsAllRunOnTheMainThread) {
    MainThreadDispatcher::I();  // made on the main thread before anyone calls back
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::vector<int> order;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([t, &ranOn, &order] {
            for (int i = 0; i < 10; ++i)
                MainThreadDispatcher::Enqueue([t, i, &ranOn, &order] {
                    ranOn.push_back(std::this_thread::get_id());
                    order.push_back(t * 100 + i);
                });
        });
    for (auto& th : threads) th.join();
    EXPECT_TRUE(ranOn.empty());
    Step();
    ASSERT_EQ(ranOn.size(), 30u);
    for (auto id : ranOn) EXPECT_EQ(id, mainId);
    // Each producer's actions keep their order.
    for (int t = 0; t < 3; ++t) {
        int last = -1;
        for (int v : order)
            if (v / 100 == t) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
}

TEST_F(DispatcherTest, ActionQueuedFromAnActionRunsInTheSameDrain) {
    MainThreadDispatcher::I();
    std::vector<std::string> seen;
    MainThreadDispatcher::Enqueue([&seen] {
        seen.push_back("outer");
        MainThreadDispatcher::Enqueue([&seen] { seen.push_back("inner"); });
    });
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}

TEST_F(DispatcherTest, FailingActionDoesNotStopLaterOnes) {
    MainThreadDispatcher::I();
    bool later = false;
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("callback failed"); });
    MainThreadDispatcher::Enqueue([&later] { later = true; });
    Step();
    EXPECT_TRUE(later);
    EXPECT_TRUE(Logged("callback failed"));
}

TEST_F(DispatcherTest, RoutineFormStartsOnTheDispatcherObject) {
    struct Flag {
        static engine::Routine Two(int* n) {
            ++*n;
            co_await Wait::NextFrame();
            ++*n;
        }
    };
    MainThreadDispatcher::I();
    int n = 0;
    MainThreadDispatcher::Enqueue(Flag::Two(&n));
    Step();
    EXPECT_EQ(n, 1);
    Step();
    EXPECT_EQ(n, 2);
}

TEST_F(DispatcherTest, ActionThatWaitsOnAnEnqueuingThreadDoesNotDeadlock) {
    MainThreadDispatcher::I();
    bool inner = false;
    MainThreadDispatcher::Enqueue([&inner] {
        std::thread t([&inner] { MainThreadDispatcher::Enqueue([&inner] { inner = true; }); });
        t.join();
    });
    Step();
    EXPECT_TRUE(inner);
}

}  // namespace

#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "game/core/utils/Utility.h"

namespace {

class UtilityTest : public testing_support::EngineFixture {};

TEST_F(UtilityTest, SavePathIsTheDataFolderWithSlashAndIsCached) {
    EXPECT_EQ(AFramework::Utility::GetSavePath(), dataFolder.string() + "/");
    engine::Files::SetDataFolder(dataFolder / "elsewhere");
    EXPECT_EQ(AFramework::Utility::GetSavePath(), dataFolder.string() + "/");
}

TEST_F(UtilityTest, DeviceIdIsReadOnceThenCached) {
    engine::Device::SetUniqueIdentifier("first-id");
    EXPECT_EQ(AFramework::Utility::GetUDID(), "first-id");
    engine::Device::SetUniqueIdentifier("second-id");
    EXPECT_EQ(AFramework::Utility::GetUDID(), "first-id");
}

TEST_F(UtilityTest, ShuffleLeavesShortListsAloneAndPermutesLongOnes) {
    std::vector<int> empty, one{5};
    AFramework::Utility::ShuffleList(empty);
    AFramework::Utility::ShuffleList(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto shuffled = many;
    AFramework::Utility::ShuffleList(shuffled);
    EXPECT_NE(shuffled, many);  // fixed seed: this order is known to move
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

}  // namespace
