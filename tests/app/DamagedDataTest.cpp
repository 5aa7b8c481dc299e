// Runs the built game on a data folder holding hostile records and damaged files, as another
// player's device or a failing disk would leave it, and checks what the player is left with.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AppFolderTest.h"
#include "RemoteRecords.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

using tessera::apptest::Result;

// The fixed clock's start, 2027-01-01T09:00:00Z, in Unix seconds.
constexpr int64_t kNow = 1798794000;
constexpr const char* kTeam = "teamA";

class DamagedDataTest : public tessera::apptest::AppFolderTest {
protected:
    DamagedDataTest() : AppFolderTest("tessera-damage-") {}

    void SetUp() override {
        AppFolderTest::SetUp();
        fs::create_directories(dir / "data");
    }
    // A run of the home screen on the data folder: the guest signs in and the team chat starts.
    Result Play(const std::string& extra = "", int frames = 300) {
        return Run("--headless --seed 7 --clock fixed --data data --frames " +
                   std::to_string(frames) + " " + extra);
    }
    Json Settings() const { return Json::parse(Read("data/settings.json"), nullptr, false); }
    std::string GuestId() const {
        const Json s = Settings();
        return s.is_object() ? s["string"].value("SocialServices_LastFirebaseUserId", "") : "";
    }

