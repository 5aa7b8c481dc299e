// The shell's panels fade their nodes as the screens do, one after another in and from the last
// out; the fade-out time a panel gives counts half of every node's time, the first node's too.
#include <gtest/gtest.h>

#include <vector>

#include "../core_screens/ScreenTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/minigames/host/YorpMiniGameUIPanel.h"
#include "support/EngineFixture.h"

namespace {

using screens_test::RecordingNode;

class YorpMiniGameUIPanelTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        panel = engine::GameObject::CreateUI("Panel")->AddComponent<YorpMiniGameUIPanel>();
        for (const char* name : {"N1", "N2", "N3"}) {
            auto* node = engine::GameObject::CreateUI(name, &panel->transform())
                             ->AddComponent<RecordingNode>();
            node->durationIn = 0.3f;
            node->durationOut = 0.2f;
            panel->AllStateNodes.push_back(node);
            nodes.push_back(node);
        }
    }
    YorpMiniGameUIPanel* panel = nullptr;
    std::vector<RecordingNode*> nodes;
};

TEST_F(YorpMiniGameUIPanelTest, NodesFadeInInOrderAndOutFromTheLast) {
    EXPECT_FLOAT_EQ(panel->FadeInDuration(), 0.85f);  // 0.4 and half of 0.3 three times
    panel->OnEnter(true);
    const float in[] = {0, 0.15f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(nodes[i]->fadeIns.size(), 1u);
        EXPECT_FLOAT_EQ(nodes[i]->fadeIns[0], in[i]);
    }

    panel->OnExit(true);
    const float out[] = {0.2f, 0.1f, 0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(nodes[i]->fadeOuts.size(), 1u);
        EXPECT_FLOAT_EQ(nodes[i]->fadeOuts[0], out[i]);
    }
    // Reading the fade-out time starts the fade-outs again from 0.2 s.
    EXPECT_FLOAT_EQ(panel->FadeOutDuration(), 0.5f);
    const float again[] = {0.4f, 0.3f, 0.2f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(nodes[i]->fadeOuts.size(), 2u);
        EXPECT_FLOAT_EQ(nodes[i]->fadeOuts[1], again[i]);
    }
}

}  // namespace
