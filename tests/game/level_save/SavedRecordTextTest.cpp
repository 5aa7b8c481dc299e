// The level-in-progress record read straight from its stored text: the same values and the same
// refusals as reading the JSON library's tree of that text, and no text the library refuses
// gets through.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/level/play/runner/SavedLevelRecord.h"

namespace {

using Record = SavedLevelRecord;

// The top-level values every usable record has, before its tiles.
const std::string kHead =
    R"({"remainTime":30.5,"maxTime":90,"starCount":2,"usingExtraBox":true,"isOutOfBox":false,)";

std::string Nested(size_t depth) {
    return R"({"x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

struct Case {
    const char* what;
    std::string text;
    bool isJson;
    bool usable;
    std::function<void(const Record&)> check;  // on the text's read, when usable
};

TEST(SavedRecordText, ReadsAsItsParsedTreeReads) {
    const std::vector<Case> cases{
        {"the shape the level writes",
         kHead +
             R"("dragableObjs":[{"posx":1.25,"posy":0.5,"posz":-3,"rotx":0,"roty":90,)"
             R"("rotz":0,"uniqueID":"pack1_3","cloneIndex":2,"isHold":true},)"
             R"({"posx":2,"posy":0,"posz":0,"rotx":0,"roty":0,"rotz":0,"uniqueID":"pack1_4",)"
             R"("cloneIndex":0,"isHold":false,"isEventObject":true}],)"
             R"("extraObjs":[{"type":3,"owner":{"id":"pack1_3"}},[1,{"a":null}]],)"
             R"("wcDragableObjs":[{"posx":4,"posy":1,"posz":2,"rotx":0,"roty":0,"rotz":0,)"
             R"("wcObjectPath":"Weekly/Cup"}],)"
             R"("bcLogicManager":{"bcIsFirstTimeSpawn":false,"bcMatchCount":7,"bcNextAppear":3,)"
             R"("bcThemeIndex":1,"bcGOPath":"Butterfly/Blue","bcDraggableObjs":[{"posx":1,)"
             R"("posy":2,"posz":3,"rotx":0,"roty":0,"rotz":0,"bcObjectState":2,"bcObjectBox":1}]}})",
         true, true,
         [](const Record& r) {
             EXPECT_FLOAT_EQ(r.remainTime, 30.5f);
             EXPECT_EQ(r.starCount, 2);
             EXPECT_TRUE(r.usingExtraBox);
             ASSERT_EQ(r.tiles.size(), 2u);
             EXPECT_EQ(r.tiles[0].place.position, (engine::Vec3{1.25f, 0.5f, -3}));
             EXPECT_EQ(r.tiles[0].place.rotation.y, 90);
             EXPECT_EQ(r.tiles[0].kind, "pack1_3");
             EXPECT_EQ(r.tiles[0].cloneIndex, 2);
             EXPECT_TRUE(r.tiles[0].isHold);
             EXPECT_TRUE(r.anyEventObject);
             ASSERT_EQ(r.extraObjects.size(), 2u);
             EXPECT_EQ(r.extraObjects[0].value("type", 0), 3);
             ASSERT_EQ(r.collectibles.size(), 1u);
             EXPECT_EQ(r.collectibles[0].path, "Weekly/Cup");
             EXPECT_TRUE(r.hasButterflies);
             EXPECT_EQ(r.butterflies.matchCount, 7);
             ASSERT_EQ(r.butterflies.objects.size(), 1u);
             EXPECT_EQ(r.butterflies.objects[0].state, 2);
             EXPECT_EQ(r.butterflies.objects[0].place.position.z, 3);
         }},
        {"space everywhere, a byte-order mark, unknown keys of every kind",
         "\xEF\xBB\xBF \n\t{ \"remainTime\" : 1 , \"other\" : [ {\"a\" : [true, null]}, \"s\" ],\r\n"
         " \"maxTime\":2,\"starCount\":0,\"usingExtraBox\":false,\"isOutOfBox\":true,"
         " \"dragableObjs\" : [ { \"uniqueID\" : \"k\" , \"more\" : {\"posx\": 9} } ] } \n",
         true, true,
         [](const Record& r) {
             ASSERT_EQ(r.tiles.size(), 1u);
             EXPECT_EQ(r.tiles[0].place.position.x, 0) << "a nested posx is not the tile's";
             EXPECT_TRUE(r.isOutOfBox);
         }},
        {"a repeated key: the last value counts",
         kHead + R"("starCount":5,"dragableObjs":[{"uniqueID":"gone","isEventObject":true}],)"
                 R"("dragableObjs":[{"uniqueID":"a","uniqueID":"b","posx":1,"posx":"x",)"
                 R"("isEventObject":true,"isEventObject":false}],)"
                 R"("bcLogicManager":{"bcMatchCount":1},"bcLogicManager":false})",
         true, true,
         [](const Record& r) {
             EXPECT_EQ(r.starCount, 5);
             ASSERT_EQ(r.tiles.size(), 1u);
             EXPECT_EQ(r.tiles[0].kind, "b");
             EXPECT_EQ(r.tiles[0].place.position.x, 0);
             EXPECT_FALSE(r.anyEventObject);
             EXPECT_FALSE(r.hasButterflies);
         }},
        {"mistyped and out-of-range values inside records take their defaults",
         kHead + R"("dragableObjs":[{"index":"7","cloneIndex":3000000000,"isHold":1,"posy":1e300},)"
                 R"({"index":"x","cloneIndex":-3000000000,"uniqueID":5},{"index":2.0},)"
                 R"({"index":-4,"cloneIndex":-0,"posz":-1e-400},7,"t"],)"
                 R"("wcDragableObjs":[3,{"wcObjectPath":[]}],)"
                 R"("bcLogicManager":{"bcThemeIndex":"1","bcDraggableObjs":[null]}})",
         true, true,
         [](const Record& r) {
             ASSERT_EQ(r.tiles.size(), 4u) << "tiles that are not objects are passed over";
             EXPECT_EQ(r.tiles[0].index, 7);
             EXPECT_EQ(r.tiles[0].cloneIndex, 0);
             EXPECT_FALSE(r.tiles[0].isHold);
             EXPECT_EQ(r.tiles[0].place.position.y, 0);
             EXPECT_EQ(r.tiles[1].index, -1);
             EXPECT_EQ(r.tiles[1].kind, "");
             EXPECT_EQ(r.tiles[2].index, -1);
             EXPECT_EQ(r.tiles[3].index, -4);
             EXPECT_EQ(r.collectibles.size(), 2u) << "collectibles that are not objects stay";
             EXPECT_EQ(r.butterflies.themeIndex, -1);
             EXPECT_EQ(r.butterflies.objects.size(), 1u);
         }},
        {"escapes and UTF-8 in strings",
         kHead + "\"dragableObjs\":[{\"uniqueID\":\"\\u0041\\u00e9\\ud83d\\ude00\\n\\/\\\"\\\\\"},"
                 "{\"uniqueID\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"}]}",
         true, true,
         [](const Record& r) {
             ASSERT_EQ(r.tiles.size(), 2u);
             EXPECT_EQ(r.tiles[0].kind, "A\xC3\xA9\xF0\x9F\x98\x80\n/\"\\");
             EXPECT_EQ(r.tiles[1].kind, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
         }},
        {"a clock beyond float range is a number, read as 0",
         R"({"remainTime":1e39,"maxTime":-1e300,"starCount":0,"usingExtraBox":false,)"
         R"("isOutOfBox":false,"dragableObjs":[1]})",
         true, true,
         [](const Record& r) {
             EXPECT_EQ(r.remainTime, 0);
             EXPECT_EQ(r.maxTime, 0);
             EXPECT_TRUE(r.tiles.empty());
         }},
        {"a NUL byte after the value ends the text",
         kHead + R"("dragableObjs":[{}]})" + std::string("\0 not read", 10), true, true, nullptr},
        {"nested as deep as allowed", Nested(engine::kMaxJsonDepth), true, false, nullptr},
        // Usable only with every top-level value of its kind and a tile.
        {"no tile", kHead + R"("dragableObjs":[]})", true, false, nullptr},
        {"tiles not a list", kHead + R"("dragableObjs":{"a":1}})", true, false, nullptr},
        {"a fractional star count",
         R"({"remainTime":1,"maxTime":2,"starCount":1.0,"usingExtraBox":false,"isOutOfBox":false,)"
         R"("dragableObjs":[{}]})",
         true, false, nullptr},
        {"a clock as text",
         R"({"remainTime":"1","maxTime":2,"starCount":1,"usingExtraBox":false,"isOutOfBox":false,)"
         R"("dragableObjs":[{}]})",
         true, false, nullptr},
        {"a flag as a number",
         R"({"remainTime":1,"maxTime":2,"starCount":1,"usingExtraBox":0,"isOutOfBox":false,)"
         R"("dragableObjs":[{}]})",
         true, false, nullptr},
        {"a list", "[1,2,3]", true, false, nullptr},
        {"a number", " 5 ", true, false, nullptr},
        // Not JSON at all.
        {"empty", "", false, false, nullptr},
        {"cut short", kHead + R"("dragableObjs":[{"uniqueID":"a"})", false, false, nullptr},
        {"a bare word", "{not json", false, false, nullptr},
        {"text after the value", kHead + R"("dragableObjs":[{}]} x)", false, false, nullptr},
        {"a trailing comma", kHead + R"("dragableObjs":[{},]})", false, false, nullptr},
        {"a leading zero", R"({"a":01})", false, false, nullptr},
        {"a bare decimal point", R"({"a":1.})", false, false, nullptr},
        {"an exponent without digits", R"({"a":1e+})", false, false, nullptr},
        {"a number beyond double range", R"({"a":-1e400})", false, false, nullptr},
        {"an integer beyond double range", R"({"a":1)" + std::string(400, '0') + "}", false, false,
         nullptr},
        {"a plus sign", R"({"a":+1})", false, false, nullptr},
        {"a cut literal", R"({"a":tru})", false, false, nullptr},
        {"a comment", "{} // saved", false, false, nullptr},
        {"a single-quoted string", "{'a':1}", false, false, nullptr},
        {"a lone surrogate", R"({"a":"\ud800"})", false, false, nullptr},
        {"a lone low surrogate", R"({"a":"\udc00"})", false, false, nullptr},
        {"a bad escape", R"({"a":"\x"})", false, false, nullptr},
        {"a short unicode escape", R"({"a":"\u12"})", false, false, nullptr},
        {"a raw control character", "{\"a\":\"\x01\"}", false, false, nullptr},
        {"an overlong UTF-8 form", "{\"a\":\"\xC0\x80\"}", false, false, nullptr},
        {"a UTF-8 surrogate", "{\"a\":\"\xED\xA0\x80\"}", false, false, nullptr},
        {"a cut UTF-8 sequence", "{\"a\":\"\xE2\x82\"}", false, false, nullptr},
        {"a NUL byte inside the value", std::string("{\"a\":1\0}", 8), false, false, nullptr},
        {"a half byte-order mark", "\xEF\xBB{}", false, false, nullptr},
        {"nested one deeper than allowed", Nested(engine::kMaxJsonDepth + 1), false, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string wrong;
        bool isJson = !c.isJson;
        const std::optional<Record> read = Record::Read(c.text, wrong, isJson);
        EXPECT_EQ(isJson, c.isJson);
        EXPECT_EQ(read.has_value(), c.usable) << wrong;
        EXPECT_EQ(wrong.empty(), c.usable);

        const auto tree = engine::ParseUntrusted<Record::Json>(c.text);
        ASSERT_EQ(tree.is_discarded(), !c.isJson) << "the case's own premise";
        if (!tree.is_discarded()) {
            std::string treeWrong;
            const std::optional<Record> fromTree = Record::Read(tree, treeWrong);
            EXPECT_EQ(read, fromTree);
            EXPECT_EQ(wrong, treeWrong);
        }
        if (read && c.check) c.check(*read);
    }
}

}  // namespace
