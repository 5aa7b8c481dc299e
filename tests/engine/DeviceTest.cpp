#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override { Device::ResetForTests(); }
};

TEST_F(DeviceTest, ResetForTestsRestoresEveryDefault) {
    Device::ResetForTests();
    const std::string defaultId = Device::UniqueIdentifier();

    Device::SetUniqueIdentifier("set-by-test");
    Device::SetLanguage("Vietnamese");
    Screen::SetSize(640, 480);
    Screen::SetDpi(96);
    Screen::SetSafeArea({0, 40, 640, 400});
    Haptics::Vibrate(30);
    Clipboard::Set("copied");
    ASSERT_EQ(Device::UniqueIdentifier(), "set-by-test");
    ASSERT_EQ(Device::Language(), "Vietnamese");
    ASSERT_EQ(Clipboard::Get(), "copied");

    Device::ResetForTests();

    EXPECT_EQ(Device::UniqueIdentifier(), defaultId);
    EXPECT_EQ(Device::Language(), "English");
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Dpi(), 420.0f);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_EQ(Clipboard::Get(), "");
}

TEST_F(DeviceTest, DefaultIdentifierIsStableHexAndNotTheMachineId) {
    const std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    Device::SetUniqueIdentifier("abc");
    Device::SetUniqueIdentifier("");  // empty goes back to the default
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    std::ifstream machine("/etc/machine-id");
    std::string raw;
    if (machine && std::getline(machine, raw)) {
        EXPECT_NE(id, raw);
    }
}

TEST_F(DeviceTest, SafeAreaFollowsScreenUntilSet) {
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1280}));
    Screen::SetSafeArea({0, 60, 720, 1160});
    Screen::SetSize(1440, 2560);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 720, 1160}));
}

TEST_F(DeviceTest, HapticsRecordsValidVibrationsInOrder) {
    Haptics::Vibrate(40);
    Haptics::Vibrate({0, 20, 50, 20});
    Haptics::Vibrate({});       // nothing to play
    Haptics::Vibrate({0, -5});  // a negative duration is a caller error
    Haptics::Vibrate(-1);

    Haptics::Play(4);
    Haptics::Play(-2);  // no such kind

    const std::vector<Haptics::Vibration> expected = {{{0, 40}}, {{0, 20, 50, 20}}};
    EXPECT_EQ(Haptics::Recorded(), expected);
    EXPECT_EQ(Haptics::PlayedKinds(), std::vector<int>{4});
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::Recorded().empty());
    EXPECT_TRUE(Haptics::PlayedKinds().empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DeviceLanguageTest, ALocaleIsNamedAsTheGamesTablesNameLanguages) {
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"en_US.UTF-8", "English"},
        {"vi_VN", "Vietnamese"},
        {"pt-BR", "Portuguese"},
        {"de_DE@euro", "German"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"FR", "French"},
        {"nb_NO", "Norwegian"},
        {"C", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.name) << c.locale;
}

// The desktop's locale settings decide; with none that names a language the answer is "Unknown".
TEST(DeviceLanguageTest, ThePlatformLanguageFollowsTheLocaleSettings) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::string saved[4];
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        if (v) saved[i] = v;
        ::unsetenv(names[i]);
    }
    ::setenv("LANG", "vi_VN.UTF-8", 1);
    EXPECT_EQ(Device::PlatformLanguage(), "Vietnamese");
    ::unsetenv("LANG");
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::PlatformLanguage(), "Japanese");
    ::unsetenv("LC_ALL");
    ::setenv("LANG", "C", 1);
    EXPECT_EQ(Device::PlatformLanguage(), "Unknown");
    ::unsetenv("LANG");
    EXPECT_EQ(Device::PlatformLanguage(), "Unknown");
    // Reading the platform changes nothing until the game sets it.
    EXPECT_EQ(Device::Language(), "English");
    for (int i = 0; i < 4; ++i)
        if (had[i]) ::setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
}  // namespace engine
