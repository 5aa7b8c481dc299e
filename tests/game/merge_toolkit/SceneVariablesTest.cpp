#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Image.h"
#include "game/merge/core/toolkit/TeleBotCommunicator.h"
#include "game/merge/core/toolkit/Texture2DVariable.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::Texture2DVariable;

class SceneVariablesTest : public testing_support::EngineFixture {};

TEST_F(SceneVariablesTest, ATextureVariableFreesWhatItReplacesAndIgnoresTheSameImage) {
    Texture2DVariable variable;
    int notified = 0;
    variable.OnValueChange.Subscribe(
        {&notified, "count", [&](std::shared_ptr<engine::Image>) { ++notified; }});

    auto first = engine::Image::Create(4, 2);
    auto second = engine::Image::Create(3, 3);
    variable.SetValue(first);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(variable.Value(), first);

    variable.SetValue(first);  // the same image: nothing happens, it is not freed
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(first->width(), 4);

    variable.SetValue(second);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(variable.Value(), second);
    EXPECT_EQ(first->width(), 0) << "the replaced image keeps its pixels";
    EXPECT_EQ(second->width(), 3);

    variable.SetValue(nullptr);  // clearing frees the last image too
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(second->width(), 0);
    variable.SetValue(nullptr);
    EXPECT_EQ(notified, 3);
}

TEST_F(SceneVariablesTest, TheChatBotStoreUploadsToNoIdAndDownloadsNothing) {
    auto* bot = MergeGame::TeleBotCommunicator::instance();
    ASSERT_NE(bot, nullptr);
    std::optional<std::string> id;
    const std::vector<uint8_t> bytes{1, 2, 3};
    bot->UploadFile(bytes, "Flowers/rose.png", [&](const std::string& fileId) { id = fileId; });
    ASSERT_TRUE(id.has_value()) << "the upload never completed";
    EXPECT_EQ(*id, "");

    bool downloaded = false;
    std::optional<std::vector<uint8_t>> got = std::vector<uint8_t>{9};
    bot->DownloadFile("any-id", [&](std::optional<std::vector<uint8_t>> b) {
        downloaded = true;
        got = std::move(b);
    });
    EXPECT_TRUE(downloaded);
    EXPECT_FALSE(got.has_value());
}

}  // namespace
