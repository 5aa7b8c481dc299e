/*
 * Writes damaged, oversized or overly nested CBOR records straight into the cloud database file,
 * then reads them back through the local document store, which has to pass over them and keep
 * working. Field, Maps and Large build such bytes by hand, Deep builds nested JSON for the store's
 * own write paths, and Plant puts bytes into the file with plain SQLite. The tests work on the
 * shared store and its one database file. Calls that take a callback are answered while Step runs,
 * so their results are looked at after it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/RecordLimits.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using Bytes = std::vector<uint8_t>;

// A CBOR map {"x": <open * n> leaf <close * n>}: a document whose one field is nested n deep.
Bytes Field(uint8_t open, size_t n, const Bytes& leaf, uint8_t close = 0) {
    // 0xA1 opens a map of one pair and 0x61 a text of one byte, so these three bytes are the key
    // "x" still waiting for its value.
    Bytes b = {0xA1, 0x61, 'x'};
    b.insert(b.end(), n, open);
    b.insert(b.end(), leaf.begin(), leaf.end());
    // A close of 0 adds nothing: a one-element array (0x81) or a tag (0xC6) ends with its content.
    // The open-ended 0x9F and 0x7F need one 0xFF per level.
    if (close) b.insert(b.end(), n, close);
    return b;
}

Bytes Maps(size_t n) {
    Bytes b = {0xA1, 0x61, 'x'};
    // Each turn adds one map level under the key "k": Maps(2) is {"x": {"k": {"k": null}}}, with
    // 0xF6 as the null.
    for (size_t i = 0; i < n; ++i) b.insert(b.end(), {0xA1, 0x61, 'k'});
    b.push_back(0xF6);
    return b;
}

Bytes Large(size_t n) {
    // 0x5A announces a byte string whose length follows in four bytes, high byte first, so n has
    // to fit in 32 bits. The whole record is n + 8 bytes.
    Bytes b = {0xA1,
               0x61,
               'x',
               0x5A,
               static_cast<uint8_t>(n >> 24),
               static_cast<uint8_t>(n >> 16),
               static_cast<uint8_t>(n >> 8),
               static_cast<uint8_t>(n)};
    b.insert(b.end(), n, 'a');
    return b;
}

// A value nested depth deep (the outer object counts as one), built without recursion.
json Deep(size_t depth) {
    json root = json::object();
    json* at = &root;
    // Counting starts at 1 because root is a level already: Deep(3) is {"d": {"d": {}}}, and
    // Deep(0) is the same empty object as Deep(1).
    for (size_t i = 1; i < depth; ++i) {
        (*at)["d"] = json::object();
        at = &(*at)["d"];
    }
    return root;
}

class HostileRecordsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This is the one readable User document at the start of a test; the listing of planted
        // records expects to find it and nothing else.
        ASSERT_TRUE(store().Write("User", "ann", {{"firebaseUserId", "ann"}, {"level", 3}}));
        sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    }
    sdk::LocalDocumentStore& store() { return sdk::LocalDocumentStore::Shared(); }
    std::filesystem::path DatabaseFile() {
        return engine::Files::InData(sdk::CloudDatabase::kFileName);
    }
    // Stores bytes as a record, past every check of the stand-in, as a damaged disk or another
    // device's write would leave them.
    void Plant(const std::string& space, const std::string& group, const std::string& key,
               const Bytes& bytes) {
        sqlite3* db = nullptr;
        // A failed ASSERT here leaves Plant but not the test that called it, so the caller goes on
        // to its own checks.
        ASSERT_EQ(sqlite3_open(DatabaseFile().string().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT OR REPLACE INTO records (space, grp, key, value) "
                                     "VALUES (?1, ?2, ?3, ?4)",
                                     -1, &s, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(s, 1, space.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, group.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(s, 4, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    // Counts lines, not hits: a line that holds the fragment twice adds one.
    int Count(const std::string& fragment) {
        int n = 0;
        for (const auto& line : LogLines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(HostileRecordsTest, AStoredRecordOutsideTheLimitsIsPassedOverAndLoggedOnce) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The short cases by their bytes: 0x9B with eight 0xFF claims 2^64 - 1 array elements, 0xA2
    // promises two pairs and brings one, and 0xA0 is a complete empty map with a byte left over.
    // For "one level past the limit" the outer map counts too, so kMaxDepth arrays make kMaxDepth
    // + 1 levels.
    const Case cases[] = {
        {"arrays 200,000 deep", Field(0x81, 200000, {0xF6})},
        {"open-ended arrays 200,000 deep", Field(0x9F, 200000, {0xF6}, 0xFF)},
        {"maps 100,000 deep", Maps(100000)},
        {"tags 200,000 deep", Field(0xC6, 200000, {0x00})},
        {"text chunks 200,000 deep", Field(0x7F, 200000, {0x60}, 0xFF)},
        {"a chunked text holding a number", {0xA1, 0x61, 'x', 0x7F, 0x01, 0xFF}},
        {"one level past the limit", Field(0x81, sdk::record::kMaxDepth, {0xF6})},
        {"a count past the end",
         {0xA1, 0x61, 'x', 0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"cut short", {0xA2, 0x61, 'x', 0xF6}},
        {"bytes after the value", {0xA0, 0x00}},
        {"a break outside any level", {0xA1, 0x61, 'x', 0xFF}},
        {"larger than the limit", Large(sdk::record::kMaxRecordBytes + 1)},
    };
    store().SetPersistence(true);  // a read is also kept on the device
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count at the end of the loop covers this record's reads
        // alone.
        ClearLog();
        const std::string id = "evil" + std::to_string(++n);
        Plant("doc", "User", id, c.bytes);
        EXPECT_FALSE(store().Read("User", id));
        sdk::DocumentResult got;
        store().Get("User", id, [&](sdk::DocumentResult r) { got = std::move(r); });
        Step(2);
        // An unreadable record is answered like a missing one: the call succeeds and brings no
        // document.
        EXPECT_TRUE(got.ok) << got.error;
        EXPECT_FALSE(got.document);
        sdk::QueryResult listed;
        store().Query("User", {}, [&](sdk::QueryResult r) { listed = std::move(r); });
        Step(2);
        ASSERT_TRUE(listed.ok) << listed.error;
        // Records planted by earlier cases are still in the file, so the listing has to step over
        // a growing number of them.
        ASSERT_EQ(listed.documents.size(), 1u);
        EXPECT_EQ(listed.documents[0].id, "ann");
        // Read, Get and Query all met the record, yet one line is expected. The blank after the id
        // keeps "evil1" from matching "evil10".
        EXPECT_EQ(Count("skipping the unreadable record doc User/" + id + " "), 1);
    }
    // At the limit itself the record reads, and so does a text in chunks.
    Plant("doc", "User", "deep", Field(0x81, sdk::record::kMaxDepth - 1, {0xF6}));
    // One map and kMaxDepth - 1 arrays make exactly kMaxDepth levels.
    EXPECT_TRUE(store().Read("User", "deep"));
    Plant("doc", "User", "chunks", {0xA1, 0x61, 'x', 0x7F, 0x62, 'a', 'b', 0x61, 'c', 0xFF});
    // The chunks 0x62 "ab" and 0x61 "c" are joined into one text.
    EXPECT_EQ(store().Read("User", "chunks"), (json{{"x", "abc"}}));
}

TEST_F(HostileRecordsTest, AWriteOutsideTheLimitsIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        json fields;
        const char* refusal;
    };
    // The blob's text alone takes up the whole size limit, so its key and length bytes push the
    // record over it.
    const Case cases[] = {
        {"200,000 deep", Deep(200000), "nested too deeply"},
        {"one level past the limit", Deep(sdk::record::kMaxDepth + 1), "nested too deeply"},
        {"larger than a record",
         {{"blob", std::string(sdk::record::kMaxRecordBytes, 'a')}},
         "larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty until the callback runs, which tells a refusal from an answer that did not
        // come.
        std::optional<std::string> error;
        store().Merge("User", "ann", c.fields, [&](bool ok, std::string e) {
            EXPECT_FALSE(ok);
            error = e;
        });
        Step(2);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(c.refusal), std::string::npos) << *error;
        // A refused merge leaves the stored document as it was, with no part of the new fields in
        // it.
        EXPECT_EQ(store().Read("User", "ann"), (json{{"firebaseUserId", "ann"}, {"level", 3}}));
        // The server's own writes keep to the same limits.
        EXPECT_FALSE(store().Write("Notes", "n", c.fields));
        EXPECT_FALSE(store().Read("Notes", "n"));
    }
    // The same collection and id take a document exactly at the limit, so the refusals above were
    // about the content.
    EXPECT_TRUE(store().Write("Notes", "n", Deep(sdk::record::kMaxDepth)));
    EXPECT_TRUE(store().Read("Notes", "n"));
}

TEST_F(HostileRecordsTest, ACollectionWithoutARuleIsClosedToEveryCaller) {
    // Write acts as the server and is not held to the access rules, so there is a real record to
    // be denied.
    ASSERT_TRUE(store().Write("Secrets", "s", {{"key", "k"}}));
    for (const char* caller : {"ann", ""}) {
        SCOPED_TRACE(caller);
        sdk::LocalCloudAuth::Shared().SetSignedInUser(caller);
        sdk::DocumentResult got;
        store().Get("Secrets", "s", [&](sdk::DocumentResult r) { got = std::move(r); });
        sdk::QueryResult listed;
        store().Query("Secrets", {}, [&](sdk::QueryResult r) { listed = std::move(r); });
        // Starts as true so that a missing answer fails the check below.
        bool wrote = true;
        store().Merge("Secrets", "s", {{"key", "mine"}}, [&](bool ok, std::string) { wrote = ok; });
        Step(2);
        EXPECT_FALSE(got.ok);
        EXPECT_FALSE(listed.ok);
        EXPECT_FALSE(wrote);
        EXPECT_NE(got.error.find("permission-denied"), std::string::npos) << got.error;
    }
    EXPECT_EQ((*store().Read("Secrets", "s"))["key"], "k");
}

TEST_F(HostileRecordsTest, ADamagedDatabaseFileIsKeptAsideAndANewOneStarts) {
    struct Case {
        const char* name;
        size_t keep;  // bytes of the real file kept at its start
    };
    // SQLite's file header is 100 bytes long. Keeping 0 destroys it, so the file is no database
    // any more; keeping 100 leaves a valid header in front of ruined pages.
    const Case cases[] = {{"not a database at all", 0},
                          {"pages overwritten after the header", 100}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        ASSERT_TRUE(store().Write("User", "bob", {{"firebaseUserId", "bob"}}));
        // Closed before the file is overwritten, so that the next store call has to open the
        // damaged file afresh.
        sdk::CloudDatabase::Shared().Close();
        {
            // Opening for both reading and writing keeps the existing content; writing alone would
            // cut the file to nothing. The block's end closes the stream and flushes the junk.
            std::fstream f(DatabaseFile(), std::ios::in | std::ios::out | std::ios::binary);
            ASSERT_TRUE(f);
            f.seekp(static_cast<std::streamoff>(c.keep));
            const std::string junk(8192, '\xA5');
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        ClearLog();
        // The cloud works again at once, on a new file; the damaged one is kept as it was.
        EXPECT_FALSE(store().Read("User", "bob"));
        EXPECT_TRUE(store().Write("User", "bob", {{"firebaseUserId", "bob"}}));
        EXPECT_TRUE(store().Read("User", "bob"));
        // The number goes up with each damaged file, so the second case does not replace the file
        // kept by the first.
        const auto aside = DatabaseFile().string() + ".corrupt-" + std::to_string(n);
        EXPECT_TRUE(std::filesystem::exists(aside)) << aside;
        EXPECT_EQ(Count("is damaged"), 1);
        EXPECT_EQ(Count("kept as " + aside), 1);
        // The record must come from the new file on disk, not just from memory.
        Restart();
        EXPECT_TRUE(store().Read("User", "bob"));
    }
}

}  // namespace