    // The cloud stand-in's database in the data folder, written as another device's writes
    // reach it: bytes as they stand, past every rule.
    void Plant(const std::string& space, const std::string& group, const std::string& key,
               const std::vector<uint8_t>& bytes) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "data" / "Cloud.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT OR REPLACE INTO records (space, grp, key, value) "
                                     "VALUES (?1, ?2, ?3, ?4)",
                                     -1, &s, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_bind_text(s, 1, space.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, group.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(s, 4, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void PlantDocument(const std::string& collection, const std::string& id, const Json& doc) {
        Plant("doc", collection, id, Json::to_cbor(doc));
    }
    // The guest's own user document names the team, as joining it leaves it.
    void JoinTeam(const std::string& uid) {
        PlantDocument("User", uid, {{"guild", kTeam}, {"displayName", "Me"}});
    }
    static Json Ts(int64_t s) { return {{"$ts", {s, 0}}}; }
    static Json Message(const std::string& text, int64_t at) {
        return {{"channel", kTeam},    {"sender", "bob"},     {"message", text},
                {"createdAt", Ts(at)}, {"updatedAt", Ts(at)}, {"ttl", Ts(at + 86400)}};
    }
    // A teammate's message: at seconds before the run's start.
    void PlantMessage(const std::string& id, const std::string& text, int64_t ago) {
        PlantDocument("UserChat", id, Message(text, kNow - ago));
    }
    // The messages the device's history of the team channel keeps, by text.
    std::vector<std::string> History() const {
        const Json h =
            Json::parse(Read(std::string("data/ChatHistory/") + kTeam + ".json"), nullptr, false);
        std::vector<std::string> texts;
        if (!h.is_object() || !h["Messages"].is_array()) return texts;
        for (const auto& m : h["Messages"]) texts.push_back(m.value("Message", "?"));
        return texts;
    }
    // A first run: a guest account, its user document and the cloud database on disk.
    void FirstRun() {
        const Result r = Play();
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_TRUE(r.err.empty()) << r.err;
        uid = GuestId();
        ASSERT_FALSE(uid.empty()) << Read("data/settings.json");
        ASSERT_TRUE(fs::exists(dir / "data" / "Cloud.sqlite"));
    }

    // CBOR of an array nested depth deep around one number, with the map key in front.
    static std::vector<uint8_t> Nested(const Json& around, const std::string& field, size_t depth) {
        // A map of the fields of around and one more, whose value is the nested array.
        std::vector<uint8_t> out = Json::to_cbor(around);
        EXPECT_EQ(out[0] & 0xE0, 0xA0) << "a small map";
        EXPECT_LT(around.size() + 1, 24u);
        out[0] = static_cast<uint8_t>(0xA0 | (around.size() + 1));
        const std::vector<uint8_t> key = Json::to_cbor(field);
        out.insert(out.end(), key.begin(), key.end());
        out.insert(out.end(), depth, 0x81);  // an array of one item, depth times
        out.push_back(0x00);
        return out;
    }

    std::string uid;
};

// A record nested far deeper than any the game writes, from the player's own profile or from a
// teammate's chat message: the game starts and ends as always, the record is passed over and one
// line on stderr names it.
TEST_F(DamagedDataTest, ADeeplyNestedCloudRecordIsPassedOverWithOneLine) {
    const struct {
        const char* name;
        const char* group;
        bool profile;
    } cases[] = {
        {"the player's own profile", "User", true},
        {"a teammate's chat message", "UserChat", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(FirstRun());
        if (c.profile) {
            Plant("doc", "User", uid, Nested({{"guild", kTeam}}, "displayName", 200000));
        } else {
            JoinTeam(uid);
            PlantMessage("good", "hello", 60);
            Plant("doc", "UserChat", "deep", Nested(Message("x", kNow - 30), "extra", 200000));
        }
        const Result r = Play();
        EXPECT_EQ(r.code, 0) << r.err;
        ExpectOneLineNaming(r.err, std::string(c.group) + "/");
        EXPECT_NE(r.err.find("skipping the unreadable record"), std::string::npos) << r.err;
        if (!c.profile) {
            EXPECT_EQ(History(), std::vector<std::string>{"hello"});
        }
        // Told once: a second start says the same and nothing more.
        const Result again = Play();
        EXPECT_EQ(again.code, 0) << again.err;
        EXPECT_LE(Lines(again.err).size(), 1u) << again.err;
    }
}

// A teammate's message with bytes that are not UTF-8 is kept with those bytes replaced; the
// messages around it and the ones after it still reach the history.
TEST_F(DamagedDataTest, AChatMessageOfInvalidUtf8LeavesTheChatWorking) {
    ASSERT_NO_FATAL_FAILURE(FirstRun());
    JoinTeam(uid);
    PlantMessage("m1", "before", 90);
    PlantMessage("m2", "caf\xff\xfe", 60);
    PlantMessage("m3", "after", 30);
    Result r = Play();
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(History(),
              (std::vector<std::string>{"before", "caf\xef\xbf\xbd\xef\xbf\xbd", "after"}));

    // At the next start the history is read back and what came since is added to it.
    PlantMessage("m4", "later", 10);
    r = Play();
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(History(), (std::vector<std::string>{"before", "caf\xef\xbf\xbd\xef\xbf\xbd", "after",
                                                   "later"}));
}

// Fifty messages of nearly a megabyte each from one teammate: the player's main save stays as
// small as it was, the history file stays within its bound and keeps the ordinary messages.
TEST_F(DamagedDataTest, HugeChatMessagesNeverGrowTheMainSave) {
    ASSERT_NO_FATAL_FAILURE(FirstRun());
    const auto before = fs::file_size(dir / "data" / "settings.json");
    JoinTeam(uid);
    const std::string huge(900 * 1024, 'x');
    for (int i = 0; i < 48; ++i) PlantMessage("big" + std::to_string(i), huge, 200 - i);
    PlantMessage("s1", "hi", 100);
    PlantMessage("s2", "there", 20);
    const Result r = Play();
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_LT(fs::file_size(dir / "data" / "settings.json"), before + 4096);
    EXPECT_LT(fs::file_size(dir / "data" / "settings.json.bak"), before + 4096);
    const fs::path history = dir / "data" / "ChatHistory" / (std::string(kTeam) + ".json");
    ASSERT_TRUE(fs::exists(history));
    EXPECT_LT(fs::file_size(history), 256u * 1024);
    EXPECT_EQ(History(), (std::vector<std::string>{"hi", "there"}));
}

// The stores of the player's own files, each damaged twice as a failing disk would: the damaged
// file is kept aside under a name of its own every time (never over an earlier kept copy), one
// line on stderr names it, and the game goes on from the backup, the previous save.
TEST_F(DamagedDataTest, ADamagedStoreFileIsKeptAsideAndItsBackupLoaded) {
    const std::string tournament = tessera::apptest::TournamentRemote<Json>();
    const std::string missionPass = tessera::apptest::MissionPassRemote<Json>();
    // What the game keeps of each file, as the check compares it.
    const auto progress = [](const Json& j) {
        return j.value("kvrq_match_pass_current_check_points_data", "missing") + "\n";
    };
    // One name a line: opponents join as the hours pass, after those kept.
    const auto opponents = [](const Json& j) {
        std::string names;
        if (j.contains("participantDataTableData"))
            for (const auto& p : j["participantDataTableData"]["participantsList"])
                names += p.value("userName", "") + "\n";
        return names;
    };
    const auto secret = [](const Json& j) {
        return j.value("SocialServices_GuestDeviceSecret", "missing") + "\n";
    };
    const struct {
        const char* name;
        const char* file;
        const char* logName;
        const char* settings;  // the level and the day's special offer already shown
        const char* date;      // what the time servers say, and the run's start
        const char* now;
        std::string remote;
        const char* firstScript;  // makes the file
        const char* script;       // reads it again
        std::function<std::string(const Json&)> kept;
    } cases[] = {
        {"a mission pass's event store", "GameEventSystem/missionpass.json",
         "GameEventPrefsManager",
         R"({"int":{"level":12,"LevelChestReward":100},)"
         R"("string":{"AutoShowSpecialOffer":"5251033382427387904"}})",
         "Tue, 05 Jan 2027 09:00:00 GMT", "2027-01-05T09:00:00Z", missionPass,
         "until Home 20\nwait 120\n", "until Home 20\nwait 120\n", progress},
        {"the tournament's opponents", "TournamentParticipants.json", "Tournament",
         R"({"int":{"level":14,"LevelChestReward":100},)"
         R"("string":{"AutoShowSpecialOffer":"5251029926427387904"}})",
         "Fri, 01 Jan 2027 09:00:00 GMT", "2027-01-01T09:00:00Z", tournament,
         "until Home 20\nuntil StateTournament 10\nwait 60\n"
         "tap ScreensCanvas/StateTournament/Panel/Frame/JoinScreen/ButtonJoin\nwait 1s\n",
         "until Home 20\nwait 120\ntap ScreensCanvas/Home/Panel/Pages/HomePage/TournamentButton\n"
         "wait 1s\n",
         opponents},
        {"the guest's device secret", "Protected.json", "ProtectedStorage",
         R"({"int":{"level":14,"LevelChestReward":100},)"
         R"("string":{"AutoShowSpecialOffer":"5251029926427387904"}})",
         "Fri, 01 Jan 2027 09:00:00 GMT", "2027-01-01T09:00:00Z", "{}", "until Home 20\nwait 120\n",
         "until Home 20\nwait 120\n", secret},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Write("data/settings.json", c.settings);
        Json web = Json::object();
        for (const char* address : {"https://www.google.com/", "https://www.microsoft.com/en-us/",
                                    "https://www.amazon.com/"})
            web[address] = {{"status", 200}, {"headers", {{"date", c.date}}}, {"body", ""}};
        Write("web.json", web.dump());
        Write("remote.json", c.remote);
        const std::string args = std::string("--headless --seed 7 --data data --now ") + c.now +
                                 " --remote remote.json --web web.json --script script.txt";
        Write("script.txt", c.firstScript);
        Result r = Run(args);
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_TRUE(r.err.empty()) << r.err;
        const std::string file = std::string("data/") + c.file;
        ASSERT_TRUE(fs::exists(dir / file));
        const std::string uid = GuestId();
        ASSERT_FALSE(uid.empty());

        Write("script.txt", c.script);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE("damaged " + std::to_string(round) + " time(s)");
            // The save before this one, as the store's own backup.
            const std::string good = Read(file);
            Write(file + ".bak", good);
            const Json before = Json::parse(good, nullptr, false);
            ASSERT_TRUE(before.is_object());
            // Cut short the first time, one byte changed the second.
            std::string damaged = good.substr(0, good.size() / 2);
            if (round == 2) {
                damaged = good;
                damaged[0] = '#';
            }
            Write(file, damaged);
            r = Run(args);
            ASSERT_EQ(r.code, 0) << r.err;
            const std::string aside = file + ".corrupt-" + std::to_string(round);
            const auto lines = Lines(r.err);
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(lines[0].find(std::string(c.logName) + " - "), std::string::npos) << r.err;
            EXPECT_NE(lines[0].find("kept as " + (dir / aside).string()), std::string::npos)
                << r.err;
            for (const auto& line : lines) EXPECT_NE(line.find(c.logName), std::string::npos);
            EXPECT_EQ(Read(aside), damaged);
            if (round == 2) {
                EXPECT_NE(Read(file + ".corrupt-1"), damaged);
            }
            // What the game holds now is what the backup held.
            const Json now = Json::parse(Read(file), nullptr, false);
            ASSERT_TRUE(now.is_object()) << Read(file);
            EXPECT_EQ(c.kept(now).substr(0, c.kept(before).size()), c.kept(before));
            EXPECT_NE(c.kept(now), c.kept(Json::object()));
            EXPECT_EQ(GuestId(), uid);
        }
    }
}

// A guest whose device secret is gone (both files lost) or cannot be read (something else in the
// file's place, no backup) is told so on the screen and in one line on stderr, and an unreadable
// store is left where it is: no new secret takes its place.
TEST_F(DamagedDataTest, AGuestWhoseSecretIsLostOrUnreadableIsToldOnScreenAndOnStderr) {
    const struct {
        const char* name;
        bool folder;  // a folder in the file's place; else both files gone
        const char* named;
    } cases[] = {
        {"both files lost", false, "refuses this device"},
        {"a folder in the file's place", true, "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(FirstRun());
        fs::remove(dir / "data" / "Protected.json");
        fs::remove(dir / "data" / "Protected.json.bak");
        if (c.folder) fs::create_directories(dir / "data" / "Protected.json");
        const Result r = Play("--dump end.json");
        ASSERT_EQ(r.code, 0) << r.err;
        const auto lines = Lines(r.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("SignInWithGuest: "), std::string::npos) << r.err;
        EXPECT_NE(lines.back().find(c.named), std::string::npos) << r.err;
        EXPECT_NE(lines.back().find("Protected.json"), std::string::npos) << r.err;
        EXPECT_EQ(lines.size(), c.folder ? 2u : 1u) << r.err;  // the folder is named first
        const Json end = Json::parse(Read("end.json"), nullptr, false);
        bool shown = false;
        for (const auto& scene : end["scenes"])
            for (const auto& o : scene["objects"])
                if (o.value("text", "") ==
                    "Your saved guest account could\nnot be read on this device")
                    shown = o["visible"].get<bool>();
        EXPECT_TRUE(shown);
        if (c.folder) {
            EXPECT_TRUE(fs::is_directory(dir / "data" / "Protected.json"));
            EXPECT_FALSE(fs::exists(dir / "data" / "Protected.json.bak"));
        }
    }
}

// A damaged cloud database is kept aside and a new one started: the guest signs in again on
// it. A folder where the main save should be leaves the player the backup's progress.
TEST_F(DamagedDataTest, ADamagedDatabaseAndASaveThatIsNotAFileAreSetAsideAtStart) {
    ASSERT_NO_FATAL_FAILURE(FirstRun());
    const fs::path db = dir / "data" / "Cloud.sqlite";
    std::string bytes = Read("data/Cloud.sqlite");
    for (size_t i = 0; i < 100 && i < bytes.size(); ++i) bytes[i] = '#';
    Write("data/Cloud.sqlite", bytes);
    Result r = Play();
    ASSERT_EQ(r.code, 0) << r.err;
    ExpectOneLineNaming(r.err, "Cloud.sqlite is damaged");
    EXPECT_NE(r.err.find("kept as " + db.string() + ".corrupt-1"), std::string::npos) << r.err;
    EXPECT_EQ(Read("data/Cloud.sqlite.corrupt-1"), bytes);
    EXPECT_EQ(GuestId(), uid);
    sqlite3* open = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &open, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(open,
                                 "SELECT COUNT(*) FROM records WHERE space = 'doc' AND "
                                 "grp = 'User' AND key = ?1",
                                 -1, &s, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(s, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 1) << "the guest's user document, written anew";
    sqlite3_finalize(s);
    sqlite3_close(open);

    Write("data/settings.json.bak", R"({"int":{"level":14,"LevelChestReward":100},)"
                                    R"("string":{"AutoShowSpecialOffer":"5251029926427387904"}})");
    fs::remove(dir / "data" / "settings.json");
    fs::create_directories(dir / "data" / "settings.json");
    r = Play("--dump end.json");
    ASSERT_EQ(r.code, 0) << r.err;
    ExpectOneLineNaming(r.err, "settings.json is not a file");
    const Json end = Json::parse(Read("end.json"), nullptr, false);
    EXPECT_EQ(end["screen"], "Home") << "a returning player, not a new one";
    EXPECT_EQ(end["settings"]["level"]["value"], 14);
    EXPECT_TRUE(fs::is_regular_file(dir / "data" / "settings.json"));
    EXPECT_TRUE(fs::is_directory(dir / "data" / "settings.json.corrupt-1"));
}

}  // namespace
