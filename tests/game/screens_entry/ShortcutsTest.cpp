// The launcher shortcuts: labels in the device's language with their emoji, icons written for
// the launcher, and the "contact" launch that opens the help once.
#include <gtest/gtest.h>

#include <filesystem>

#include "../screens_home/HomeFixture.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "game/core/shortcuts/ShortcutAdapter.h"
#include "game/screens/settings/StateSetting.h"
#include "sdk/android/LocalAndroidActivity.h"

namespace {

TEST(ShortcutLabelTest, TermsInBracesBecomeTheirEmoji) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Need help? {heart}{bee}", "Need help? \U0001F496\U0001F41D"},
        {"Mail us {email}", "Mail us \u2709\uFE0F"},
        {"{bee} and {bee}", "\U0001F41D and \U0001F41D"},
        {"{leaf}{mapleLeaf}{fallenLeaf}", "\U0001F331\U0001F341\U0001F342"},
        {"A {cat} stays", "A {cat} stays"},
        {"{heart without brace", "{heart without brace"},
        {"{Heart} is not {heart}", "{Heart} is not \U0001F496"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ShortcutAdapter::InsertIconsAuto(c.in), c.out);
    }
    EXPECT_EQ(ShortcutAdapter::TermIcons().size(), 24u);
}

TEST(ShortcutLabelTest, TheDeviceLanguageElseEnglishElseTheShortLabel) {
    ShortcutData data;
    data.ShortLabel = "fallback";
    data.IosSubTitle = "sub";
    EXPECT_EQ(data.GetLocalizedLabel("French"), "fallback");
    data.LabelLanguages = {{"German", "Hilfe"},
                           {"English", "Help"},
                           {"French", "Aide"},
                           {"English", "Second English"}};
    struct Case {
        const char* language;
        const char* label;
    };
    const Case cases[] = {{"French", "Aide"}, {"German", "Hilfe"}, {"Japanese", "Help"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(data.GetLocalizedLabel(c.language), c.label);
    }
    data.LabelLanguages = {{"German", "Hilfe"}};
    EXPECT_EQ(data.GetLocalizedLabel("Japanese"), "fallback");
    // The subtitle has its own list and fallback.
    EXPECT_EQ(data.GetLocalizedLabel("German", false), "sub");
}

class ShortcutsTest : public home_test::HomeFixture {
protected:
    sdk::LocalAndroidActivity& Activity() { return sdk::AndroidActivity::Shared(); }
    ShortcutAdapter* Adapter(std::vector<ShortcutData> list = {}) {
        auto* go = engine::GameObject::Create("Services");
        go->SetActive(false);
        auto* adapter = go->AddComponent<ShortcutAdapter>();
        adapter->shortcuts = std::move(list);
        go->SetActive(true);
        return adapter;
    }
    static ShortcutData Data(const char* id, const char* label, const char* icon,
                             const char* type) {
        ShortcutData d;
        d.Id = id;
        d.ShortLabel = label;
        d.Icon.path = icon;
        d.Type = type;
        return d;
    }
};

TEST_F(ShortcutsTest, StartAddsEachShortcutWithItsIconFileUntilOneFails) {
    engine::Device::SetLanguage("English");
    Adapter({Data("contact", "Need help? {heart}", "Sprites/UI/Mail", "Contact"),
             Data("broken", "No icon", "Sprites/UI/NoSuchPicture", "Other"),
             Data("later", "Never added", "Sprites/UI/Mail", "Later")});
    Step(2);
    const auto& added = Activity().Shortcuts();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].id, "contact");
    EXPECT_EQ(added[0].label, "Need help? \U0001F496");
    EXPECT_EQ(added[0].type, "contact");
    const auto file = engine::Files::DataFolder() / "Mail.png";
    EXPECT_EQ(added[0].iconPath, file.string());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_TRUE(Logged("Failed "));
}

TEST_F(ShortcutsTest, TheLaunchTypeMatchesIgnoringCaseAndIsReadOnce) {
    ShortcutAdapter* adapter = Adapter();
    struct Case {
        const char* extra;
        bool matches;
    };
    const Case cases[] = {
        {"contact", true}, {"Contact", true}, {"CONTACT", true}, {"", false}, {"contacts", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Activity().SetLaunchExtra("shortcut_type", c.extra);
        int runs = 0;
        adapter->DefineActionAfterLaunchedApp("contact", [&runs] { ++runs; });
        EXPECT_EQ(runs, c.matches ? 1 : 0);
        adapter->DefineActionAfterLaunchedApp("contact", [&runs] { ++runs; });
        EXPECT_EQ(runs, c.matches ? 1 : 0);
    }
    // A bridge that fails counts as a launch without a shortcut.
    Activity().SetLaunchExtra("shortcut_type", "contact");
    Activity().SetAvailable(false);
    ClearLog();
    EXPECT_FALSE(adapter->WasLaunchedBySpecificShortcut("contact"));
    EXPECT_TRUE(Logged("Failed no current activity"));
    Activity().SetAvailable(true);
}

TEST_F(ShortcutsTest, AContactLaunchOpensTheHelpOnTheFirstHomeEntryOnly) {
    Adapter();
    Activity().SetLaunchExtra("shortcut_type", "Contact");
    BuildHome(3);
    sm->popups.emplace_back(StateSetting::Create(nullptr, 30));
    StepSeconds(3);
    ASSERT_EQ(sm->CurrentStateName(), "Home");
    EXPECT_TRUE(Logged("App launched with shortcut type: contact"));
    EXPECT_TRUE(Logged("HelpShiftManager::ShowFAQs"));

    ClearLog();
    sm->LoadState("Game", false);
    StepSeconds(1);
    sm->LoadState("Home", false);
    StepSeconds(3);
    ASSERT_EQ(sm->CurrentStateName(), "Home");
    EXPECT_FALSE(Logged("App launched with shortcut type"));
    EXPECT_FALSE(Logged("HelpShiftManager::ShowFAQs"));
}

}  // namespace
