/*
 * Checks the static file helpers of engine::Files against a real folder on disk. The fixture makes
 * a fresh temporary root for each test and points the data folder at a "data" subfolder that does
 * not exist yet, so creation on first use can be observed. Relative paths land inside that folder
 * and absolute ones bypass it. The chosen folder is state shared through Files, so it is reset
 * after each test, and the test that edits environment variables holds guards which put them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Files.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

// Restores an environment variable when it goes out of scope.
class EnvGuard {
public:
    // The value is copied into a string because the pointer from getenv may not survive a later
    // setenv. An unset variable leaves saved_ empty, which is distinct from one set to "".
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~EnvGuard() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> saved_;
};

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "tessera-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Files::SetDataFolder(root_ / "data");
    }
    void TearDown() override {
        // Files keeps its folder between tests, so it is reset before the folder it points to is
        // removed.
        Files::Reset();
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static std::vector<std::string> Names(const std::vector<fs::path>& paths) {
        std::vector<std::string> names;
        for (auto& p : paths) names.push_back(p.filename().string());
        return names;
    }
    fs::path root_;
};

TEST_F(FilesTest, DataFolderIsCreatedOnFirstUse) {
    EXPECT_FALSE(fs::exists(root_ / "data"));
    EXPECT_EQ(Files::DataFolder(), root_ / "data");
    EXPECT_TRUE(fs::is_directory(root_ / "data"));
    EXPECT_EQ(Files::InData("a/b.json"), root_ / "data" / "a" / "b.json");
    EXPECT_EQ(Files::InData("/etc/x"), fs::path("/etc/x"));
}

TEST_F(FilesTest, DataFolderResolutionOrder) {
    // The guards come before the first setenv so that they save the real values; they restore them
    // when the test body ends, also when it ends early.
    EnvGuard dataDir("TESSERA_DATA_DIR"), home("HOME"), xdg("XDG_DATA_HOME");
    setenv("TESSERA_DATA_DIR", (root_ / "env").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
    EXPECT_EQ(Files::DataFolder(), root_ / "data") << "explicit first";
    // Reset drops the explicit folder. No further Reset is needed below: each DataFolder call has
    // to notice the environment as it is at that moment.
    Files::Reset();
    EXPECT_EQ(Files::DataFolder(), root_ / "env") << "then the environment variable";
    unsetenv("TESSERA_DATA_DIR");
    EXPECT_EQ(Files::DataFolder(), root_ / "xdg" / "tessera") << "then the XDG data home";
    setenv("XDG_DATA_HOME", "relative/share", 1);
    EXPECT_EQ(Files::DataFolder(), root_ / "home" / ".local" / "share" / "tessera")
        << "a relative XDG data home is ignored";
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DataFolder(), root_ / "home" / ".local" / "share" / "tessera");
    EXPECT_TRUE(fs::is_directory(root_ / "home" / ".local" / "share" / "tessera"));
    setenv("TESSERA_DATA_DIR", "", 1);
    EXPECT_EQ(Files::DataFolder(), root_ / "home" / ".local" / "share" / "tessera")
        << "an empty variable counts as unset";
}

TEST_F(FilesTest, WriteAndReadText) {
    EXPECT_FALSE(Files::Exists("save.json"));
    // A missing file gives no value at all, while the empty file written further down gives an
    // empty text; callers can tell the two apart.
    EXPECT_FALSE(Files::ReadText("save.json"));
    ASSERT_TRUE(Files::WriteTextAtomic("save.json", "{\"a\":1}"));
    EXPECT_TRUE(Files::Exists("save.json"));
    EXPECT_EQ(Files::ReadText("save.json"), "{\"a\":1}");
    ASSERT_TRUE(Files::WriteTextAtomic("save.json", "second"));
    EXPECT_EQ(Files::ReadText(Files::DataFolder() / "save.json"), "second");
    ASSERT_TRUE(Files::WriteTextAtomic("save.json", ""));
    EXPECT_EQ(Files::ReadText("save.json"), "");
    EXPECT_EQ(Names(Files::ListFiles(".")), std::vector<std::string>{"save.json"})
        << "no temporary file is left behind";
}

TEST_F(FilesTest, WriteCreatesFoldersAndKeepsBytes) {
    // Zeros, 10 and 13 are the bytes that string handling or newline translation would cut short
    // or change.
    std::vector<uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
    ASSERT_TRUE(Files::WriteBytesAtomic("events/mission/pass.bin", bytes));
    EXPECT_EQ(Files::ReadBytes("events/mission/pass.bin"), bytes);
    EXPECT_FALSE(Files::ReadBytes("events/none.bin"));
}

TEST_F(FilesTest, FailedWriteLeavesNothingBehind) {
    ASSERT_TRUE(Files::CreateDirectories("target"));
    ASSERT_TRUE(Files::WriteTextAtomic("target/inner.txt", "keep"));
    // Renaming a file over a folder fails; the folder and its contents stay as they were.
    EXPECT_FALSE(Files::WriteTextAtomic("target", "text"));
    EXPECT_TRUE(fs::is_directory(Files::InData("target")));
    EXPECT_EQ(Files::ReadText("target/inner.txt"), "keep");
    // The folder "target" is still there, so an empty list also shows that ListFiles leaves
    // folders out.
    EXPECT_TRUE(Files::ListFiles(".").empty()) << "the temporary file is removed";
    EXPECT_FALSE(Files::ReadText("target")) << "a folder is not a text";
}

TEST_F(FilesTest, MoveDeleteAndList) {
    ASSERT_TRUE(Files::WriteTextAtomic("b.txt", "b"));
    ASSERT_TRUE(Files::WriteTextAtomic("a.txt", "a"));
    ASSERT_TRUE(Files::WriteTextAtomic("c.txt", "c"));
    ASSERT_TRUE(Files::CreateDirectories("sub/deeper"));
    // The files were written in the order b, a, c, so this result shows sorting by name and not
    // creation order.
    EXPECT_EQ(Names(Files::ListFiles(".")), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));

    EXPECT_TRUE(Files::Move("a.txt", "sub/a.txt"));
    EXPECT_FALSE(Files::Exists("a.txt"));
    EXPECT_EQ(Files::ReadText("sub/a.txt"), "a");
    EXPECT_TRUE(Files::Move("b.txt", "c.txt")) << "replaces the target";
    EXPECT_EQ(Files::ReadText("c.txt"), "b");
    EXPECT_FALSE(Files::Move("missing.txt", "x.txt"));

    EXPECT_TRUE(Files::Delete("c.txt"));
    EXPECT_FALSE(Files::Exists("c.txt"));
    EXPECT_TRUE(Files::Delete("c.txt")) << "nothing there is fine";
    // Deletion is recursive: "sub" still holds a.txt and the folder "deeper".
    EXPECT_TRUE(Files::Delete("sub"));
    EXPECT_FALSE(Files::Exists("sub"));
    EXPECT_FALSE(Files::Delete("")) << "never the data folder itself";
    EXPECT_TRUE(fs::is_directory(Files::DataFolder()));
    EXPECT_TRUE(Files::ListFiles("missing").empty());
}

TEST_F(FilesTest, AbsolutePathsAreUsedAsGiven) {
    fs::path outside = root_ / "outside.txt";
    ASSERT_TRUE(Files::WriteTextAtomic(outside, "x"));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(Files::ReadText(outside), "x");
}

}  // namespace
