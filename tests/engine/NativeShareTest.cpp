#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/platform/NativeShare.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodec.h"
#include "support/EngineFixture.h"

using engine::NativeShare;
using engine::ShareResult;

namespace {

class NativeShareTest : public testing_support::EngineFixture {};

TEST_F(NativeShareTest, AnswersOnALaterFrameWithTheResultTheTestSet) {
    for (ShareResult set : {ShareResult::Shared, ShareResult::NotShared, ShareResult::Cancelled}) {
        NativeShare::SetAnswer(set);
        std::vector<ShareResult> told;
        NativeShare::Share({"a.png"}, "hello",
                           [&](ShareResult r, const std::string&) { told.push_back(r); });
        EXPECT_TRUE(told.empty()) << "answered in the frame it was asked";
        EXPECT_EQ(NativeShare::Pending(), 1);
        Step(2);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], set);
        EXPECT_EQ(NativeShare::Pending(), 0);
    }
    ASSERT_EQ(NativeShare::Requests().size(), 3u);
    EXPECT_EQ(NativeShare::Requests()[0].files, (std::vector<std::filesystem::path>{"a.png"}));
    EXPECT_EQ(NativeShare::Requests()[0].text, "hello");
}

TEST_F(NativeShareTest, AShareAskedFromAnAnswerIsAnsweredLaterToo) {
    int answers = 0;
    NativeShare::Share({}, "first", [&](ShareResult, const std::string&) {
        ++answers;
        NativeShare::Share({}, "second", [&](ShareResult, const std::string&) { ++answers; });
    });
    Step();
    EXPECT_EQ(answers, 1);
    Step();
    EXPECT_EQ(answers, 2);
}

TEST_F(NativeShareTest, APictureIsWrittenAsAPngUnderThePlainNameOnly) {
    auto picture = engine::Image::Create(4, 2);
    ASSERT_TRUE(picture);
    picture->SetPixel32(3, 1, {1, 2, 3, 255});
    const auto path = NativeShare::WritePicture(*picture, "Image.png");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.filename(), "Image.png");
    const auto bytes = engine::Files::ReadBytes(path);
    ASSERT_TRUE(bytes);
    const auto back = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixel32(3, 1), (engine::Color32{1, 2, 3, 255}));
    for (const char* bad : {"", "../Image.png", "sub/Image.png", "..", "/tmp/x.png"})
        EXPECT_TRUE(NativeShare::WritePicture(*picture, bad).empty()) << bad;
}

TEST_F(NativeShareTest, EachEngineStartsWithNoRequestAndShared) {
    NativeShare::SetAnswer(ShareResult::Cancelled);
    NativeShare::Share({}, "x", nullptr);
    Restart();
    EXPECT_TRUE(NativeShare::Requests().empty());
    ShareResult told = ShareResult::Unknown;
    NativeShare::Share({}, "y", [&](ShareResult r, const std::string&) { told = r; });
    Step(2);
    EXPECT_EQ(told, ShareResult::Shared);
}

}  // namespace
