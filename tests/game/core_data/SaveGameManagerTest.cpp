#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "game/core/data/SaveGameManager.h"
#include "game/core/utils/Utility.h"
#include "support/EngineFixture.h"

using AFramework::SaveGameManager;

namespace {

// A record that remembers what the store handed it.
class FakeRecord : public AFramework::ISaveData {
public:
    explicit FakeRecord(std::string data = "") : data(std::move(data)) {}
    std::string GetData() override { return data; }
    void SetData(const std::string& text) override { received.push_back(text); }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void DataChanged(bool value) override { changed = value; }

    std::string data;
    bool changed = false;
    std::vector<std::string> received;
};

// A record that is a scene component, like the ads manager.
class ComponentRecord : public engine::Behaviour, public AFramework::ISaveData {
public:
    std::string GetData() override { return "{}"; }
    void SetData(const std::string& text) override { received.push_back(text); }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return true; }
    void DataChanged(bool) override {}
    std::vector<std::string> received;
};

class SaveGameManagerTest : public testing_support::EngineFixture {
protected:
    SaveGameManager& store() { return SaveGameManager::I(); }
    std::filesystem::path MainFile() const {
        return dataFolder / SaveGameManager::MANDATORY_SAVE_NAME;
    }
    std::filesystem::path BackupFile() const {
        return dataFolder / (std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME);
    }
    std::vector<uint8_t> Raw(const std::filesystem::path& p) const {
        return engine::Files::ReadBytes(p).value_or(std::vector<uint8_t>{});
    }
    // The file's content as this device reads it.
    std::string Plain(const std::filesystem::path& p) const {
        auto bytes = Raw(p);
        SaveGameManager::SimpleEncrypt(bytes);
        return {bytes.begin(), bytes.end()};
    }
    void WriteScrambled(const std::filesystem::path& p, const std::string& text,
                        const std::string& key) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        SaveGameManager::SimpleEncrypt(bytes, key);
        ASSERT_TRUE(engine::Files::WriteBytesAtomic(p, bytes));
    }
    void SaveMandatory(FakeRecord& record, const std::string& data) {
        record.data = data;
        record.changed = true;
        store().Save(true, true, true);
    }
};

TEST_F(SaveGameManagerTest, SaveWritesOnlyWhenARecordChanged) {
    FakeRecord ads("{\"a\":1}");
    store().RegisterMandatoryData("ads", &ads);
    store().Save(true, true, true);
    EXPECT_FALSE(engine::Files::Exists(MainFile()));

    ads.changed = true;
    store().Save(true, true, true);
    ASSERT_TRUE(engine::Files::Exists(MainFile()));
    EXPECT_FALSE(ads.changed);
    EXPECT_EQ(Plain(MainFile()), R"({"_keys":["ads"],"_values":["{\"a\":1}"]})");
    // Scrambled on disk, and no temporary file left behind.
    const auto raw = Raw(MainFile());
    EXPECT_EQ(std::string(raw.begin(), raw.end()).find("_keys"), std::string::npos);
    EXPECT_EQ(engine::Files::ListFiles(dataFolder).size(), 1u);
    // The optional group had no records: nothing written for it.
    EXPECT_FALSE(engine::Files::Exists(dataFolder / SaveGameManager::OPTIONAL_SAVE_NAME));
}

TEST_F(SaveGameManagerTest, SavedRecordsReachTheirOwnersAfterARelaunch) {
    {
        FakeRecord ads, extra, opt;
        store().RegisterMandatoryData("ads", &ads);
        store().RegisterMandatoryData("extra", &extra);
        store().RegisterOptionalData("opt", &opt);
        ads.data = "A";
        extra.data = "";
        opt.data = "O";
        ads.changed = opt.changed = true;
        store().Save(true, true, true);
    }
    Restart();
    FakeRecord ads, extra, opt, missing;
    store().RegisterMandatoryData("ads", &ads);
    store().RegisterMandatoryData("extra", &extra);
    store().RegisterMandatoryData("missing", &missing);
    store().RegisterOptionalData("opt", &opt);
    store().Load(true, true);
    EXPECT_EQ(ads.received, std::vector<std::string>{"A"});
    EXPECT_EQ(extra.received, std::vector<std::string>{""});
    EXPECT_EQ(missing.received, std::vector<std::string>{""});  // not in the file
    EXPECT_EQ(opt.received, std::vector<std::string>{"O"});
}

TEST_F(SaveGameManagerTest, SecondRegistrationUnderANameReplacesTheFirst) {
    FakeRecord first, second;
    store().RegisterMandatoryData("ads", &first);
    store().RegisterMandatoryData("ads", &second);
    store().Load(true, false);
    EXPECT_TRUE(first.received.empty());
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(store().Mandatory().Count(), 1u);
}

