// The save store meeting a failure at every step of a save and of a load, a truncated file and a
// flipped byte: it loads exactly the old or the new records, its backup, or a clean fallback
// with a log line, and never saves defaults over data it could not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "game/core/data/SaveGameManager.h"
#include "support/EngineFixture.h"
#include "support/FileFaults.h"

namespace fs = std::filesystem;
using AFramework::SaveGameManager;
using engine::FileFault;
using engine::Files;
using engine::FileStep;
using testing_support::FaultName;
using testing_support::kFaults;
using testing_support::kWriteSteps;

namespace {

class Record : public AFramework::ISaveData {
public:
    std::string GetData() override { return data; }
    void SetData(const std::string& text) override { data = text; }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void DataChanged(bool value) override { changed = value; }
    std::string data;
    bool changed = false;
};

// Two records of the mandatory group; a save changes both, so a mix would show.
using State = std::pair<std::string, std::string>;
const State kFirst{R"({"removeAds":false,"count":1})", R"({"level":3})"};
const State kSecond{R"({"removeAds":false,"count":2})", R"({"level":4})"};
const State kThird{R"({"removeAds":true,"count":3})", R"({"level":5})"};

class SaveStoreFaultsTest : public testing_support::EngineFixture {
protected:
    SaveGameManager& store() { return SaveGameManager::I(); }
    fs::path Main() const { return dataFolder / SaveGameManager::MANDATORY_SAVE_NAME; }
    fs::path Backup() const {
        return dataFolder / (std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME);
    }
    std::string Raw(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void PutRaw(const fs::path& p, const std::string& bytes) const {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    void RemoveAll() const {
        for (const auto& f : Files::ListFiles(dataFolder)) fs::remove(f);
    }
    // A relaunch: fresh records registered and loaded.
    State Load() {
        ads = Record();
        level = Record();
        store().RegisterMandatoryData("ads", &ads);
        store().RegisterMandatoryData("levelRecord", &level);
        store().Load(true, false);
        return {ads.data, level.data};
    }
    void Save(const State& s) {
        ads.data = s.first;
        level.data = s.second;
        ads.changed = true;
        store().Save(true, false, true);
    }
    // The main file holds the second save, its backup the first.
    void SaveTwice() {
        RemoveAll();
        Load();
        Save(kFirst);
        Save(kSecond);
        ASSERT_FALSE(ads.changed);
    }
    Record ads, level;
};

TEST_F(SaveStoreFaultsTest, ASaveFailingAtAnyStepLoadsTheOldOrTheNewRecords) {
    SaveTwice();
    Files::ClearFaults();
    Save(kThird);
    std::map<FileStep, int> steps;
    for (FileStep step : kWriteSteps) steps[step] = Files::StepCount(step);
    ASSERT_EQ(steps[FileStep::Rename], 3) << "the new file, the backup, the new file into place";

    int walked = 0;
    for (auto [step, count] : steps) {
        for (int occurrence = 0; occurrence < count; ++occurrence) {
            for (FileFault fault : kFaults) {
                SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " #" +
                             std::to_string(occurrence) + " " + FaultName(fault));
                SaveTwice();
                Files::InjectFault(step, occurrence, fault);
                Save(kThird);
                const bool crashed = Files::Crashed();
                const bool pending = ads.changed;
                Files::ClearFaults();

                const State loaded = Load();
                EXPECT_TRUE(loaded == kSecond || loaded == kThird)
                    << "a mix, defaults or an older save: " << loaded.first;
                if (!crashed) {
                    EXPECT_TRUE(pending) << "a failed save keeps its changes to write";
                    Save(kThird);
                    EXPECT_EQ(Load(), kThird) << "and the next save writes them";
                }
                ++walked;
            }
        }
    }
    EXPECT_EQ(walked, (1 + 1 + 1 + 1 + 3) * 4);
}

TEST_F(SaveStoreFaultsTest, AFailedReadIsTriedAgainAtEveryStep) {
    for (FileStep step : {FileStep::ReadOpen, FileStep::Read}) {
        for (int occurrence = 0; occurrence < 2; ++occurrence) {
            SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " #" +
                         std::to_string(occurrence));
            SaveTwice();
            Files::InjectFault(step, occurrence);
            EXPECT_EQ(Load(), kSecond);
        }
    }
}

TEST_F(SaveStoreFaultsTest, AnUnreadableFileLoadsItsBackupOrIsNeverSavedOver) {
    struct Case {
        const char* name;
        int failingReads;  // consecutive reads that fail: 3 lose the main file, 6 both
        State expected;
    };
    const Case cases[] = {
        {"main unreadable", 3, kFirst},
        {"main and backup unreadable", 6, State{"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveTwice();
        const std::string main = Raw(Main()), backup = Raw(Backup());
        for (int i = 0; i < c.failingReads; ++i) Files::InjectFault(FileStep::Read, i);
        ClearLog();
        EXPECT_EQ(Load(), c.expected);
        Files::ClearFaults();
        if (c.failingReads == 6) {
            EXPECT_TRUE(Logged("cannot be read; the group loads as empty and is not saved over"));
            Save(kThird);
            EXPECT_TRUE(Logged("not saving over"));
            EXPECT_EQ(Raw(Main()), main);
            EXPECT_EQ(Raw(Backup()), backup);
            EXPECT_EQ(Load(), kSecond) << "the next launch reads everything";
            Save(kThird);
            EXPECT_EQ(Load(), kThird) << "and saving works again";
        } else {
            EXPECT_TRUE(Logged("loaded its backup"));
        }
    }
}

TEST_F(SaveStoreFaultsTest, ATruncatedFileGivesTheBackupAtEveryLength) {
    SaveTwice();
    const std::string full = Raw(Main()), backup = Raw(Backup());
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        RemoveAll();
        PutRaw(Main(), full.substr(0, length));
        PutRaw(Backup(), backup);
        ClearLog();
        EXPECT_EQ(Load(), kFirst);
        EXPECT_TRUE(Logged("loaded its backup")) << "with a log line";
    }
}

TEST_F(SaveStoreFaultsTest, WithoutABackupADamagedFileIsKeptAsideAndTheGroupStartsEmpty) {
    SaveTwice();
    const std::string full = Raw(Main());
    for (size_t length : {size_t{0}, size_t{1}, full.size() / 2, full.size() - 1}) {
        SCOPED_TRACE(length);
        RemoveAll();
        PutRaw(Main(), full.substr(0, length));
        ClearLog();
        EXPECT_EQ(Load(), (State{"", ""}));
        EXPECT_TRUE(Logged("the damaged file is kept as"));
        const fs::path aside = Main().string() + ".corrupt-1";
        EXPECT_EQ(Raw(aside), full.substr(0, length));
        Save(kThird);
        EXPECT_EQ(Raw(aside), full.substr(0, length)) << "never saved over";
        EXPECT_EQ(Load(), kThird);
    }
}

TEST_F(SaveStoreFaultsTest, AFlippedByteGivesTheBackupOrChangesOneRecordOnly) {
    // The scrambled file has no checksum: a flip inside a record's text reads as another text
    // of that record. Every other flip breaks the JSON and loads the backup.
    SaveTwice();
    const std::string full = Raw(Main()), backup = Raw(Backup());
    int fellBack = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE(i);
        RemoveAll();
        std::string flipped = full;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        PutRaw(Main(), flipped);
        PutRaw(Backup(), backup);
        ClearLog();
        const State loaded = Load();
        if (Logged("loaded its backup")) {
            EXPECT_EQ(loaded, kFirst);
            ++fellBack;
        } else {
            EXPECT_TRUE(loaded.first == kSecond.first || loaded.second == kSecond.second)
                << "the damage stays in one record";
        }
    }
    EXPECT_GT(fellBack, static_cast<int>(full.size() / 3));
}

TEST_F(SaveStoreFaultsTest, AnUnfinishedWriteIsClearedAtLoad) {
    SaveTwice();
    Files::InjectFault(FileStep::Write, 0, FileFault::Crash);
    Save(kThird);
    Files::ClearFaults();
    bool torn = false;
    for (const auto& f : Files::ListFiles(dataFolder))
        torn = torn || f.filename().string().find(".new") != std::string::npos;
    ASSERT_TRUE(torn);
    EXPECT_EQ(Load(), kSecond);
    for (const auto& f : Files::ListFiles(dataFolder))
        EXPECT_EQ(f.filename().string().find(".new"), std::string::npos) << f;
}

// A record that knows its own text: a damaged one ("{" missing its end) is refused.
class CheckedRecord : public Record {
public:
    bool CanRead(const std::string& text) const override {
        return text.size() >= 2 && text.front() == '{' && text.back() == '}';
    }
};

// A main file that parses but holds a damaged record, beside a good backup: the record loads
// from the backup, the file is copied aside once and repaired, so later launches find nothing
// to copy (before, a copy was made at every launch until a record changed).
TEST_F(SaveStoreFaultsTest, AFileWithADamagedRecordIsKeptOnceAndRepaired) {
    const struct {
        const char* name;
        bool goodBackup;
        std::string loaded, reloaded;  // what the checked record gets at each launch
    } cases[] = {
        {"a good backup", true, kFirst.first, kFirst.first},
        // The record is handed the damaged text once, and then keeps it: the repaired file
        // holds no text for it, so it starts from its defaults.
        {"a backup without the record", false, "{broken", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAll();
        CheckedRecord checked;
        const auto launch = [&] {
            checked = CheckedRecord();
            level = Record();
            store().RegisterMandatoryData("ads", &checked);
            store().RegisterMandatoryData("levelRecord", &level);
            store().Load(true, false);
        };
        const auto write = [&](const fs::path& path, std::map<std::string, std::string> records) {
            SaveGameManager::LoadGameDictionary d;
            for (const auto& [name, text] : records) d[name] = text;
            std::string text;
            ASSERT_TRUE(SaveGameManager::ToJson(d, text));
            std::vector<uint8_t> bytes(text.begin(), text.end());
            SaveGameManager::SimpleEncrypt(bytes);
            PutRaw(path, std::string(bytes.begin(), bytes.end()));
        };
        write(Main(), {{"ads", "{broken"}, {"levelRecord", kSecond.second}, {"other", "{}"}});
        if (c.goodBackup)
            write(Backup(), {{"ads", kFirst.first}, {"levelRecord", kFirst.second}});
        else
            write(Backup(), {{"levelRecord", kFirst.second}});
        const std::string damaged = Raw(Main()), backup = Raw(Backup());

        ClearLog();
        launch();
        EXPECT_EQ(checked.data, c.loaded);
        EXPECT_EQ(level.data, kSecond.second) << "the other records come from the main file";
        const fs::path aside = Main().string() + ".corrupt-1";
        EXPECT_EQ(Raw(aside), damaged);
        EXPECT_EQ(Raw(Backup()), backup) << "the backup is not moved";

        ClearLog();
        launch();
        EXPECT_EQ(checked.data, c.reloaded);
        EXPECT_EQ(level.data, kSecond.second);
        EXPECT_FALSE(fs::exists(Main().string() + ".corrupt-2")) << "copied aside only once";
        EXPECT_FALSE(Logged("is damaged"));
        SaveGameManager::LoadGameDictionary repaired;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(store().LoadFromFile(SaveGameManager::MANDATORY_SAVE_NAME, bytes, true));
        ASSERT_TRUE(SaveGameManager::FromJson(std::string(bytes.begin(), bytes.end()), repaired));
        ASSERT_NE(repaired.Find("other"), nullptr);
        EXPECT_EQ(*repaired.Find("other"), "{}") << "a record nobody registered is kept";
    }
}

}  // namespace
