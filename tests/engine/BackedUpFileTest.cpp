#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BackedUpFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/DataFolderFixture.h"

namespace fs = std::filesystem;
using engine::BackedUpFile;
using engine::Files;

namespace {

// A text is usable when it starts with "ok".
bool Usable(const std::string& text, std::string& error) {
    if (text.rfind("ok", 0) == 0) return true;
    error = "no ok";
    return false;
}

class BackedUpFileTest : public testing_support::DataFolderFixture {
protected:
    fs::path Path(const std::string& suffix = "") const { return root_ / ("store.json" + suffix); }
    void Put(const std::string& suffix, const std::string& text) {
        std::ofstream(Path(suffix), std::ios::binary) << text;
    }
    std::string Read(const std::string& suffix) {
        return Files::ReadText(Path(suffix)).value_or("<none>");
    }
};

TEST_F(BackedUpFileTest, SavesKeepThePreviousFileAsTheBackup) {
    BackedUpFile file("store.json", "Test");
    EXPECT_EQ(file.Load(Usable), std::nullopt);  // nothing there yet
    ASSERT_TRUE(file.Save("ok 1"));
    EXPECT_FALSE(Files::Exists(Path(".bak")));
    ASSERT_TRUE(file.Save("ok 2"));
    EXPECT_EQ(Read(""), "ok 2");
    EXPECT_EQ(Read(".bak"), "ok 1");
    EXPECT_EQ(file.Load(Usable), "ok 2");
    EXPECT_FALSE(file.FromBackup());
    EXPECT_TRUE(errors_.empty());
}

// What a load answers and keeps for each state the disk can be found in.
TEST_F(BackedUpFileTest, DamagedLostAndHalfSavedFiles) {
    struct Case {
        const char* what;
        std::optional<std::string> main, backup, pending;
        std::optional<std::string> loaded;
        bool fromBackup;
        std::vector<std::string> corrupt;  // .corrupt-1, -2, ... afterwards
    } cases[] = {
        {"damaged main, good backup", "damaged", "ok old", {}, "ok old", true, {"damaged"}},
        {"damaged main and backup",
         "damaged",
         "bad too",
         {},
         std::nullopt,
         false,
         {"damaged", "bad too"}},
        {"lost main, good backup", {}, "ok old", {}, "ok old", true, {}},
        {"a save that died before its rename", "ok old", {}, "ok new", "ok new", false, {}},
        {"a save that died between its renames", {}, "ok old", "ok new", "ok new", false, {}},
        {"a damaged half-saved file", "ok old", {}, "damaged new", "ok old", true, {"damaged new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& f : Files::ListFiles(root_)) Files::Delete(f);
        errors_.clear();
        if (c.main) Put("", *c.main);
        if (c.backup) Put(".bak", *c.backup);
        if (c.pending) Put(".new", *c.pending);
        BackedUpFile file("store.json", "Test");
        EXPECT_EQ(file.Load(Usable), c.loaded);
        EXPECT_EQ(file.FromBackup(), c.fromBackup);
        EXPECT_FALSE(file.Unreadable());
        for (size_t i = 0; i < c.corrupt.size(); ++i)
            EXPECT_EQ(Read(".corrupt-" + std::to_string(i + 1)), c.corrupt[i]);
        EXPECT_FALSE(Files::Exists(Path(".corrupt-" + std::to_string(c.corrupt.size() + 1))));
        const bool troubled = !c.corrupt.empty() || (!c.main && !c.pending);
        EXPECT_EQ(errors_.size(), troubled ? 1u : 0u);
        if (!errors_.empty()) {
            EXPECT_NE(errors_[0].find("Test - "), std::string::npos) << errors_[0];
        }
        // The next save is whole again, and the load after it is clean.
        ASSERT_TRUE(file.Save("ok next"));
        EXPECT_EQ(BackedUpFile("store.json", "Test").Load(Usable), "ok next");
    }
}

TEST_F(BackedUpFileTest, ASecondDamageNeverOverwritesTheFirstKeptCopy) {
    BackedUpFile file("store.json", "Test");
    for (const char* damage : {"first damage", "second damage"}) {
        ASSERT_TRUE(file.Save("ok"));
        ASSERT_TRUE(file.Save("ok"));
        Put("", damage);
        EXPECT_EQ(file.Load(Usable), "ok");
    }
    EXPECT_EQ(Read(".corrupt-1"), "first damage");
    EXPECT_EQ(Read(".corrupt-2"), "second damage");
}

TEST_F(BackedUpFileTest, AFileThatCannotBeReadIsNeverSavedOver) {
    Put("", "ok but unreadable now");
    Put(".bak", "ok old");
    for (int attempt = 0; attempt < 3; ++attempt)
        Files::InjectFault(engine::FileStep::Read, attempt);
    BackedUpFile file("store.json", "Test");
    EXPECT_EQ(file.Load(Usable), std::nullopt);
    EXPECT_TRUE(file.Unreadable());
    EXPECT_FALSE(file.Save("ok replacing"));
    EXPECT_EQ(Read(""), "ok but unreadable now");
    EXPECT_EQ(Read(".bak"), "ok old");

    // A folder where the file should be: the backup is read, nothing is moved.
    Files::ClearFaults();
    fs::remove(Path(""));
    fs::create_directory(Path(""));
    BackedUpFile folder("store.json", "Test");
    EXPECT_EQ(folder.Load(Usable), "ok old");
    EXPECT_TRUE(folder.Unreadable());
    EXPECT_FALSE(folder.Save("ok replacing"));
    EXPECT_TRUE(fs::is_directory(Path("")));
}

TEST_F(BackedUpFileTest, AFailedSaveLeavesTheMainFileAndItsBackup) {
    BackedUpFile file("store.json", "Test");
    ASSERT_TRUE(file.Save("ok 1"));
    ASSERT_TRUE(file.Save("ok 2"));
    for (int occurrence : {0, 1, 2}) {
        SCOPED_TRACE(occurrence);
        Files::ClearFaults();
        Files::InjectFault(engine::FileStep::Rename, occurrence);
        EXPECT_FALSE(file.Save("ok 3"));
        Files::ClearFaults();
        EXPECT_EQ(BackedUpFile("store.json", "Test").Load(Usable), "ok 2");
        EXPECT_FALSE(Files::Exists(Path(".new")));
    }
}

}  // namespace