TEST_F(SaveGameManagerTest, BackupHoldsThePreviousSave) {
    FakeRecord ads;
    store().RegisterMandatoryData("ads", &ads);
    SaveMandatory(ads, "first");
    const auto firstBytes = Raw(MainFile());
    EXPECT_FALSE(engine::Files::Exists(BackupFile()));
    SaveMandatory(ads, "second");
    EXPECT_EQ(Raw(BackupFile()), firstBytes);
    EXPECT_NE(Plain(MainFile()).find("second"), std::string::npos);

    // Without backup the main file is replaced and the backup left alone.
    ads.data = "third";
    ads.changed = true;
    store().Save(true, false, false);
    EXPECT_EQ(Raw(BackupFile()), firstBytes);
    EXPECT_NE(Plain(MainFile()).find("third"), std::string::npos);
}

// Which text the record receives when the main file is missing or damaged.
TEST_F(SaveGameManagerTest, LoadFallsBackToTheBackup) {
    struct Case {
        const char* name;
        enum { Deleted, Garbage, OtherDevice, Unreadable } main;
        bool backupGood;
        const char* expected;
    };
    const Case cases[] = {
        {"main deleted", Case::Deleted, true, "first"},
        {"main corrupt", Case::Garbage, true, "first"},
        {"main corrupt, backup bad", Case::Garbage, false, ""},
        {"main from another device", Case::OtherDevice, true, "first"},
        {"main unreadable", Case::Unreadable, true, "first"},
        {"both from another device", Case::OtherDevice, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(MainFile());
        std::filesystem::remove_all(BackupFile());
        FakeRecord ads;
        store().RegisterMandatoryData("ads", &ads);
        SaveMandatory(ads, "first");
        SaveMandatory(ads, "second");  // the backup now holds "first"
        if (!c.backupGood) {
            WriteScrambled(BackupFile(), R"({"_keys":["ads"],"_values":["first"]})",
                           "another-device-id");
        }
        switch (c.main) {
            case Case::Deleted: std::filesystem::remove(MainFile()); break;
            case Case::Garbage: {
                std::ofstream(MainFile(), std::ios::binary | std::ios::trunc)
                    << "\x01\x02 not json";
                break;
            }
            case Case::OtherDevice:
                WriteScrambled(MainFile(), R"({"_keys":["ads"],"_values":["second"]})",
                               "another-device-id");
                break;
            case Case::Unreadable:
                std::filesystem::remove(MainFile());
                std::filesystem::create_directories(MainFile());
                break;
        }
        store().Load(true, false);
        EXPECT_EQ(ads.received, std::vector<std::string>{c.expected});
    }
}

TEST_F(SaveGameManagerTest, ParseFailureIsLoggedOnlyForTheOptionalGroup) {
    FakeRecord ads, opt;
    store().RegisterMandatoryData("ads", &ads);
    store().RegisterOptionalData("opt", &opt);
    std::ofstream(MainFile(), std::ios::binary) << "junk";
    std::ofstream(dataFolder / SaveGameManager::OPTIONAL_SAVE_NAME, std::ios::binary) << "junk";
    ClearLog();
    store().Load(true, false);
    EXPECT_FALSE(Logged("does not parse"));
    store().Load(false, true);
    EXPECT_TRUE(Logged("does not parse; the group loads as empty"));
    EXPECT_EQ(opt.received, std::vector<std::string>{""});
}

TEST_F(SaveGameManagerTest, FailedWriteKeepsOldFilesAndTheChangePending) {
    FakeRecord ads;
    store().RegisterMandatoryData("ads", &ads);
    SaveMandatory(ads, "first");
    SaveMandatory(ads, "second");
    const auto mainBefore = Raw(MainFile());
    const auto backupBefore = Raw(BackupFile());

    // The new content cannot be written: the backup must not have been rotated.
    const auto pending = dataFolder / (std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".new");
    std::filesystem::create_directories(pending / "block");
    SaveMandatory(ads, "third");
    EXPECT_EQ(Raw(MainFile()), mainBefore);
    EXPECT_EQ(Raw(BackupFile()), backupBefore);
    EXPECT_TRUE(ads.changed);  // still to be saved
    EXPECT_TRUE(Logged("could not write"));

    std::filesystem::remove_all(pending);
    store().Save(true, false, true);
    EXPECT_FALSE(ads.changed);
    EXPECT_NE(Plain(MainFile()).find("third"), std::string::npos);
    EXPECT_EQ(Raw(BackupFile()), mainBefore);
}

TEST_F(SaveGameManagerTest, FailedRotationLeavesTheMainFileAsItWas) {
    FakeRecord ads;
    store().RegisterMandatoryData("ads", &ads);
    SaveMandatory(ads, "first");
    const auto mainBefore = Raw(MainFile());
    std::filesystem::create_directories(BackupFile() / "block");
    EXPECT_FALSE(
        store().SaveToFile(SaveGameManager::MANDATORY_SAVE_NAME, std::vector<uint8_t>{'x'}, true));
    EXPECT_EQ(Raw(MainFile()), mainBefore);
    EXPECT_FALSE(engine::Files::Exists(
        dataFolder / (std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".new")));
}

TEST_F(SaveGameManagerTest, DeleteAllRemovesFilesAndRegistrations) {
    FakeRecord ads, opt;
    store().RegisterMandatoryData("ads", &ads);
    store().RegisterOptionalData("opt", &opt);
    SaveMandatory(ads, "a");
    SaveMandatory(ads, "b");
    opt.changed = true;
    store().Save(false, true, true);
    store().DeleteAll();
    EXPECT_TRUE(engine::Files::ListFiles(dataFolder).empty());
    EXPECT_EQ(store().Mandatory().Count(), 0u);
    EXPECT_EQ(store().Optional().Count(), 0u);
    store().Load(true, true);
    EXPECT_TRUE(ads.received.empty());
    EXPECT_TRUE(store().DeleteSave("never-written"));
}

TEST_F(SaveGameManagerTest, DestroyedComponentRecordIsSkipped) {
    auto* go = engine::GameObject::Create("Ads");
    auto* record = go->AddComponent<ComponentRecord>();
    store().RegisterMandatoryData("ads", record);
    store().Load(true, false);
    EXPECT_EQ(record->received.size(), 1u);
    engine::GameObject::Destroy(go);
    Step();
    store().Load(true, false);  // must not reach the destroyed record
    store().Save(true, false, true);
    EXPECT_FALSE(engine::Files::Exists(MainFile()));
}

TEST_F(SaveGameManagerTest, ScramblingIsItsOwnInverseAndSurvivesAnEmptyKey) {
    const std::vector<uint8_t> original{'h', 'e', 'l', 'l', 'o', 0, 255, 7};
    auto bytes = original;
    SaveGameManager::SimpleEncrypt(bytes, "ab");
    EXPECT_EQ(bytes[0], 'h' ^ 'a');
    EXPECT_EQ(bytes[1], 'e' ^ 'b');
    EXPECT_EQ(bytes[2], 'l' ^ 'a');  // the key repeats
    SaveGameManager::SimpleEncrypt(bytes, "ab");
    EXPECT_EQ(bytes, original);

    SaveGameManager::SimpleEncrypt(bytes);
    EXPECT_NE(bytes, original);
    SaveGameManager::SimpleEncrypt(bytes);
    EXPECT_EQ(bytes, original);

    SaveGameManager::SimpleEncrypt(bytes, "");
    EXPECT_EQ(bytes, original);
    EXPECT_TRUE(Logged("empty device identifier"));
}

TEST_F(SaveGameManagerTest, Base64TextRoundTripsAndRejectsBadInput) {
    for (const std::string text : {"", "a", "ab", "abc", "{\"coins\":12}", "héllo"}) {
        const std::string encoded = SaveGameManager::StringToEncryptBase64(text);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(SaveGameManager::EncryptBase64ToString(encoded), text);
        // White space around and inside is skipped.
        const size_t cut = encoded.size() / 2;
        const std::string wrapped =
            " " + encoded.substr(0, cut) + "\r\n" + encoded.substr(cut) + "\t\n";
        EXPECT_EQ(SaveGameManager::EncryptBase64ToString(wrapped), text);
    }
    // A Base64 of the text itself (no device key): standard alphabet and padding.
    AFramework::Utility::sDeviceUDID = std::string(1, '\0');
    EXPECT_EQ(SaveGameManager::StringToEncryptBase64("any carnal pleas"),
              "YW55IGNhcm5hbCBwbGVhcw==");
    EXPECT_EQ(SaveGameManager::StringToEncryptBase64("hi?>"), "aGk/Pg==");
    AFramework::Utility::sDeviceUDID.clear();

    for (const std::string bad : {"abc", "ab=c", "a===", "ab$d", "=abc"}) {
        SCOPED_TRACE(bad);
        ClearLog();
        EXPECT_EQ(SaveGameManager::EncryptBase64ToString(bad), "");
        EXPECT_TRUE(Logged("EncryptBase64ToString"));
    }
}

TEST_F(SaveGameManagerTest, DictionaryTextIsReadLeniently) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const Case cases[] = {
        {"{}", true, {}},
        {R"({"_keys":["a","b"],"_values":["1"]})", true, {{"a", "1"}}},
        {R"({"_keys":["a","a"],"_values":["1","2"]})", true, {{"a", "2"}}},
        {R"({"_keys":"a","_values":[]})", false, {}},
        {R"({"_keys":[1],"_values":["1"]})", false, {}},
        {"[]", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SaveGameManager::LoadGameDictionary d;
        ASSERT_EQ(SaveGameManager::FromJson(c.text, d), c.ok);
        if (c.ok) {
            EXPECT_EQ(d.Entries(), c.entries);
        }
    }
}

}  // namespace
