#include <gtest/gtest.h>

#include "game/events/framework/EnumString.h"
#include "game/events/framework/GameEventManager.h"

namespace {

// Members listed out of order, one without a string, two sharing one.
enum class Fruit { None = 0, Apple = 1, Pear = 2, Plum = 3, Quince = 4 };

}  // namespace

template <>
struct QVXGameEvent::StringValueAttribute<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 4> values{
        {{Fruit::Plum, "plum"}, {Fruit::Pear, "pome"}, {Fruit::Apple, "pome"}, {Fruit::None, ""}}};
};

namespace {

using QVXGameEvent::EnumString;
namespace EnumStringExtension = QVXGameEvent::EnumStringExtension;

TEST(EnumStrings, AttachedStringsReadAndWrite) {
    EXPECT_EQ(EnumStringExtension::GetStringValue(Fruit::Plum), "plum");
    EXPECT_EQ(EnumStringExtension::GetStringValue(Fruit::Quince), std::nullopt);

    const struct {
        const char* stored;
        Fruit read;
    } cases[] = {{"plum", Fruit::Plum},
                 {"pome", Fruit::Apple},  // the lower member wins
                 {"Plum", Fruit::None},   // exact text only
                 {"cherry", Fruit::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EnumString<Fruit> e;
        e.StringValue = c.stored;
        EXPECT_EQ(e.EnumValue(), c.read);
    }
    EnumString<Fruit> e;
    e.SetEnumValue(Fruit::Pear);
    EXPECT_EQ(e.StringValue, "pome");
    e.SetEnumValue(Fruit::Quince);
    EXPECT_EQ(e.StringValue, "");
}

TEST(EnumStrings, TheChallengeMessagesCarryTheirHandlerNames) {
    using GameEventFunction::ButterflyChallenge;
    using GameEventFunction::WeeklyChallenge;
    EXPECT_STREQ(GameEventFunction::HandlerName(WeeklyChallenge::OnMatch), "OnMatch");
    EXPECT_STREQ(GameEventFunction::HandlerName(WeeklyChallenge::GetLevelData), "GetLevelData");
    EXPECT_STREQ(GameEventFunction::HandlerName(ButterflyChallenge::GetLevelData), "GetLevelData");
    EnumString<ButterflyChallenge> e;
    e.StringValue = "GetLevelData";
    EXPECT_EQ(e.EnumValue(), ButterflyChallenge::GetLevelData);
}

}  // namespace
