#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/state/StateDynamicLoading.h"
#include "game/core/state/StateDynamicLoadingHelper.h"
#include "support/EngineFixture.h"

using screens_test::Journal;
using screens_test::RecordingState;

namespace {

class RecordingHelper : public StateDynamicLoadingHelper {
public:
    void BeforeInit(GameState* s) override { Journal().push_back("BeforeInit:" + Name(s)); }
    void AfterInit(GameState* s) override { Journal().push_back("AfterInit:" + Name(s)); }
    void BeforeExit(GameState* s) override { Journal().push_back("BeforeExit:" + Name(s)); }
    static std::string Name(GameState* s) { return s ? s->gameObject().name() : "none"; }
};

class StateDynamicLoadingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        // The template of a large popup: a screen with its own canvas group and panel.
        engine::Resources::RegisterPrefab(
            "Popups/Big/StateBig",
            engine::Prefab(
                "StateBig",
                [](engine::GameObject& root) {
                    root.AddComponent<engine::ui::CanvasGroup>();
                    auto* panel = engine::GameObject::CreateUI("Panel", &root.transform());
                    auto* s = root.AddComponent<RecordingState>();
                    s->moveablePanel = panel->rectTransform();
                    s->_canvasGroup = root.GetComponent<engine::ui::CanvasGroup>();
                },
                true));
    }

    StateDynamicLoading* Placeholder(const std::string& name, const std::string& path,
                                     bool autoDestroy = false) {
        auto* p = GameState::CreateScreen<StateDynamicLoading>(name);
        p->_templatePath = path;
        p->_autoDestroyAfterUse = autoDestroy;
        p->Init();
        return p;
    }
};

TEST_F(StateDynamicLoadingTest, RegistersUnderTheLastSegmentAndTheNewestWins) {
    auto* first = Placeholder("First", "Popups/Big/StateBig");
    Step();
    auto& all = StateDynamicLoading::AllDynamicStates();
    ASSERT_EQ(all.count("StateBig"), 1u);
    EXPECT_EQ(all["StateBig"].get(), first);
    EXPECT_EQ(all.count("Popups/Big/StateBig"), 0u);
    auto* second = Placeholder("Second", "Other/StateBig");
    Step();
    EXPECT_EQ(all["StateBig"].get(), second);
}

TEST_F(StateDynamicLoadingTest, FirstEntryLoadsTheScreenUnderThePlaceholder) {
    auto* p = Placeholder("Big", "Popups/Big/StateBig");
    p->_helper = p->gameObject().AddComponent<RecordingHelper>();
    EXPECT_EQ(p->MainState(), nullptr);
    p->SetCanvasEnabled(true);
    p->OnEnter(true);
    auto* loaded = dynamic_cast<RecordingState*>(p->MainState());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->transform().parent(), &p->transform());
    EXPECT_EQ(loaded->Canvas(), p->Canvas());  // it borrows the placeholder's canvas
    EXPECT_EQ(p->canvasGroup(), loaded->canvasGroup());
    EXPECT_EQ(loaded->enters, 1);
    EXPECT_TRUE(loaded->lastEnterAnim);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"BeforeInit:StateBig(Clone)", "AfterInit:StateBig(Clone)",
                                        "StateBig(Clone).OnEnter(anim)"}));

    p->OnKeyBack();
    p->OnAppearAfterDismissHigherState();
    EXPECT_EQ(loaded->keyBacks, 1);
    EXPECT_EQ(loaded->appears, 1);
    p->OnExit(false);
    EXPECT_EQ(Journal()[3 + 2], "BeforeExit:StateBig(Clone)");
    EXPECT_EQ(loaded->exits, 1);
    EXPECT_EQ(p->MainState(), loaded);  // kept without auto-destroy
}

TEST_F(StateDynamicLoadingTest, AutoDestroyLoadsAFreshCopyForEveryEntry) {
    auto* p = Placeholder("Big", "Popups/Big/StateBig", true);
    p->OnEnter(true);
    engine::Ref<GameState> first(p->MainState());
    p->OnExit(true);
    EXPECT_EQ(p->MainState(), nullptr);
    p->OnEnter(true);  // before the old copy is gone
    engine::Ref<GameState> second(p->MainState());
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    StepSeconds(0.15);  // FadeOutDuration 0.1 + 0.1
    EXPECT_TRUE(first);
    StepSeconds(0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(StateDynamicLoadingTest, MissingTemplateLeavesThePlaceholderEmpty) {
    auto* p = Placeholder("Ghost", "Popups/Nowhere");
    p->SetCanvasEnabled(true);
    p->OnEnter(true);
    p->OnKeyBack();
    p->OnExit(true);
    EXPECT_EQ(p->MainState(), nullptr);
    EXPECT_TRUE(Logged("no template at Popups/Nowhere"));
}

TEST_F(StateDynamicLoadingTest, PreloadLoadsOnceAndIgnoresUnknownNames) {
    auto* p = Placeholder("Big", "Popups/Big/StateBig");
    Step();
    StateDynamicLoading::PreloadDynamicState("StateBig");
    EXPECT_TRUE(Logged("PreloadDynamicState StateBig"));
    GameState* loaded = p->MainState();
    ASSERT_NE(loaded, nullptr);
    StateDynamicLoading::PreloadDynamicState("StateBig");
    EXPECT_EQ(p->MainState(), loaded);
    EXPECT_EQ(p->transform().childCount(), 2);  // its panel and one loaded screen
    StateDynamicLoading::PreloadDynamicState("Unknown");
}

}  // namespace
