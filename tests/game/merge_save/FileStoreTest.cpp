#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "game/merge/core/save/FileIO.h"
#include "support/EngineFixture.h"

using MergeGame::FileIO;

namespace {

class FileStoreTest : public testing_support::EngineFixture {};

TEST_F(FileStoreTest, WritesReplaceWholeFilesAndMakeTheirFolders) {
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "LocalSave"));
    ASSERT_TRUE(FileIO::WriteByte("LocalSave/UserData.bin", std::vector<uint8_t>(100, 7)));
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "LocalSave"));
    ASSERT_TRUE(FileIO::WriteByte("LocalSave/UserData.bin", std::vector<uint8_t>(10, 9)));
    EXPECT_EQ(FileIO::ReadByte("LocalSave/UserData.bin"), std::vector<uint8_t>(10, 9));
    EXPECT_EQ(FileIO::ReadByte("LocalSave/Missing.bin"), std::nullopt);

    EXPECT_EQ(FileIO::ReadText("LocalSave/Missing.json"), "");
    ASSERT_TRUE(FileIO::WriteText("LocalSave/A.json", "old"));
    ASSERT_TRUE(FileIO::WriteText("LocalSave/A.json", "new"));
    EXPECT_EQ(FileIO::ReadText("LocalSave/A.json"), "new");
    ASSERT_TRUE(FileIO::WriteText("LocalSave/A.json", "+more", true, true));
    EXPECT_EQ(FileIO::ReadText("LocalSave/A.json"), "new+more");
    ASSERT_TRUE(FileIO::WriteText("LocalSave/B.json", "\xEF\xBB\xBF{}"));
    EXPECT_EQ(FileIO::ReadText("LocalSave/B.json"), "{}");

    EXPECT_TRUE(FileIO::FileExists("LocalSave/A.json"));
    EXPECT_TRUE(FileIO::DeleteFile("LocalSave/A.json"));
    EXPECT_FALSE(FileIO::FileExists("LocalSave/A.json"));
    EXPECT_TRUE(FileIO::DeleteFile("LocalSave/A.json"));  // already gone: nothing to do

    EXPECT_EQ(FileIO::GetAllFiles("Images", ""), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "Images"));
    for (const char* name : {"Rose_1.jpg", "Rose_1_icon.jpg", "Tulip_2.jpg"})
        ASSERT_TRUE(FileIO::WriteText(std::string("Images/") + name, "x"));
    EXPECT_EQ(FileIO::GetAllFiles("Images", "*_?.jpg"),
              (std::vector<std::string>{"Rose_1.jpg", "Tulip_2.jpg"}));
}

TEST_F(FileStoreTest, RelativePathsStayInsideTheDataFolder) {
    // A name nothing else beside the data folder has, so what exists there came from here.
    for (const char* path : {"../file_store_escape", "LocalSave/../../file_store_escape",
                             "/tmp/file_store_escape", "a/../../file_store_escape"}) {
        EXPECT_FALSE(FileIO::WriteText(path, "escape")) << path;
        EXPECT_FALSE(FileIO::CreateFullPath(path, true)) << path;
        EXPECT_EQ(FileIO::ReadByte(path), std::nullopt) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder.parent_path() / "file_store_escape"));
}

// A fault at any step of a write leaves the old bytes or the new ones, never a mix.
TEST_F(FileStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::vector<uint8_t> oldBytes(64, 1), newBytes(32, 2);
    ASSERT_TRUE(FileIO::WriteByte("LocalSave/UserData.bin", oldBytes));
    using engine::FileFault;
    using engine::FileStep;
    const std::pair<FileStep, FileFault> faults[] = {
        {FileStep::Open, FileFault::Error},    {FileStep::Write, FileFault::ShortWrite},
        {FileStep::Write, FileFault::NoSpace}, {FileStep::Flush, FileFault::Error},
        {FileStep::Close, FileFault::Error},   {FileStep::Rename, FileFault::Error},
        {FileStep::Write, FileFault::Crash},   {FileStep::Rename, FileFault::Crash},
    };
    for (const auto& [step, fault] : faults) {
        engine::Files::InjectFault(step, 0, fault);
        EXPECT_FALSE(FileIO::WriteByte("LocalSave/UserData.bin", newBytes));
        engine::Files::ClearFaults();
        EXPECT_EQ(FileIO::ReadByte("LocalSave/UserData.bin"), oldBytes)
            << static_cast<int>(step) << "/" << static_cast<int>(fault);
    }
    ASSERT_TRUE(FileIO::WriteByte("LocalSave/UserData.bin", newBytes));
    EXPECT_EQ(FileIO::ReadByte("LocalSave/UserData.bin"), newBytes);
}

}  // namespace
