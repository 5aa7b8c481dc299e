/*
 * Pins the MessagePack bytes of the merge save records and how the reader treats input that
 * differs from them. Encode and Decode both get their options through MergeOptions, which runs the
 * start-up first, so these helpers work in whatever order the tests run. Records are positional
 * arrays, so the order of the fields is part of the save format. The tests go from exact bytes and
 * a round trip to arrays of other lengths, then to damaged or too deeply nested input, which must
 * fail with a reason. The last ones check the formatter lookup and the start-up, whose state lasts
 * for the whole process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/loader/GameScenes.h"
#include "game/merge/core/save/MergeSaveFormatters.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/Startup.h"

using namespace MergeGame::Save;

namespace {

using Bytes = std::vector<uint8_t>;

// Run() has to come before DefaultOptions(), because it installs the resolver that knows the save
// records. Calling it for each encode and decode is harmless, as later runs change nothing.
MessagePackSerializerOptions MergeOptions() {
    MergeGame::Startup::Run();
    return MessagePackSerializer::DefaultOptions();
}

// A failed write is reported here with the serializer's reason and yields an empty vector, so the
// test goes on and its own byte comparison fails as well.
template <class T>
Bytes Encode(const T& value) {
    std::string error;
    auto bytes = MessagePackSerializer::Serialize(value, MergeOptions(), &error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : Bytes{};
}

// Unlike Encode, this reports no failure itself: nullopt is an expected result in the tests of
// damaged input, which pass `error` to read the reason.
template <class T>
std::optional<T> Decode(const Bytes& bytes, std::string* error = nullptr) {
    return MessagePackSerializer::Deserialize<T>(bytes, MergeOptions(), error);
}

TEST(MergeSaveEncodingTest, RecordsAreArraysOfTheirFieldsInTheSmallestForms) {
    // 0x96 opens an array of 6 and 0xa4 a text of 4 bytes; the small numbers that follow take one
    // byte each.
    EXPECT_EQ(Encode(MpBoardObjectPresence{"Base", 3, 2, 5, 0, 0}),
              (Bytes{0x96, 0xa4, 0x42, 0x61, 0x73, 0x65, 0x03, 0x02, 0x05, 0x00, 0x00}));
    // 200 is past 127, the largest one-byte positive, so it takes 0xcc and a byte. 65536 no longer
    // fits 16 bits and takes 0xce with four bytes, while -1 is the single byte 0xff.
    EXPECT_EQ(Encode(MpCurrency{0, 200, 65536, -1}),
              (Bytes{0x94, 0x00, 0xcc, 0xc8, 0xce, 0x00, 0x01, 0x00, 0x00, 0xff}));
    // One-byte negatives stop at -32, so -40 needs the int 8 form: 0xd0, then 256 - 40 = 216 =
    // 0xd8.
    EXPECT_EQ(Encode(MpFlowerInContainer{"Base", -40}),
              (Bytes{0x92, 0xa4, 0x42, 0x61, 0x73, 0x65, 0xd0, 0xd8}));
    // An absent text is nil (0xc0). -300 takes the signed 16-bit form, 65536 - 300 = 0xfed4, while
    // the positive 300 takes the unsigned one, 0xcd with 0x012c.
    EXPECT_EQ(Encode(MpCustomerOrder{std::nullopt, -300, 300}),
              (Bytes{0x93, 0xc0, 0xd1, 0xfe, 0xd4, 0xcd, 0x01, 0x2c}));

    MpMergeUserData data;
    data.remainSecondsForNextEnergy = 12.5f;
    const Bytes whole = Encode(data);
    ASSERT_GE(whole.size(), 3u);
    // 0x13 is 19 fields. The one-byte array header ends at 15, so the 16-bit form 0xdc is the
    // smallest that fits.
    EXPECT_EQ(Bytes(whole.begin(), whole.begin() + 3), (Bytes{0xdc, 0x00, 0x13}));
    // Defaults: three absent arrays, two nested records of zeros, then goal 0 and the float.
    const Bytes head{0xdc, 0x00, 0x13, 0xc0, 0xc0, 0xc0, 0x94, 0,    0,    0,   0,
                     0x93, 0,    0xc0, 0xc2, 0x00, 0xca, 0x41, 0x48, 0x00, 0x00};
    EXPECT_EQ(Bytes(whole.begin(), whole.begin() + head.size()), head);
}

// The values mix absent, empty and filled arrays, negative numbers, an empty text and the largest
// 32-bit integer, so a field that is dropped, swapped or narrowed shows up in the comparison.
TEST(MergeSaveEncodingTest, AFullRecordReadsBackTheSame) {
    MpMergeUserData data;
    data.boardObjects =
        std::vector<MpBoardObjectPresence>{{"Base", 3, 2, 5, 0, 0}, {"Blocker", 0, 6, 8, 3, 12}};
    data.customers = std::vector<MpCustomerDescription>{
        {101, std::vector<MpCustomerOrder>{{"Base", 2, 1}}, std::vector<int32_t>{},
         std::vector<int32_t>{3}},
        {102, std::nullopt, std::nullopt, std::vector<int32_t>{70000, -5}}};
    data.flowerContainer = std::vector<MpFlowerInContainer>{};
    data.currency = {0, 12, 100, 2};
    data.flowerCollection = {5, std::vector<MpFusionFlower>{{"Rose", 4, true}, {"", 0, false}},
                             true};
    data.goal = 7;
    data.remainSecondsForNextEnergy = -0.25f;
    data.dailyEnergyGemPurchaseCount = 1;
    data.dirties = std::vector<bool>{true};
    data.claimDailyMissionReward = true;
    data.containerSlotCount = 4;
    data.tutorialMainStep = 2;
    data.tutorialSubStep = -1;
    data.endSessionTime = std::string(300, 'x');  // a str 16 header
    data.flowerContainerDirty = true;
    data.version = 2147483647;
    data.tutorialRecord = std::vector<int32_t>{1, 2, 3};
    data.userId = "u1";
    data.currentMissionDate = std::nullopt;

    const auto back = Decode<MpMergeUserData>(Encode(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, data);
    // Nil and an empty array must stay apart on the way back: the absent date is still absent, and
    // the empty flower container is present with no elements.
    EXPECT_FALSE(back->currentMissionDate.has_value());
    EXPECT_TRUE(back->flowerContainer && back->flowerContainer->empty());
}

TEST(MergeSaveEncodingTest, ArraysOfOtherLengthsSkipOrDefault) {
    // Eight elements: the first six are the fields, a nested array and a map are skipped.
    const Bytes eight{0x98, 0xa1, 0x41, 0x01, 0x02, 0x03, 0x04, 0x05,
                      0x92, 0x01, 0x91, 0xc0, 0x81, 0xa1, 0x6b, 0x07};
    // After the text "A" and the numbers 1 to 5 come [1, [nil]] and {"k": 7}. The reader has to
    // step over both in full, including what is nested in them.
    const auto longer = Decode<MpBoardObjectPresence>(eight);
    ASSERT_TRUE(longer);
    EXPECT_EQ(*longer, (MpBoardObjectPresence{"A", 1, 2, 3, 4, 5}));

    // Three elements fill the first three fields, here nil, 3 and 4; the fields past the end of
    // the array keep their defaults.
    const auto shorter = Decode<MpBoardObjectPresence>(Bytes{0x93, 0xc0, 0x03, 0x04});
    ASSERT_TRUE(shorter);
    EXPECT_EQ(*shorter, (MpBoardObjectPresence{std::nullopt, 3, 4, 0, 0, 0}));

    // 0x90 is an array of no elements and gives a default record. A nil in the same place is
    // refused, as the damaged input test shows.
    const auto empty = Decode<MpMergeUserData>(Bytes{0x90});
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, MpMergeUserData{});

    // Wider forms than needed, and a float field given as an integer or a float 64.
    const auto wide = Decode<MpCurrency>(Bytes{0x94, 0xcd, 0x00, 0x05, 0xd3, 0,    0,    0,
                                               0,    0,    0,    0,    7,    0xcf, 0,    0,
                                               0,    0,    0x7f, 0xff, 0xff, 0xff, 0xd0, 0x01});
    ASSERT_TRUE(wide);
    // What counts is the value, not the width it was written in: 5 came as uint 16, 7 as int 64,
    // 2147483647 as uint 64 and 1 as int 8.
    EXPECT_EQ(*wide, (MpCurrency{5, 7, 2147483647, 1}));
    // Seven elements reach just as far as the float: three nils, two empty nested records, goal 0,
    // then the integer 5 in the float's place.
    Bytes withFloat{0xdc, 0x00, 0x07, 0xc0, 0xc0, 0xc0, 0x90, 0x90, 0x00, 0x05};
    const auto fromInt = Decode<MpMergeUserData>(withFloat);
    ASSERT_TRUE(fromInt);
    EXPECT_EQ(fromInt->remainSecondsForNextEnergy, 5.0f);
    // The final 0x05 becomes the float 64 header, and the eight bytes of the number are appended
    // after it.
    withFloat.back() = 0xcb;
    for (uint8_t b : {0x40, 0x04, 0, 0, 0, 0, 0, 0}) withFloat.push_back(b);  // 2.5
    const auto fromDouble = Decode<MpMergeUserData>(withFloat);
    ASSERT_TRUE(fromDouble);
    EXPECT_EQ(fromDouble->remainSecondsForNextEnergy, 2.5f);
}

TEST(MergeSaveEncodingTest, DamagedInputIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;  // a part of the reason
    };
    // Decoded as the whole user data: three nil arrays, which are allowed, then a nil where the
    // nested currency record belongs, which is not.
    const Bytes nilCurrency{0x94, 0xc0, 0xc0, 0xc0, 0xc0};
    // Each input is valid up to one spot, so the reason can be tied to it. Declared lengths are
    // checked against the bytes left: 0xdd with 0xffffffff asks for 4294967295 elements when 4
    // bytes remain. 0xce 0x80000000 is 2147483648, one more than a signed 32-bit integer holds.
    // The flag case gives the integer 1, which does not pass for true.
    const Case cases[] = {
        {"nil record", {0xc0}, "typecode is null, struct not supported"},
        {"nil currency", nilCurrency, "typecode is null, struct not supported"},
        {"nil collection", {0x95, 0xc0, 0xc0, 0xc0, 0x90, 0xc0}, "typecode is null"},
        {"nil in a record array", {0x91, 0x91, 0xc0}, "typecode is null"},
        {"array 32 of 2^32-1 in 10 bytes",
         {0x91, 0xdd, 0xff, 0xff, 0xff, 0xff, 0x90, 0x90, 0x90, 0x90},
         "declares 4294967295 elements with 4 bytes left"},
        {"text 32 of 2^32-1",
         {0x91, 0x91, 0x91, 0xdb, 0xff, 0xff, 0xff, 0xff, 0x41, 0x41},
         "a text declares 4294967295 bytes with 2 left"},
        {"text where an integer is due",
         {0x96, 0xc0, 0xc0, 0xc0, 0x90, 0x90, 0xa1, 0x41},
         "an integer was expected"},
        {"integer beyond 32 bits",
         {0x96, 0xc0, 0xc0, 0xc0, 0x90, 0x90, 0xce, 0x80, 0, 0, 0},
         "outside 32 signed bits"},
        {"non-boolean flag",
         {0x9a, 0xc0, 0xc0, 0xc0, 0x90, 0x90, 0, 0, 0, 0xc0, 0x01},
         "a boolean was expected"},
        {"header longer than the input", {0xdc, 0x00, 0x13, 0xc0}, "declares 19 elements"},
        {"text cut off", {0x91, 0x91, 0x91, 0xa4, 0x42}, "ends inside"},
        {"empty", {}, "ends"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(Decode<MpMergeUserData>(c.bytes, &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(Decode<MpCurrency>(Bytes{0xc0}, &error));
    // The table above looks for a part of the reason; here the whole text is fixed, with nothing
    // added around it.
    EXPECT_EQ(error, "typecode is null, struct not supported");
}

TEST(MergeSaveEncodingTest, TheDepthGuardCapsSkippedAndNestedValues) {
    // A record whose extra element nests far deeper than the guard allows.
    Bytes deep{0x97, 0xc0, 0, 0, 0, 0, 0};
    // 0x91 is an array of one element, so 200 of them nest 200 deep inside the seventh element,
    // which the record has no field for. Skipping a value is therefore bound by the guard too.
    deep.insert(deep.end(), 200, 0x91);
    // The innermost value completes the nesting, so depth is the only thing wrong with this input.
    deep.push_back(0x00);
    std::string error;
    EXPECT_FALSE(Decode<MpBoardObjectPresence>(deep, &error));
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;

    // The same depth inside the guard reads.
    Bytes shallow{0x97, 0xc0, 0, 0, 0, 0, 0};
    shallow.insert(shallow.end(), 10, 0x91);
    shallow.push_back(0x00);
    EXPECT_TRUE(Decode<MpBoardObjectPresence>(shallow));
}

TEST(MergeSaveEncodingTest, TheResolverTableAndStartup) {
    using Helper = GeneratedResolverGetFormatterHelper;
    // Array types hold the low keys and the records follow, from 0 for the board object array to
    // 12 for the whole user data. A type outside the table gets -1 from KeyOf and null from
    // GetFormatter.
    EXPECT_EQ(Helper::KeyOf(typeid(MpArray<MpBoardObjectPresence>)), 0);
    EXPECT_EQ(Helper::KeyOf(typeid(MpArray<MpFusionFlower>)), 4);
    EXPECT_EQ(Helper::KeyOf(typeid(MpBoardObjectPresence)), 5);
    EXPECT_EQ(Helper::KeyOf(typeid(MpMergeUserData)), 12);
    EXPECT_EQ(Helper::KeyOf(typeid(int32_t)), -1);
    EXPECT_EQ(Helper::GetFormatter(typeid(std::string)), nullptr);
    // A new formatter each time.
    EXPECT_NE(Helper::GetFormatter(typeid(MpCurrency)), Helper::GetFormatter(typeid(MpCurrency)));

    // Without the generated table the records have no formatter.
    const MessagePackSerializerOptions standardOnly(StandardResolver::Instance());
    std::string error;
    EXPECT_FALSE(MessagePackSerializer::Serialize(MpCurrency{}, standardOnly, &error));
    EXPECT_NE(error.find("no formatter"), std::string::npos);

    MergeGame::Startup::Run();
    const auto first = MessagePackSerializer::DefaultOptions();
    // The options name Lz4Block, yet the byte comparisons above expect plain MessagePack for their
    // short records under these same options.
    EXPECT_EQ(first.Compression(), MessagePackCompression::Lz4Block);
    MergeGame::Startup::Run();  // later calls change nothing
    // Comparing the pointers shows that the second run kept the resolver already installed and did
    // not put an equal one in its place.
    EXPECT_EQ(MessagePackSerializer::DefaultOptions().ResolverPtr(), first.ResolverPtr());
    EXPECT_TRUE(MessagePackSerializer::Serialize(MpCurrency{}));
}

// The app's start-up is where it runs, so a save written before the merge mode opens already
// has its formatters.
TEST(MergeStartupTest, TheAppsStartUpRunsIt) {
    // HasRun() stays true for the life of the process, and the tests above run the start-up
    // themselves. The check below therefore has force only when this test runs in a process of its
    // own or ahead of them.
    if (MergeGame::Startup::HasRun()) GTEST_SKIP() << "an earlier test in this process ran it";
    GameScenes::ConnectAppServices();
    EXPECT_TRUE(MergeGame::Startup::HasRun());
}

}  // namespace
