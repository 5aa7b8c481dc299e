// The local native video player: its argument checks, its store of held creatives across a
// relaunch, and the events it sends.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/nativevideo/LocalNativeVideoPlayer.h"
#include "support/EngineFixture.h"

namespace {

using sdk::LocalNativeVideoPlayer;
using sdk::NativeActivity;
using sdk::NativeArg;

constexpr const char* kClass = LocalNativeVideoPlayer::kClassName;

// Builds the fifteen positional arguments of a load call. The thirteenth is the fixed text
// "reward" and does not follow type; only the fourteenth does, so LoadArgs("c1", "inter") carries
// both words.
std::vector<NativeArg> LoadArgs(const std::string& id, const std::string& type) {
    return {NativeActivity{},
            id,
            "https://cdn.example.com/v.mp4",
            "Listener",
            "OnEvent",
            "https://cdn.example.com/e.png",
            "https://cdn.example.com/i.png",
            "com.a.b",
            "Game",
            nullptr,
            nullptr,
            nullptr,
            "reward",
            type,
            "CrossPromotionAd"};
}

class LocalNativeVideoPlayerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Listen();
    }
    // Records each message as one line, object and method joined by a dot, then a space and the
    // payload. The tests compare or search these lines, so a change of format here changes what
    // they must expect.
    void Listen() {
        sdk::NativeVideoPlayer::Current().SetMessageChannel(
            [this](const std::string& object, const std::string& method, const std::string& t) {
                messages.push_back(object + "." + method + " " + t);
            });
    }
    // Asks Shared() on every use, so no reference is carried across Restart().
    LocalNativeVideoPlayer& player() { return sdk::NativeVideoPlayer::Shared(); }
    bool HasCached(const std::string& type) {
        return player().CallStatic(kClass, "hasCached", {NativeActivity{}, type});
    }
    std::vector<std::string> messages;
};

TEST_F(LocalNativeVideoPlayerTest, ALoadedCreativeIsStillHeldAfterARelaunch) {
    EXPECT_FALSE(HasCached("reward"));
    player().CallStatic(kClass, "load", LoadArgs("c0", "reward"));
    EXPECT_TRUE(messages.empty());  // answers come in a later frame
    Step(2);
    ASSERT_EQ(messages.size(), 1u);
    // The whole line is compared, so the order of the JSON keys and the empty message field are
    // part of what is checked.
    EXPECT_EQ(messages[0], R"(Listener.OnEvent {"creativeId":"c0","message":"","type":"loaded"})");
    EXPECT_TRUE(HasCached("reward"));
    // Holding is looked up by type: a reward creative does not answer for "inter".
    EXPECT_FALSE(HasCached("inter"));
    Restart();
    Listen();
    EXPECT_TRUE(HasCached("reward"));
    EXPECT_EQ(player().Held("reward"), std::vector<std::string>{"c0"});
}

TEST_F(LocalNativeVideoPlayerTest, AShowPlaysAHeldCreativeAndRefusesOthers) {
    player().CallStatic(kClass, "load", LoadArgs("c0", "reward"));
    Step(2);
    // Drops the "loaded" line so that the counts below cover the show alone.
    messages.clear();
    // The delay must be an int32_t; the same list with the text "30" in its place is one of the
    // refused calls in the next test.
    const std::vector<NativeArg> show = {NativeActivity{}, "c0", int32_t{30}, "L", "M", "reward"};
    player().CallStatic(kClass, "show", show);
    Step(2);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("show_success"), std::string::npos);
    EXPECT_NE(messages[1].find("completed"), std::string::npos);
    EXPECT_NE(messages[2].find("closed"), std::string::npos);
    messages.clear();
    player().ErrorOnNextShow();
    player().CallStatic(kClass, "show", show);
    Step(2);
    ASSERT_EQ(messages.size(), 2u);
    // The quotes belong to the search, so the word error inside a longer text would not match.
    EXPECT_NE(messages[1].find("\"error\""), std::string::npos);
    EXPECT_FALSE(HasCached("reward"));  // an error drops it
    messages.clear();
    // The arguments are the same as before, but c0 is no longer held, so a single show_failed
    // comes instead of the playback events.
    player().CallStatic(kClass, "show", show);
    Step(2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("show_failed"), std::string::npos);
}

TEST_F(LocalNativeVideoPlayerTest, CallsThatThePlatformWouldRefuseThrow) {
    struct Case {
        const char* name;
        std::string cls, method;
        std::vector<NativeArg> args;
    };
    auto shortLoad = LoadArgs("c0", "reward");
    // Removes the last argument, leaving 14 of 15, while the others stay valid.
    shortLoad.pop_back();
    auto noActivity = LoadArgs("c0", "reward");
    // Keeps the count at 15 and changes only the kind of the first argument, so the count cannot
    // be the cause of the throw.
    noActivity[0] = std::string("activity");
    const Case cases[] = {
        {"wrong class", "com.other.Player", "hasCached", {NativeActivity{}, "reward"}},
        {"unknown method", kClass, "preload", {}},
        {"14 load arguments", kClass, "load", shortLoad},
        {"no activity first", kClass, "load", noActivity},
        {"delay as text", kClass, "show", {NativeActivity{}, "c0", "30", "L", "M", "reward"}},
        {"flag as text", kClass, "setEndCardFullscreenTapEnabled", {"false"}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since every row fails at the same line.
        SCOPED_TRACE(c.name);
        EXPECT_THROW(player().CallStatic(c.cls, c.method, c.args), std::runtime_error);
    }
    // Armed for one call: the first setAdLabelText throws, and the identical second one goes
    // through and sets the label.
    player().ThrowNext("setAdLabelText", 1);
    EXPECT_THROW(player().CallStatic(kClass, "setAdLabelText", {"Ad"}), std::runtime_error);
    EXPECT_NO_THROW(player().CallStatic(kClass, "setAdLabelText", {"Ad"}));
    EXPECT_EQ(player().Label(), "Ad");
    // A load that fails is reported as an event, unlike the malformed calls above, which throw
    // from CallStatic itself.
    player().FailNextLoads(1, "no space");
    player().CallStatic(kClass, "load", LoadArgs("c1", "inter"));
    Step(2);
    // Messages are not cleared in this test, so a count of one also shows that the refused calls
    // sent nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("load_failed"), std::string::npos);
    EXPECT_FALSE(HasCached("inter"));
}

}  // namespace
