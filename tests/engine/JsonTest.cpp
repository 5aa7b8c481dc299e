/*
 * Covers reading, building and writing JSON in two forms: JsonValue trees from ParseJson, and
 * JsonNode, which keeps numbers as they were written and reads values leniently. Both keep members
 * in document order and report bad text through a result and an error string instead of an
 * exception. Further tests cover range-checked int members, and JsonWriter, which emits text
 * directly and is compared with the dump of an equal tree. Many checks compare whole strings, so a
 * change in number formatting, escaping or member order shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Json.h"

using engine::JsonNode;
using engine::JsonValue;
using engine::ParseJson;

namespace {

TEST(JsonTest, ParseJsonKeepsOrder) {
    // The keys are deliberately out of alphabetical order, so a sorted map would fail both the key
    // list and the dump.
    auto v = ParseJson(R"({"b":1,"a":[true,null,"x"],"c":{"z":1.5}})");
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->is_object());
    std::vector<std::string> keys;
    for (auto& [k, _] : v->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(v->value("b", 0), 1);
    EXPECT_EQ(v->dump(), R"({"b":1,"a":[true,null,"x"],"c":{"z":1.5}})");
}

// The parameter is a std::string and not a C string because one case contains a zero byte.
class JsonBadInput : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonBadInput, IsRefusedWithoutThrowing) {
    const std::string& text = GetParam();
    std::string error;
    // Only the first 40 characters go into the failure message, as one case is 100,000 characters
    // long.
    EXPECT_FALSE(ParseJson(text, &error)) << text.substr(0, 40);
    EXPECT_FALSE(error.empty());
    // Emptied so that the second parser has to supply an error of its own.
    error.clear();
    JsonNode n = JsonNode::Parse(text, &error);
    EXPECT_TRUE(n.IsNull());
    EXPECT_FALSE(error.empty());
}

// The cases include cut-off documents, trailing commas, text after the value and number forms JSON
// forbids, such as 01 and .5. The zero-byte string needs its length of 5 given, or it would end at
// the zero. The run of 100,000 open brackets must be refused without exhausting the stack.
INSTANTIATE_TEST_SUITE_P(Cases, JsonBadInput,
                         ::testing::Values("", "   ", "{", "[1,]", R"({"a":})", "nul", "tru",
                                           R"("\x")", R"({"a" 1})", "{} {}", "[1 2]", "01", "1.",
                                           ".5", "-", "NaN", R"({'a':1})", "\"open",
                                           std::string("\"a\0b\"", 5), std::string(100000, '[')));

TEST(JsonTest, NodeKeepsLiteralsAndOrder) {
    JsonNode n = JsonNode::Parse(
        R"({"price":1.50,"big":1e3,"neg":-12,"zero":0,"name":"Mi\u00e9","ok":true,"list":[3,"4"]})");
    ASSERT_TRUE(n.IsObject());
    EXPECT_EQ(n.Keys(),
              (std::vector<std::string>{"price", "big", "neg", "zero", "name", "ok", "list"}));
    // The literal is kept, so 1.50 does not become 1.5 and 1e3 does not become 1000; ToString
    // below relies on this.
    EXPECT_EQ(n["price"].Value(), "1.50");
    EXPECT_TRUE(n["price"].IsNumber());
    EXPECT_EQ(n["big"].Value(), "1e3");
    EXPECT_EQ(n["neg"].Value(), "-12");
    EXPECT_EQ(n["zero"].Value(), "0");
    EXPECT_EQ(n["name"].Value(), "Mi\xC3\xA9");
    EXPECT_TRUE(n["name"].IsString());
    EXPECT_EQ(n["ok"].Value(), "true");
    EXPECT_TRUE(n["ok"].IsBool());
    EXPECT_TRUE(n["list"].IsArray());
    EXPECT_EQ(n["list"].Count(), 2u);
    EXPECT_EQ(n["list"][0].AsInt(), 3);
    // The element is the string "4"; numeric reads accept text that holds a number.
    EXPECT_EQ(n["list"][1].AsInt(), 4);
    EXPECT_EQ(n.Count(), 7u);
    EXPECT_EQ(n[size_t{0}].Value(), "1.50") << "an object's members by position";
    EXPECT_EQ(
        n.ToString(),
        R"({"price":1.50,"big":1e3,"neg":-12,"zero":0,"name":"Mié","ok":true,"list":[3,"4"]})");
}

// One JSON value and what each reader must return for it. The float result is not listed, as it is
// derived from asDouble.
struct ReadCase {
    const char* json;  // the value under "v"
    int asInt;
    int64_t asLong;
    double asDouble;
    bool asBool;
};

class JsonNodeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonNodeRead, ReadsLeniently) {
    const auto c = GetParam();
    // Puts the text in place as a member's value, so 5 is parsed as {"v":5}.
    JsonNode n = JsonNode::Parse(std::string(R"({"v":)") + c.json + "}");
    ASSERT_TRUE(n.IsObject()) << c.json;
    // Refers to a node inside n, so n has to stay alive while it is used.
    const JsonNode& v = n["v"];
    EXPECT_EQ(v.AsInt(), c.asInt) << c.json;
    EXPECT_EQ(v.AsLong(), c.asLong) << c.json;
    EXPECT_EQ(v.AsDouble(), c.asDouble) << c.json;
    EXPECT_EQ(v.AsFloat(), static_cast<float>(c.asDouble)) << c.json;
    EXPECT_EQ(v.AsBool(), c.asBool) << c.json;
}

// Whole-number reads cut towards zero, so -2.7 gives -2, and AsInt stops at the int limit, so
// 3000000000 gives 2147483647 while AsLong keeps it. Text may have spaces around the number, and a
// comma in it is dropped, so "1,5" reads as 15. Numbers are true unless zero. Booleans, arrays,
// objects, null and other text read as 0, though "True" is still true for AsBool.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonNodeRead,
    ::testing::Values(ReadCase{"5", 5, 5, 5, true}, ReadCase{"-3", -3, -3, -3, true},
                      ReadCase{"0", 0, 0, 0, false}, ReadCase{"1.50", 1, 1, 1.5, true},
                      ReadCase{"-2.7", -2, -2, -2.7, true}, ReadCase{"1e3", 1000, 1000, 1000, true},
                      ReadCase{R"("12")", 12, 12, 12, true}, ReadCase{R"(" 7 ")", 7, 7, 7, true},
                      ReadCase{R"("0.25")", 0, 0, 0.25, true}, ReadCase{R"("abc")", 0, 0, 0, false},
                      ReadCase{R"("")", 0, 0, 0, false}, ReadCase{R"("True")", 0, 0, 0, true},
                      ReadCase{R"("false")", 0, 0, 0, false}, ReadCase{"true", 0, 0, 0, true},
                      ReadCase{"false", 0, 0, 0, false}, ReadCase{"null", 0, 0, 0, false},
                      ReadCase{"[1]", 0, 0, 0, false}, ReadCase{R"({"a":1})", 0, 0, 0, false},
                      ReadCase{"9223372036854775807", 2147483647, 9223372036854775807LL,
                               9223372036854775807.0, true},
                      ReadCase{"3000000000", 2147483647, 3000000000LL, 3e9, true},
                      ReadCase{R"("1,5")", 15, 15, 15, true}));

TEST(JsonTest, MissingIsNullAndNeverInserts) {
    // The node is const, so these lookups cannot insert, and the count of 1 below confirms it.
    const JsonNode n = JsonNode::Parse(R"({"a":{"b":[1,2]}})");
    EXPECT_TRUE(n["x"].IsNull());
    EXPECT_EQ(n["x"].Value(), "");
    EXPECT_EQ(n["x"].AsInt(), 0);
    // A missing member gives a null node that can itself be indexed, so a long path needs no check
    // at each level. Index 2 of a two-element array and a text key on an array behave the same.
    EXPECT_TRUE(n["x"]["y"][3]["z"].IsNull());
    EXPECT_TRUE(n["a"]["b"][2].IsNull());
    EXPECT_TRUE(n["a"]["b"]["key of an array"].IsNull());
    EXPECT_EQ(n["a"]["b"][1].AsInt(), 2);
    EXPECT_EQ(n.Count(), 1u);
    EXPECT_FALSE(n.HasKey("x"));
    EXPECT_TRUE(n.HasKey("a"));
    EXPECT_EQ(n["a"]["b"].Keys().size(), 0u);
    EXPECT_EQ(JsonNode()["a"].Count(), 0u);
}

TEST(JsonTest, DuplicateKeysLastWinsInPlace) {
    // The second "a" replaces the value but keeps the first position, so the order stays a, b and
    // not b, a.
    JsonNode n = JsonNode::Parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(n.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(n["a"].AsInt(), 3);
}

// A large object is read in linear time (before, every key was compared with all earlier
// ones: 100,000 keys took over 20 s); duplicates still take the first key's place, whether the
// first sits among the few keys scanned before the index starts or far past them.
TEST(JsonTest, ALargeObjectKeepsEveryKeyInOrderAndDuplicatesInPlace) {
    constexpr int kKeys = 100'000;
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Three keys are repeated at the end: one near the start, one far in and the last one. The
    // count must stay at 100,000. The new value of k99999 has a repeated key of its own, so a
    // nested object must handle duplicates separately from the outer one.
    text += R"("k3":"early","k70000":"late","k99999":{"inner":1,"inner":2}})";
    std::string error;
    const JsonNode n = JsonNode::Parse(text, &error);
    ASSERT_TRUE(n.IsObject()) << error;
    ASSERT_EQ(n.Count(), static_cast<size_t>(kKeys));
    // Samples both ends and the middle, as comparing each key would only add time; the last key is
    // checked on its own below.
    for (int i : {0, 1, 7, 8, 9, 4'321, kKeys - 2})
        EXPECT_EQ(n.Keys()[static_cast<size_t>(i)], "k" + std::to_string(i));
    EXPECT_EQ(n["k2"].AsInt(), 2);
    // Reading by position proves that the value was replaced in place, which a lookup by key would
    // not show.
    EXPECT_EQ(n.At(3).Value(), "early");
    EXPECT_EQ(n.At(70'000).Value(), "late");
    EXPECT_EQ(n.Keys().back(), "k99999");
    EXPECT_EQ(n.At(kKeys - 1).ToString(), R"({"inner":2})");
}

TEST(JsonTest, TopLevelScalarsAndEmptyContainers) {
    EXPECT_EQ(JsonNode::Parse("42").Value(), "42");
    EXPECT_EQ(JsonNode::Parse(R"("hi")").Value(), "hi");
    EXPECT_TRUE(JsonNode::Parse("null").IsNull());
    EXPECT_TRUE(JsonNode::Parse("{}").IsObject());
    EXPECT_TRUE(JsonNode::Parse(" [ ] ").IsArray());
    EXPECT_EQ(JsonNode::Parse("[]").ToString(), "[]");
    EXPECT_EQ(JsonNode::Parse("-0.0").Value(), "-0.0");
    // The largest unsigned 64-bit value, too big for a signed one and not exact as a double,
    // survives because the literal is kept.
    EXPECT_EQ(JsonNode::Parse("18446744073709551615").Value(), "18446744073709551615");
}

TEST(JsonTest, DeepButReasonableNestingIsRead) {
    std::string text = std::string(500, '[') + "1" + std::string(500, ']');
    JsonNode n = JsonNode::Parse(text);
    ASSERT_TRUE(n.IsArray());
    const JsonNode* p = &n;
    // There are 500 arrays and n is already the outermost, so 499 steps reach the innermost one,
    // whose only element is the 1.
    for (int i = 0; i < 499; ++i) p = &(*p)[size_t{0}];
    EXPECT_EQ((*p)[size_t{0}].AsInt(), 1);
}

TEST(JsonTest, NestingBeyondTheLimitIsRefused) {
    // The brackets balance, so depth is the only reason to refuse this text. Together with the
    // test above it places the limit somewhere from 500 to 999 levels.
    std::string text = std::string(1000, '[') + std::string(1000, ']');
    std::string error;
    EXPECT_TRUE(JsonNode::Parse(text, &error).IsNull());
    EXPECT_NE(error.find("deep"), std::string::npos) << error;
}

TEST(JsonTest, BuildsCompactJson) {
    JsonNode list = JsonNode::Array();
    // Add returns the node itself, which allows chaining. An empty JsonNode is added as null and
    // is not skipped.
    list.Add(1).Add(JsonNode()).Add("two").Add(2.5f);
    JsonNode n = JsonNode::Object();
    // The list is moved into the object and must not be used afterwards.
    n.Set("a", 1).Set("b", "x").Set("c", true).Set("d", 1.5).Set("e", std::move(list));
    // The value for "f" needs more than 32 bits. A float is written in its own shortest form, so
    // 0.1f gives 0.1 and not the longer digits of the same value as a double.
    n.Set("f", int64_t{-9000000000}).Set("g", 0.1f).Set("h", 0.1).Set("i", JsonNode::Object());
    EXPECT_EQ(n.ToString(),
              R"({"a":1,"b":"x","c":true,"d":1.5,"e":[1,null,"two",2.5],"f":-9000000000,)"
              R"("g":0.1,"h":0.1,"i":{}})");
    // Setting an existing key replaces its value, here with another kind, and keeps its place at
    // the front.
    n.Set("a", "replaced");
    EXPECT_EQ(n.Keys().front(), "a");
    EXPECT_EQ(n["a"].Value(), "replaced");
    EXPECT_TRUE(n.Remove("b"));
    EXPECT_FALSE(n.Remove("b"));
    // Nine keys were set, a to i, and one removed; the second Remove found nothing and changed
    // nothing.
    EXPECT_EQ(n.Count(), 8u);
}

TEST(JsonTest, SetAndAddChangeTheKind) {
    JsonNode n;
    // A null node becomes an array on Add and an object on Set. The change drops what was there:
    // the element 1 is gone from the result, as is the string in the second half.
    n.Add(1);
    EXPECT_TRUE(n.IsArray());
    n.Set("k", 2);
    EXPECT_TRUE(n.IsObject());
    EXPECT_EQ(n.ToString(), R"({"k":2})");
    JsonNode s("text");
    s.Set("k", 1);
    EXPECT_EQ(s.ToString(), R"({"k":1})");
}

TEST(JsonTest, NonFiniteNumbersBecomeNull) {
    JsonNode n = JsonNode::Object();
    // JSON has no way to write NaN or infinity, so the member stays but its value is null. Writing
    // them as text would give a document that no strict parser accepts.
    n.Set("nan", std::numeric_limits<double>::quiet_NaN())
        .Set("inf", std::numeric_limits<float>::infinity());
    EXPECT_EQ(n.ToString(), R"({"nan":null,"inf":null})");
}

TEST(JsonTest, EscapesAndRoundTrips) {
    JsonNode n = JsonNode::Object();
    n.Set("q\"k", "line\nbreak \"quoted\" back\\slash \t\x01 é");
    std::string text = n.ToString();
    EXPECT_EQ(text, "{\"q\\\"k\":\"line\\nbreak \\\"quoted\\\" back\\\\slash \\t\\u0001 é\"}");
    JsonNode back = JsonNode::Parse(text);
    EXPECT_EQ(back["q\"k"].Value(), "line\nbreak \"quoted\" back\\slash \t\x01 é");
    EXPECT_EQ(back.ToString(), text);
    auto v = ParseJson(text);
    ASSERT_TRUE(v);
    // Both parsers must decode the same text to the same string.
    EXPECT_EQ((*v)["q\"k"].get<std::string>(), back["q\"k"].Value());
}

TEST(JsonTest, CompactDocumentsRoundTripExactly) {
    const char* docs[] = {
        R"({"checkpoints":[{"checkpoint":{"missions":["L,3"],"free":["C,50"],"vip":["H,1"]}},)"
        R"({"checkpoint":{"missions":["C,20,Star"],"vip":["F,1","C,100"]}}]})",
        R"([1.000,2E+5,-0.5,"",{},[],null,false])",
        R"({"special_week":"Halloween","start_date":"10/25/2024","days":"7"})"};
    // The documents have no optional spaces, so parsing and writing must give back the same
    // characters, including number spellings such as 1.000 and 2E+5.
    for (const char* d : docs) EXPECT_EQ(JsonNode::Parse(d).ToString(), d);
}

TEST(JsonTest, ChildrenIterateInOrder) {
    JsonNode n = JsonNode::Parse(R"({"x":1,"y":2,"z":3})");
    int sum = 0, i = 0;
    // Each value is weighted by its position, so order matters: 1 * 1 + 2 * 2 + 3 * 3 = 14, while
    // the reverse order would give 10.
    for (const JsonNode& c : n.Children()) sum += c.AsInt() * ++i;
    EXPECT_EQ(sum, 1 + 4 + 9);
}

}  // namespace

// An absent or null member counts as success and leaves the caller's value, so a default can be
// set beforehand. A fraction, a string, a boolean, a number out of range or a document that is no
// object is a failure, again with the value left alone. For example 2147483647 is read, but
// 2147483648 returns false and leaves 7.
TEST(JsonTest, IntMembersAreReadOnlyWithinIntsRange) {
    struct Case {
        const char* member;
        bool ok;
        // The lowest int is written as -2147483647 - 1 in the table because the literal 2147483648
        // does not fit in an int before the minus is applied.
        int value;  // 7 when left alone
    } cases[] = {
        {R"({})", true, 7},
        {R"({"n":null})", true, 7},
        {R"({"n":-5})", true, -5},
        {R"({"n":2147483647})", true, 2147483647},
        {R"({"n":-2147483648})", true, -2147483647 - 1},
        {R"({"n":2147483648})", false, 7},
        {R"({"n":-2147483649})", false, 7},
        {R"({"n":18446744073709551615})", false, 7},
        {R"({"n":1.5})", false, 7},
        {R"({"n":"3"})", false, 7},
        {R"({"n":true})", false, 7},
        {R"([1])", false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // Runs each case on both tree types that ReadIntMember accepts: the default of
        // ParseUntrusted and JsonValue.
        for (bool ordered : {false, true}) {
            int out = 7;
            const bool ok = ordered
                                ? engine::ReadIntMember(
                                      engine::ParseUntrusted<engine::JsonValue>(c.member), "n", out)
                                : engine::ReadIntMember(engine::ParseUntrusted(c.member), "n", out);
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(out, c.value);
        }
    }
}

// The writer's text is the dump of the tree the same calls would build, byte for byte: a record
// written either way reads and compares the same.
TEST(JsonWriterTest, WritesWhatTheTreesDumpWould) {
    using engine::JsonWriter;
    // Captured by reference in the first case's function, so it has to outlive the calls in the
    // loop at the end.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The same document twice: as a sequence of writer calls and as a tree.
    struct Case {
        const char* what;
        std::function<void(JsonWriter&)> write;
        JsonValue tree;
    };
    const std::vector<Case> cases{
        {"floats as the tree keeps them (a float widened first)",
         [&](JsonWriter& w) {
             w.BeginArray();
             for (double v :
                  {0.0, -0.0, 1.0, -3.25, 1e-5, 1e-4, 123456.789, 1e21, 5e-324,
                   static_cast<double>(0.4f), nan, std::numeric_limits<double>::infinity()})
                 w.Value(v);
             // A float passed directly must print like the one widened by the cast above, as
             // 0.4000000059604645 and not 0.4. This differs from JsonNode, which writes a float in
             // its short form.
             w.Value(0.4f).EndArray();
         },
         JsonValue::array({0.0, -0.0, 1.0, -3.25, 1e-5, 1e-4, 123456.789, 1e21, 5e-324, 0.4f, nan,
                           std::numeric_limits<double>::infinity(), 0.4f})},
        {"integers at their ends, and truth",
         [](JsonWriter& w) {
             // The smallest signed and the largest unsigned 64-bit values have no common integer
             // type, so the writer must keep the two kinds apart.
             w.BeginArray()
                 .Value(0)
                 .Value(-1)
                 .Value(std::numeric_limits<int64_t>::min())
                 .Value(std::numeric_limits<uint64_t>::max())
                 .Value(true)
                 .Value(false)
                 .EndArray();
         },
         JsonValue::array({0, -1, std::numeric_limits<int64_t>::min(),
                           std::numeric_limits<uint64_t>::max(), true, false})},
        {"texts and keys that need escaping",
         [](JsonWriter& w) {
             // An empty key and an empty string are both valid and must be written, not left out.
             w.BeginObject()
                 .Member("q\"k\\", "line\nbreak \"quoted\" \t\x01\x1f é")
                 .Member("", std::string())
                 .EndObject();
         },
         JsonValue{{"q\"k\\", "line\nbreak \"quoted\" \t\x01\x1f é"}, {"", ""}}},
        {"nesting, empty containers and a document written whole",
         [](JsonWriter& w) {
             // Inside an object a key comes before each value, and each Begin needs its End. The
             // commas between the two tiles and between members come from the writer, not the
             // caller.
             w.BeginObject().Key("tiles").BeginArray();
             for (int i = 0; i < 2; ++i)
                 w.BeginObject().Member("posx", 1.5f).Member("id", "A").EndObject();
             w.EndArray()
                 .Key("none")
                 .BeginArray()
                 .EndArray()
                 .Key("empty")
                 .BeginObject()
                 .EndObject();
             // A complete tree can be given as a member's value and is written in place. In its
             // braces {1, 2} becomes an array, while lists of pairs that start with a string
             // become objects.
             w.Member("extra", JsonValue{{"type", 3}, {"at", {1, 2}}}).EndObject();
         },
         JsonValue{{"tiles", {{{"posx", 1.5f}, {"id", "A"}}, {{"posx", 1.5f}, {"id", "A"}}}},
                   {"none", JsonValue::array()},
                   {"empty", JsonValue::object()},
                   {"extra", {{"type", 3}, {"at", {1, 2}}}}}},
    };
    for (const auto& c : cases) {
        // A new writer for each case, so no text or nesting carries over from the one before.
        JsonWriter w;
        c.write(w);
        EXPECT_EQ(w.Text(), c.tree.dump()) << c.what;
    }
}
