#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/ProfanityFilter.h"
#include "game/social/services/ShareManager.h"
#include "game/social/services/SocialServicesSettings.h"
#include "support/EngineFixture.h"

namespace {

class ShareAndFilterTest : public testing_support::EngineFixture {};

TEST_F(ShareAndFilterTest, TheFilterStarsWholeWordsAndEveryCopyOfWhatItFound) {
    ProfanityFilter filter;
    filter.ProfanityWords = {"bad"};
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"Bad day", "*** day"},
        {"badge", "badge"},
        {"bad badge", "*** ***ge"},          // the found text goes everywhere it stands
        {"Bad bad badge", "*** *** ***ge"},  // each casing found is replaced in turn
        {"BAD Bad", "*** ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(filter.ReplaceAll(c.input), c.output);
    }
    EXPECT_EQ(filter.GetWords("bad, Bad and badge"), (std::vector<std::string>{"bad", "Bad"}));
    EXPECT_EQ(filter.Pattern(), "\\b(bad)\\b");

    filter.ProfanityWords.clear();
    EXPECT_EQ(filter.ReplaceAll("bad day"), "bad day");
    EXPECT_FALSE(filter.Contains("bad day"));
    EXPECT_EQ(filter.Pattern(), "*");

    // An entry that is no valid expression filters nothing.
    filter.ProfanityWords = {"(bad"};
    EXPECT_EQ(filter.ReplaceAll("bad day"), "bad day");
}

TEST_F(ShareAndFilterTest, TheShippedFilterLoadsAsASettingsAsset) {
    ProfanityFilter* filter = ProfanityFilter::I();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->ReplaceValue, '*');
    ASSERT_FALSE(filter->ProfanityWords.empty());
    const std::string word = filter->ProfanityWords.front();
    EXPECT_TRUE(filter->Contains("oh " + word));
    EXPECT_EQ(filter->ReplaceAll(word).find_first_not_of('*'), std::string::npos);
}

TEST_F(ShareAndFilterTest, LinkParametersAndNoLinkWithoutAUser) {
    const auto params = ShareUtils::GetParametersFromUrl(
        "https://example.com/open?team=g1&from=ann&team=g2&flag&x=1=2#top");
    EXPECT_EQ(params.at("team"), "g2");
    EXPECT_EQ(params.at("from"), "ann");
    EXPECT_EQ(params.at("flag"), "");
    EXPECT_EQ(params.at("x"), "1");
    EXPECT_EQ(params.size(), 4u);
    EXPECT_TRUE(ShareUtils::GetParametersFromUrl("https://example.com/").empty());

    auto* go = engine::GameObject::Create("SocialServices");
    auto* firebase = go->AddComponent<FirebaseManager>();
    firebase->OnAddShareManager();
    ShareManager* share = ShareManager::instance();
    ASSERT_NE(share, nullptr);
    ClearLog();
    firebase->OnAddShareManager();
    EXPECT_TRUE(Logged("ShareManager has already added."));
    bool answered = false;
    share->GenerateLink([&](std::optional<std::string> link) {
        answered = true;
        EXPECT_FALSE(link);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Logged("Firebase not logged in."));
}

}  // namespace
