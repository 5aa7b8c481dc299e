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
    const char* name_;
    std::optional<std::string> saved_;
};

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessera-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Files::SetDataFolder(root_ / "data");
    }
    void TearDown() override {
        Files::Reset();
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
    EnvGuard dataDir("TESSERA_DATA_DIR"), home("HOME");
    setenv("TESSERA_DATA_DIR", (root_ / "env").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
    EXPECT_EQ(Files::DataFolder(), root_ / "data") << "explicit first";
    Files::Reset();
    EXPECT_EQ(Files::DataFolder(), root_ / "env") << "then the environment variable";
    unsetenv("TESSERA_DATA_DIR");
    EXPECT_EQ(Files::DataFolder(), root_ / "home" / ".local" / "share" / "tessera");
    EXPECT_TRUE(fs::is_directory(root_ / "home" / ".local" / "share" / "tessera"));
    setenv("TESSERA_DATA_DIR", "", 1);
    EXPECT_EQ(Files::DataFolder(), root_ / "home" / ".local" / "share" / "tessera")
        << "an empty variable counts as unset";
}

struct ArgsCase {
    std::vector<const char*> args;
    bool found;
    const char* folder;  // under root_, when found
};

class FilesFromArgs : public FilesTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(FilesFromArgs, ReadsTheDataDirFlag) {
    const auto& c = GetParam();
    std::vector<std::string> storage;
    std::vector<const char*> argv{"tessera"};
    for (const char* a : c.args) {
        std::string s = a;
        if (s.rfind('@', 0) == 0) s = (root_ / s.substr(1)).string();
        if (s.rfind("--data-dir=@", 0) == 0) s = "--data-dir=" + (root_ / s.substr(12)).string();
        storage.push_back(s);
    }
    for (auto& s : storage) argv.push_back(s.c_str());
    EXPECT_EQ(Files::FromArgs(static_cast<int>(argv.size()), argv.data()), c.found);
    EXPECT_EQ(Files::DataFolder(), c.found ? root_ / c.folder : root_ / "data");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilesFromArgs,
    ::testing::Values(ArgsCase{{"--data-dir", "@flag"}, true, "flag"},
                      ArgsCase{{"--headless", "--data-dir", "@x/y", "--other"}, true, "x/y"},
                      ArgsCase{{"--data-dir=@eq"}, true, "eq"}, ArgsCase{{"--data-dir"}, false, ""},
                      ArgsCase{{}, false, ""}, ArgsCase{{"--data-directory", "@no"}, false, ""}));

TEST_F(FilesTest, WriteAndReadText) {
    EXPECT_FALSE(Files::Exists("save.json"));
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
    EXPECT_TRUE(Files::ListFiles(".").empty()) << "the temporary file is removed";
    EXPECT_FALSE(Files::ReadText("target")) << "a folder is not a text";
}

TEST_F(FilesTest, MoveDeleteAndList) {
    ASSERT_TRUE(Files::WriteTextAtomic("b.txt", "b"));
    ASSERT_TRUE(Files::WriteTextAtomic("a.txt", "a"));
    ASSERT_TRUE(Files::WriteTextAtomic("c.txt", "c"));
    ASSERT_TRUE(Files::CreateDirectories("sub/deeper"));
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
