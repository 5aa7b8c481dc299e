/*
 * Tests a typed key-value store kept in one JSON file: defaults, saving, and recovery from damaged
 * or blocked files. The constructor does the loading, so a test puts any raw bytes, backup or
 * folder in place before it creates the store. Writes stay in memory until Save, and opening a
 * second store on the same path stands in for a restart. The tests share the fixture's root_
 * folder, where relative names resolve, and errors_, which collects the logged errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "support/DataFolderFixture.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::SettingsStore;

namespace {

class SettingsStoreTest : public testing_support::DataFolderFixture {
protected:
    fs::path File() const { return root_ / "settings.json"; }
    // Binary mode writes the bytes unchanged, zero bytes included. The temporary stream closes at
    // the end of the statement, so the content is in the file before a store opens it.
    void WriteRaw(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string ReadRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& p : Files::ListFiles(root_)) n.push_back(p.filename().string());
        return n;
    }
};

TEST_F(SettingsStoreTest, EveryReadNamesItsDefault) {
    SettingsStore s("settings.json");
    EXPECT_EQ(s.File(), File());
    EXPECT_EQ(s.GetInt("Level", 1), 1);
    EXPECT_EQ(s.GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(s.GetString("InstallDate", "none"), "none");
    EXPECT_FALSE(s.HasKey("Level"));
    EXPECT_TRUE(errors_.empty());
}

// One row tells which setter runs and what each getter must then return. Two of the three results
// are the fallbacks the test passes: -1, -1.0f or "default".
struct TypeCase {
    const char* written;  // "int", "float" or "string"
    int asInt;
    float asFloat;
    const char* asString;
};

class SettingsStoreTypes : public SettingsStoreTest,
                           public ::testing::WithParamInterface<TypeCase> {};

// A key holds one type; reading it as another gives the default, as the engine's store does.
TEST_P(SettingsStoreTypes, TypesAreKeptPerKey) {
    const auto c = GetParam();
    SettingsStore s("settings.json");
    std::string t = c.written;
    if (t == "int") s.SetInt("k", 7);
    if (t == "float") s.SetFloat("k", 2.5f);
    if (t == "string") s.SetString("k", "7");
    // The first pass reads the values just set, the second those loaded from the file, so the type
    // has to survive saving as well as the value.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(s.HasKey("k"));
        EXPECT_EQ(s.GetInt("k", -1), c.asInt);
        EXPECT_EQ(s.GetFloat("k", -1.0f), c.asFloat);
        EXPECT_EQ(s.GetString("k", "default"), c.asString);
        ASSERT_TRUE(s.Save());
        s = SettingsStore("settings.json");  // and the same after a restart
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreTypes,
                         ::testing::Values(TypeCase{"int", 7, -1.0f, "default"},
                                           TypeCase{"float", -1, 2.5f, "default"},
                                           TypeCase{"string", -1, -1.0f, "7"}));

TEST_F(SettingsStoreTest, WritingAnotherTypeReplacesTheKey) {
    SettingsStore s("settings.json");
    s.SetInt("k", 1);
    s.SetString("k", "one");
    // Setting the string removed the int entry, so this read falls back to 0 and the count stays
    // at one.
    EXPECT_EQ(s.GetInt("k", 0), 0);
    EXPECT_EQ(s.GetString("k", ""), "one");
    EXPECT_EQ(s.Count(), 1u);
}

TEST_F(SettingsStoreTest, SurvivesARestart) {
    const float tricky = 0.1f + 0.2f;
    {
        SettingsStore s("settings.json");
        s.SetInt("Level", 42);
        s.SetInt("Min", std::numeric_limits<int>::min());
        s.SetFloat("Revenue", tricky);
        // 1e-40f lies below the smallest normal float, about 1.18e-38, so subnormal values must
        // survive the text form too.
        s.SetFloat("Tiny", 1e-40f);
        // JSON has no number for infinity, so the store cannot rely on a plain JSON number here.
        s.SetFloat("Inf", -std::numeric_limits<float>::infinity());
        s.SetString("getHeartDate", "-8586237772854775808");
        s.SetString("Name", "Zoë \"the\" tiler\n\\ tab\t");
        s.SetString("Empty", "");
        s.SetString("key with spaces/and:symbols", "v");
        EXPECT_TRUE(s.HasUnsavedChanges());
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.HasUnsavedChanges());
    }
    SettingsStore s("settings.json");
    EXPECT_EQ(s.GetInt("Level", 0), 42);
    EXPECT_EQ(s.GetInt("Min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetFloat("Revenue", 0), tricky) << "floats come back bit for bit";
    EXPECT_EQ(s.GetFloat("Tiny", 0), 1e-40f);
    EXPECT_EQ(s.GetFloat("Inf", 0), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.GetString("getHeartDate", ""), "-8586237772854775808");
    EXPECT_EQ(s.GetString("Name", ""), "Zoë \"the\" tiler\n\\ tab\t");
    EXPECT_TRUE(s.HasKey("Empty"));
    EXPECT_EQ(s.GetString("Empty", "x"), "");
    EXPECT_EQ(s.GetString("key with spaces/and:symbols", ""), "v");
    EXPECT_EQ(s.Count(), 9u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, TheFileIsReadableJson) {
    SettingsStore s("settings.json");
    s.SetString("b", "x");
    s.SetInt("a", 1);
    s.SetFloat("c", 1.5f);
    ASSERT_TRUE(s.Save());
    // The text is compared exactly: the sections come as int, float, string although the calls ran
    // string, int, float, and there are no spaces.
    EXPECT_EQ(ReadRaw(File()), R"({"int":{"a":1},"float":{"c":1.5},"string":{"b":"x"}})");
}

TEST_F(SettingsStoreTest, UnsavedWritesAreLostOnACrash) {
    {
        SettingsStore s("settings.json");
        s.SetInt("Saved", 1);
        ASSERT_TRUE(s.Save());
        s.SetInt("Unsaved", 2);
        s.SetInt("Saved", 3);
        // The process dies here: no Save.
    }
    // Leaving the block destroyed the first store, and its destructor must not save; otherwise
    // Saved would read 3 and Unsaved would exist.
    SettingsStore s("settings.json");
    EXPECT_EQ(s.GetInt("Saved", 0), 1);
    EXPECT_FALSE(s.HasKey("Unsaved"));
}

TEST_F(SettingsStoreTest, ATornTemporaryFileIsIgnored) {
    {
        SettingsStore s("settings.json");
        s.SetInt("Coins", 500);
        ASSERT_TRUE(s.Save());
    }
    // A write that died between creating its temporary file and the rename.
    WriteRaw(root_ / "settings.json.tmp-4242-0", R"({"int":{"Coins":9)");
    // Opening the store both loads settings.json and removes the leftover, whose 9 must not
    // displace the saved 500.
    SettingsStore s("settings.json");
    EXPECT_EQ(s.GetInt("Coins", 0), 500);
    EXPECT_EQ(Names(), std::vector<std::string>{"settings.json"}) << "the torn write is cleared";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, ATruncatedFileIsKeptAsideAndDefaultsServed) {
    {
        SettingsStore s("settings.json");
        s.SetInt("Coins", 500);
        s.SetString("Name", "abc");
        ASSERT_TRUE(s.Save());
    }
    std::string full = ReadRaw(File());
    // The outermost brace closes at the very end of the text, so the first half can never parse as
    // complete JSON.
    std::string torn = full.substr(0, full.size() / 2);
    WriteRaw(File(), torn);

    SettingsStore s("settings.json");
    EXPECT_EQ(s.GetInt("Coins", 0), 0);
    EXPECT_EQ(s.Count(), 0u);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("corrupt-1"), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-1"), torn);
    // A file that cannot be parsed is moved, not copied, so the main path stays empty until the
    // next save.
    EXPECT_FALSE(fs::exists(File()));

    s.SetInt("Coins", 10);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-1"), torn) << "never overwritten";
    EXPECT_EQ(SettingsStore("settings.json").GetInt("Coins", 0), 10);

    // A second bad file goes beside the first.
    WriteRaw(File(), "{");
    // The number 1 is taken, so this file gets 2 and the earlier evidence stays as it was.
    SettingsStore again("settings.json");
    EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-1"), torn);
    EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-2"), "{");
}

// The parameter is the entire content of the settings file, byte for byte.
class SettingsStoreBadFile : public SettingsStoreTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(SettingsStoreBadFile, IsKeptAsideAndTheStoreStartsEmpty) {
    WriteRaw(File(), GetParam());
    SettingsStore s("settings.json");
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-1"), GetParam());
    EXPECT_EQ(errors_.size(), 1u);
}

// The rows cover text that is not JSON, valid JSON that is not an object, sections of the wrong
// shape, and a cut-off file. In the last one the int section is complete, yet nothing of it is
// salvaged: the count must still be 0. The explicit length 3 keeps the zero bytes, which a plain C
// string would end at.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreBadFile,
                         ::testing::Values(std::string(), std::string("\0\0\0", 3), "not json",
                                           "[1,2]", "42", R"({"int":[1]})", R"({"string":"x"})",
                                           R"({"int":{"a":1},"float":{"b":)"));

TEST_F(SettingsStoreTest, EntriesOfTheWrongTypeAreSkippedAndTheFileCopied) {
    // Three entries load: ok, s, and f, whose whole number 2 is accepted as 2.0f. The rest are
    // skipped: 1.5 is not whole, 3000000000 is above the 32-bit int maximum of 2147483647, txt, g
    // and n hold the wrong JSON type, and future is not one of the store's sections.
    const std::string text =
        R"({"int":{"ok":1,"frac":1.5,"big":3000000000,"txt":"1"},"float":{"f":2,"g":"x"},)"
        R"("string":{"s":"v","n":5},"future":{"x":1}})";
    WriteRaw(File(), text);
    SettingsStore s("settings.json");
    EXPECT_EQ(s.GetInt("ok", 0), 1);
    EXPECT_EQ(s.GetFloat("f", 0), 2.0f);
    EXPECT_EQ(s.GetString("s", ""), "v");
    EXPECT_EQ(s.Count(), 3u);
    EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-1"), text) << "the original is kept";
    EXPECT_EQ(ReadRaw(File()), text) << "and the main file is untouched until the next save";
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    SettingsStore s("settings.json");
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetString("c", "3");
    s.DeleteKey("a");
    // Deleting a key that does not exist must leave the other entries alone.
    s.DeleteKey("missing");
    EXPECT_FALSE(s.HasKey("a"));
    ASSERT_TRUE(s.Save());
    // A fresh store reads the file, so this shows the deletion was saved and not just made in
    // memory.
    EXPECT_FALSE(SettingsStore("settings.json").HasKey("a"));
    EXPECT_TRUE(SettingsStore("settings.json").HasKey("b"));
    s.DeleteAll();
    EXPECT_EQ(s.Count(), 0u);
    // Emptying the store counts as a change; until it is saved, the file still holds b and c.
    EXPECT_TRUE(s.HasUnsavedChanges());
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(SettingsStore("settings.json").Count(), 0u);
}

TEST_F(SettingsStoreTest, SaveWithoutChangesKeepsTheFile) {
    SettingsStore s("settings.json");
    // Having no unsaved changes does not mean Save writes nothing: it also writes when the file is
    // missing, both here and after the removal below.
    EXPECT_FALSE(s.HasUnsavedChanges());
    ASSERT_TRUE(s.Save()) << "a fresh store writes its (empty) file";
    EXPECT_TRUE(fs::exists(File()));
    auto stamp = fs::last_write_time(File());
    ASSERT_TRUE(s.Save());
    // An equal time stamp shows that the second save left the existing file alone.
    EXPECT_EQ(fs::last_write_time(File()), stamp);
    fs::remove(File());
    ASSERT_TRUE(s.Save()) << "a missing file is written again";
    EXPECT_TRUE(fs::exists(File()));
}

// Writing back what a key holds leaves nothing to save; any other value or type does.
TEST_F(SettingsStoreTest, OnlyAChangedValueIsLeftToSave) {
    // Each write runs on a store just loaded from the same saved base; changed tells whether that
    // must leave something to save.
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> write;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"the same int", [](SettingsStore& s) { s.SetInt("i", 7); }, false},
        {"the same float", [](SettingsStore& s) { s.SetFloat("f", 0.25f); }, false},
        {"the same text", [](SettingsStore& s) { s.SetString("t", "x"); }, false},
        {"all three again",
         [](SettingsStore& s) {
             s.SetInt("i", 7);
             s.SetFloat("f", 0.25f);
             s.SetString("t", "x");
         },
         false},
        {"another int", [](SettingsStore& s) { s.SetInt("i", 8); }, true},
        {"another float", [](SettingsStore& s) { s.SetFloat("f", 0.5f); }, true},
        {"the float's negative zero", [](SettingsStore& s) { s.SetFloat("z", -0.0f); }, true},
        {"another text", [](SettingsStore& s) { s.SetString("t", "y"); }, true},
        {"the int's value as a float", [](SettingsStore& s) { s.SetFloat("i", 7); }, true},
        {"the int's value as text", [](SettingsStore& s) { s.SetString("i", "7"); }, true},
        {"a new key", [](SettingsStore& s) { s.SetInt("new", 0); }, true},
        {"changed and put back",
         [](SettingsStore& s) {
             // The first write marks the store as changed, and putting 7 back does not clear the
             // mark. The store does not compare itself with what was last saved.
             s.SetInt("i", 8);
             s.SetInt("i", 7);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a key from the previous case, such as "new", would be loaded into the base
        // of the next one.
        fs::remove(File());
        {
            SettingsStore s("settings.json");
            s.SetInt("i", 7);
            s.SetFloat("f", 0.25f);
            // This entry serves the negative-zero case: 0.0f == -0.0f is true, yet that write must
            // count as a change, so a plain == is not enough to compare floats.
            s.SetFloat("z", 0.0f);
            s.SetString("t", "x");
            ASSERT_TRUE(s.Save());
        }
        const std::string before = ReadRaw(File());
        const auto stamp = fs::last_write_time(File());
        SettingsStore s("settings.json");
        c.write(s);
        EXPECT_EQ(s.HasUnsavedChanges(), c.changed);
        ASSERT_TRUE(s.Save());
        // Both signs of a write are needed: "changed and put back" saves the same bytes again, so
        // only the time stamp can reveal it.
        EXPECT_EQ(ReadRaw(File()) != before || fs::last_write_time(File()) != stamp, c.changed);
        EXPECT_FALSE(s.HasUnsavedChanges());
    }
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheChangesPending) {
    // A folder where the file should be, which cannot be moved aside either.
    fs::create_directories(root_ / "blocked");
    // The fault has to be in place before the constructor runs, since that is where the move aside
    // is tried. It is cleared straight after, so the Save below fails because of the blocked path
    // and not the injected fault.
    Files::InjectFault(engine::FileStep::Rename);
    SettingsStore s(root_ / "blocked");
    Files::ClearFaults();
    EXPECT_EQ(errors_.size(), 2u) << "the failed move and the store's line";
    EXPECT_TRUE(fs::is_directory(root_ / "blocked"));
    errors_.clear();
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Save());
    // The value stays readable and marked as unsaved, so a failed save loses nothing in memory.
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_EQ(s.GetInt("a", 0), 1);
    EXPECT_FALSE(errors_.empty());
    EXPECT_TRUE(fs::is_directory(root_ / "blocked")) << "never saved over";
}

// Something other than a file in the main file's place (a folder, say, left by a tool or a
// restore) is moved aside whole; the store then loads what a damaged file would give (before,
// it started as a new player although the backup was good, and never saved again).
TEST_F(SettingsStoreTest, AFolderInTheFilesPlaceIsMovedAsideAndTheBackupLoads) {
    const struct {
        const char* name;
        const char* backup;   // nullptr: none
        const char* pending;  // a complete interrupted save, or nullptr
        int coins;            // what loads
    } cases[] = {
        {"a good backup", R"({"int":{"Coins":40}})", nullptr, 40},
        {"no backup", nullptr, nullptr, 0},
        {"an interrupted save", R"({"int":{"Coins":40}})", R"({"int":{"Coins":50}})", 50},
        {"a damaged backup", R"({"int":{"Coins":)", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case because aside names are numbered: a corrupt-1 left
        // from the case before would push this one to corrupt-2.
        for (const auto& f : fs::directory_iterator(root_)) fs::remove_all(f.path());
        errors_.clear();
        fs::create_directories(File());
        WriteRaw(File() / "inside.txt", "kept");
        if (c.backup) WriteRaw(root_ / "settings.json.bak", c.backup);
        // When both files exist, the interrupted save wins over the backup: 50 loads, not 40.
        if (c.pending) WriteRaw(root_ / "settings.json.new", c.pending);

        SettingsStore s("settings.json");
        EXPECT_EQ(s.GetInt("Coins", 0), c.coins);
        // Each row expects exactly one line, the one with the damaged backup included.
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("is not a file; moved to"), std::string::npos) << errors_[0];
        EXPECT_EQ(ReadRaw(root_ / "settings.json.corrupt-1" / "inside.txt"), "kept");

        // One more than the loaded value is a real change in each row, so the save must put a
        // regular file where the folder stood.
        s.SetInt("Coins", c.coins + 1);
        ASSERT_TRUE(s.Save());
        EXPECT_TRUE(fs::is_regular_file(File()));
        EXPECT_EQ(SettingsStore("settings.json").GetInt("Coins", 0), c.coins + 1);
    }
}

// A store of many keys saves and loads in time linear in them (before, each key was compared
// with all before it at both ends: a load and a save of 100,000 keys took 44 s).
TEST_F(SettingsStoreTest, ALargeStoreKeepsEveryKey) {
    constexpr int kKeys = 100'000;
    {
        SettingsStore s("settings.json");
        for (int i = 0; i < kKeys; ++i) s.SetInt("k" + std::to_string(i), i);
        s.SetFloat("f", 1.5f);
        s.SetString("s", "text");
        ASSERT_TRUE(s.Save());
    }
    SettingsStore s("settings.json");
    // The two extra entries are the float and the string.
    EXPECT_EQ(s.Count(), static_cast<size_t>(kKeys) + 2);
    // Each key holds its own index, from k0 to k99999. The fallback -1 is never stored, so a
    // missing key cannot pass as a match.
    for (int i : {0, 9, 4'321, kKeys - 1}) EXPECT_EQ(s.GetInt("k" + std::to_string(i), -1), i);
    EXPECT_EQ(s.GetFloat("f", 0), 1.5f);
    EXPECT_EQ(s.GetString("s", ""), "text");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, StoresInNestedFolders) {
    // Nothing in the test creates these folders, so saving has to.
    SettingsStore s("prefs/player/settings.json");
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(SettingsStore("prefs/player/settings.json").GetInt("a", 0), 1);
    // The relative name and the full path under root_ must lead to the same file.
    EXPECT_EQ(SettingsStore(root_ / "prefs/player/settings.json").GetInt("a", 0), 1);
}

}  // namespace
