/*
 * Checks the text filter, the reading of parameters from a link, and a request for a link with
 * nobody signed in. Most filter cases put their own words into a local ProfanityFilter, so they
 * hold whatever the shipped list contains; one test loads that list through ProfanityFilter::I().
 * The last test adds a FirebaseManager to the scene, which creates the ShareManager that answers
 * the request.
 */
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

// Words are looked for as wholes and without regard to case, then each text found is starred
// wherever it stands. So "badge" alone is left as it is, yet in "bad badge" the whole word "bad"
// is found and its copy inside "badge" goes with it.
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

    // With no words nothing may be found, although Pattern() then answers a lone "*". As a regular
    // expression that has nothing to repeat, so it must not be taken to match everything.
    filter.ProfanityWords.clear();
    EXPECT_EQ(filter.ReplaceAll("bad day"), "bad day");
    EXPECT_FALSE(filter.Contains("bad day"));
    EXPECT_EQ(filter.Pattern(), "*");

    // Entries are text, never expressions: expression syntax in one matches only itself.
    filter.ProfanityWords = {"(bad"};
    EXPECT_EQ(filter.ReplaceAll("bad day"), "bad day");
}

// What a sender does to slip a word past the filter, or to stall it.
TEST_F(ShareAndFilterTest, TheFilterSeesThroughDisguisesAndTakesEntriesLiterally) {
    ProfanityFilter filter;
    // Read as an expression, the second entry nests one repeat in another, which can take a
    // backtracking matcher exponential time on the long run of a's below.
    filter.ProfanityWords = {"bad", "(a+)+$", "a.c", ""};
    struct Case {
        const char* what;
        // One star stands for one character, not one byte: "b", the three-byte zero-width space,
        // "a" and "d" give four stars, and a fullwidth "bad" of nine bytes gives three.
        std::string input, output;
    } cases[] = {
        {"fullwidth letters", "\xEF\xBD\x82\xEF\xBD\x81\xEF\xBD\x84 day", "*** day"},
        {"fullwidth capitals",
         "\xEF\xBC\xA2"
         "AD day",
         "*** day"},
        {"a zero-width space inside",
         "b\xE2\x80\x8B"
         "ad day",
         "**** day"},
        {"a zero-width joiner and a soft hyphen",
         "b\xE2\x80\x8D"
         "a\xC2\xAD"
         "d!",
         "*****!"},
        {"a byte-order mark before",
         "\xEF\xBB\xBF"
         "bad",
         "\xEF\xBB\xBF***"},
        {"an expression entry matches only its own text", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!",
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!"},
        {"...which it does", "x(a+)+$y", "x******y"},
        {"a dot is a dot", "abc a.c", "abc ***"},
        {"an invalid byte is no letter",
         "\xFF"
         "bad\xFF",
         "\xFF***\xFF"},
        {"a word glued to a fullwidth letter", "bad\xEF\xBD\x81", "bad\xEF\xBD\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(filter.ReplaceAll(c.input), c.output);
    }
    // The found texts are the input's own.
    EXPECT_EQ(filter.GetWords("b\xE2\x80\x8B"
                              "ad"),
              (std::vector<std::string>{"b\xE2\x80\x8B"
                                        "ad"}));

    // A long input is cut to the cap, at a character boundary, and replaced in one pass.
    std::string longInput;
    while (longInput.size() < 1024 * 1024) longInput += "bad \xC3\xA9 ";
    // Each repeat is seven bytes, two of them the accented letter. Three stars replace three
    // letters, so the output is as long as the cut input and can be measured against the cap.
    const std::string out = filter.ReplaceAll(longInput);
    EXPECT_LE(out.size(), ProfanityFilter::kMaxInputBytes);
    EXPECT_GT(out.size(), ProfanityFilter::kMaxInputBytes - 8);
    EXPECT_EQ(out.substr(0, 10), "*** \xC3\xA9 ***");
    EXPECT_EQ(out.find("bad"), std::string::npos);
    EXPECT_NE(static_cast<unsigned char>(out.back()) & 0xC0, 0x80u);  // no torn character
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
    // A repeated name keeps its last value, a name without "=" gets an empty one, and "x=1=2#top"
    // gives "1" because what follows the second "=" is dropped, the fragment with it.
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
    // No frame is stepped after the request, so the callback must have run before GenerateLink
    // returned. Without the flag, a callback that never ran would go unnoticed.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Logged("Firebase not logged in."));
}

}  // namespace
