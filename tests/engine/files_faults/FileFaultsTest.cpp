// The file fault seam, and the settings store meeting a failure at every step of a save and of a
// load, a truncated file and a flipped byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/FileFaults.h"

namespace fs = std::filesystem;
using engine::FileFault;
using engine::Files;
using engine::FileStep;
using engine::SettingsStore;
using testing_support::FaultName;
using testing_support::kFaults;
using testing_support::kWriteSteps;
using testing_support::StepName;

namespace {

// The helpers read and write contents with standard streams, not through Files, so injected faults
// and a simulated crash do not change what the checks see. Only the directory listing goes through
// Files, and it is used while crashed too.
class FileFaultsTest : public testing_support::EngineFixture {
protected:
    // Binary mode keeps each byte as it is on disk. A missing file reads as an empty string, the
    // same as an empty file.
    std::string Raw(const fs::path& p) const {
        std::ifstream in(dataFolder / p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void PutRaw(const fs::path& p, const std::string& text) const {
        std::ofstream(dataFolder / p, std::ios::binary | std::ios::trunc) << text;
    }
    // Bare file names in the order ListFiles gives them; some tests compare the whole list, so a
    // stray file makes them fail.
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& p : Files::ListFiles(dataFolder)) n.push_back(p.filename().string());
        return n;
    }
    bool HasTemporaryFile() const {
        for (const auto& n : Names())
            if (n.find(Files::kTempMarker) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FileFaultsTest, AFailedWriteStepLeavesTheOldFile) {
    for (FileStep step : kWriteSteps) {
        for (FileFault fault : kFaults) {
            SCOPED_TRACE(std::string(StepName(step)) + " " + FaultName(fault));
            Files::ClearFaults();
            // A crash turn leaves its temporary file behind, which would count against the next
            // turn's clean-up check if it stayed.
            for (const auto& n : Names()) fs::remove(dataFolder / n);
            ASSERT_TRUE(Files::WriteTextAtomic("a.txt", "old contents"));
            // Drops the lines of the setup, so the log checks below see the failing write alone.
            ClearLog();
            Files::InjectFault(step, 0, fault);
            EXPECT_FALSE(Files::WriteTextAtomic("a.txt", "new contents, longer"));
            Files::ClearFaults();  // what a relaunch sees
            EXPECT_EQ(Raw("a.txt"), "old contents");
            // A crash and an error differ in what follows them: after an error the process lives
            // on and must tidy up and log, while after a crash it can do neither.
            if (fault == FileFault::Crash) {
                EXPECT_FALSE(Logged("Files - ")) << "a dead process logs nothing";
            } else {
                EXPECT_FALSE(HasTemporaryFile()) << "a failed write cleans up";
                EXPECT_TRUE(Logged("Files - cannot"));
            }
        }
    }
}

TEST_F(FileFaultsTest, WriteFaultsOnlyMatterOnTheWriteStep) {
    // Short writes and a full disk are write failures; at other steps they fail like an error.
    ASSERT_TRUE(Files::WriteTextAtomic("a.txt", "old"));
    Files::InjectFault(FileStep::Write, 0, FileFault::NoSpace);
    EXPECT_FALSE(Files::WriteTextAtomic("a.txt", "0123456789"));
    EXPECT_TRUE(Logged("No space left on device"));
    // The NoSpace fault was used up by the write above, so this crash is the one fault waiting.
    Files::InjectFault(FileStep::Write, 0, FileFault::Crash);
    EXPECT_FALSE(Files::WriteTextAtomic("a.txt", "0123456789"));
    ASSERT_TRUE(HasTemporaryFile()) << "a crash leaves its torn temporary file";
    for (const auto& n : Names()) {
        if (n.find(Files::kTempMarker) != std::string::npos) {
            // A crash in the write step stops halfway: of the ten bytes of "0123456789" the first
            // five are on disk.
            EXPECT_EQ(Raw(n), "01234");
        }
    }
}

TEST_F(FileFaultsTest, AfterACrashNothingReachesTheDiskUntilTheRelaunch) {
    ASSERT_TRUE(Files::WriteTextAtomic("a.txt", "old"));
    // The flush comes after the contents were written to the temporary file, but a.txt has not
    // been replaced yet, so "old" must survive.
    Files::InjectFault(FileStep::Flush, 0, FileFault::Crash);
    EXPECT_FALSE(Files::WriteTextAtomic("a.txt", "new"));
    EXPECT_TRUE(Files::Crashed());
    EXPECT_FALSE(Files::WriteTextAtomic("b.txt", "x"));
    EXPECT_FALSE(Files::Move("a.txt", "c.txt"));
    EXPECT_FALSE(Files::Delete("a.txt"));
    EXPECT_FALSE(Files::ReadText("a.txt").has_value());
    // These two checks go around Files, which answers nothing while crashed and could not tell an
    // untouched file from a lost one.
    EXPECT_FALSE(fs::exists(dataFolder / "b.txt"));
    EXPECT_EQ(Raw("a.txt"), "old");

    Restart();  // a fresh engine is a relaunch: the crash and every waiting fault are gone
    EXPECT_FALSE(Files::Crashed());
    EXPECT_EQ(Files::ReadText("a.txt"), "old");
}

TEST_F(FileFaultsTest, AFaultWaitsForItsOccurrenceAndFiresOnce) {
    ASSERT_TRUE(Files::WriteTextAtomic("a.txt", "one"));
    // The number is how many occurrences to let pass: 0 hits the next read, 1 the one after it.
    Files::InjectFault(FileStep::Read, 1);
    EXPECT_EQ(Files::ReadText("a.txt"), "one");
    EXPECT_FALSE(Files::ReadText("a.txt").has_value()) << "the second read fails";
    EXPECT_TRUE(Logged("Files - cannot read"));
    EXPECT_EQ(Files::ReadText("a.txt"), "one") << "and only that one";
    // The failed read is counted as well, and its open succeeded, so both counts are three.
    EXPECT_EQ(Files::StepCount(FileStep::Read), 3);
    EXPECT_EQ(Files::StepCount(FileStep::ReadOpen), 3);

    // Three opens have already been counted, yet the default occurrence hits the very next one:
    // the waiting starts at the injection, not at the first step of the test.
    Files::InjectFault(FileStep::ReadOpen);
    EXPECT_FALSE(Files::ReadBytes("a.txt").has_value());
    EXPECT_TRUE(Logged("Files - cannot open"));

    Files::InjectFault(FileStep::Rename);
    EXPECT_FALSE(Files::Move("a.txt", "b.txt"));
    EXPECT_TRUE(fs::exists(dataFolder / "a.txt"));
    // The fault fires for the first Delete and is then spent, which is why the same call succeeds
    // two checks later.
    Files::InjectFault(FileStep::Remove);
    EXPECT_FALSE(Files::Delete("a.txt"));
    EXPECT_TRUE(fs::exists(dataFolder / "a.txt"));
    EXPECT_TRUE(Files::Delete("a.txt"));
}

// The settings store under faults.
using Snapshot = std::map<std::string, std::variant<int, float, std::string>>;

// Together these lists name the keys SetUp writes plus "added", which Change brings in. Take sees
// no other key, so a new one in SetUp or Change has to be listed here too.
const char* const kIntKeys[] = {"level", "diamond", "added"};
const char* const kFloatKeys[] = {"volume"};
const char* const kStringKeys[] = {"name", "gameData"};

// Collects the known keys that are present. An absent key is left out instead of filled with a
// default, so a deleted entry differs from one that holds some value. The odd fallbacks would show
// up only if HasKey and the getter disagreed.
Snapshot Take(const SettingsStore& s) {
    Snapshot out;
    for (const char* k : kIntKeys)
        if (s.HasKey(k)) out[k] = s.GetInt(k, -999);
    for (const char* k : kFloatKeys)
        if (s.HasKey(k)) out[k] = s.GetFloat(k, -999);
    for (const char* k : kStringKeys)
        if (s.HasKey(k)) out[k] = s.GetString(k, "<none>");
    return out;
}

class SettingsStoreFaultsTest : public FileFaultsTest {
protected:
    // Gives each test a main file from one clean save, with no backup beside it yet, and remembers
    // its contents as oldState.
    void SetUp() override {
        FileFaultsTest::SetUp();
        SettingsStore s(kFile);
        s.SetInt("level", 12);
        s.SetInt("diamond", 300);
        s.SetFloat("volume", 0.5f);
        s.SetString("name", "player");
        s.SetString("gameData", R"({"time":118.5,"holder":["T001"]})");
        ASSERT_TRUE(s.Save());
        oldState = Take(s);
    }
    // The changes of the save under test: every kind of entry moves.
    static void Change(SettingsStore& s) {
        // One entry is added, one deleted, one emptied and two altered, while "diamond" is left
        // alone to show that untouched entries survive.
        s.SetInt("level", 13);
        s.SetInt("added", 1);
        s.SetFloat("volume", 0.25f);
        s.DeleteKey("name");
        s.SetString("gameData", "");
    }
    // oldState with the same edits that Change makes to a store; the two must be kept in step.
    Snapshot NewState() const {
        Snapshot n = oldState;
        n["level"] = 13;
        n["added"] = 1;
        n["volume"] = 0.25f;
        n.erase("name");
        n["gameData"] = std::string();
        return n;
    }
    static constexpr const char* kFile = "settings.json";
    Snapshot oldState;
};

TEST_F(SettingsStoreFaultsTest, ASaveFailingAtAnyStepLoadsTheOldOrTheNewState) {
    // Count the steps of one clean save, then fail each occurrence of each in turn.
    std::map<FileStep, int> steps;
    {
        SettingsStore s(kFile);
        Change(s);
        // Clearing also resets the step counts, so what is read after the save covers that save
        // alone.
        Files::ClearFaults();
        ASSERT_TRUE(s.Save());
        for (FileStep step : kWriteSteps) steps[step] = Files::StepCount(step);
        // Proves that the clean save works before its steps are failed one by one, and that
        // NewState matches Change.
        ASSERT_EQ(Take(SettingsStore(kFile)), NewState());
    }
    int walked = 0;
    for (auto [step, count] : steps) {
        for (int occurrence = 0; occurrence < count; ++occurrence) {
            for (FileFault fault : kFaults) {
                SCOPED_TRACE(std::string(StepName(step)) + " #" + std::to_string(occurrence) + " " +
                             FaultName(fault));
                Files::ClearFaults();
                {
                    // Goes back to the old state through a normal save. Deleting each key first
                    // matters because the turn before may have left "added" behind or removed
                    // "name".
                    SettingsStore reset(kFile);
                    for (const char* k :
                         {"level", "diamond", "added", "volume", "name", "gameData"})
                        reset.DeleteKey(k);
                    reset.SetInt("level", 12);
                    reset.SetInt("diamond", 300);
                    reset.SetFloat("volume", 0.5f);
                    reset.SetString("name", "player");
                    reset.SetString("gameData", R"({"time":118.5,"holder":["T001"]})");
                    ASSERT_TRUE(reset.Save());
                }
                // The store is loaded and changed before the fault is set, so the occurrence
                // number counts steps of the save under test and nothing earlier.
                SettingsStore s(kFile);
                Change(s);
                Files::InjectFault(step, occurrence, fault);
                const bool saved = s.Save();
                // Has to be read before ClearFaults, which ends the crashed state. The clearing in
                // turn has to come before the reload, since a crashed Files reads nothing.
                const bool crashed = Files::Crashed();
                Files::ClearFaults();

                const Snapshot loaded = Take(SettingsStore(kFile));
                // Either whole state is fine here, because a crash may fall before or after the
                // point where the new file counts.
                EXPECT_TRUE(loaded == oldState || loaded == NewState()) << "a mix or a loss";
                // A failure that was reported to the caller is held to more: the disk still has
                // the old state, and the same store can save again without the changes being
                // repeated.
                if (!saved && !crashed) {
                    EXPECT_EQ(loaded, oldState);
                    EXPECT_TRUE(s.HasUnsavedChanges()) << "the changes wait for the next save";
                    EXPECT_TRUE(s.Save());
                    EXPECT_EQ(Take(SettingsStore(kFile)), NewState());
                }
                ++walked;
            }
        }
    }
    // Guards against an empty walk: if the counts came back as zero, the loops would pass without
    // testing anything.
    EXPECT_GE(walked, 5 * 4);
}

TEST_F(SettingsStoreFaultsTest, AFailedReadIsTriedAgain) {
    for (FileStep step : {FileStep::ReadOpen, FileStep::Read}) {
        SCOPED_TRACE(StepName(step));
        // One fault, so the first attempt fails and the repeat inside the constructor finds it
        // spent. Nothing is left over for the next turn.
        Files::InjectFault(step);
        SettingsStore s(kFile);
        EXPECT_EQ(Take(s), oldState);
        EXPECT_FALSE(s.Unreadable());
    }
}

TEST_F(SettingsStoreFaultsTest, AFileThatCannotBeReadIsNeverSavedOver) {
    const std::string before = Raw(kFile);
    // Occurrences 0, 1 and 2 make three reads in a row fail, which outlasts the retries that a
    // single failure gets through.
    for (int i = 0; i < 3; ++i) Files::InjectFault(FileStep::Read, i);
    ClearLog();
    {
        SettingsStore s(kFile);
        EXPECT_TRUE(s.Unreadable());
        EXPECT_EQ(s.Count(), 0u);
        EXPECT_TRUE(Logged("SettingsStore - cannot read"));
        s.SetInt("level", 1);
        EXPECT_FALSE(s.Save());
        EXPECT_TRUE(Logged("not saving over"));
    }
    EXPECT_EQ(Raw(kFile), before) << "neither replaced nor moved aside";
    // Unlike a file that does not parse, one that cannot be read gets no ".corrupt" copy: its
    // contents may be perfectly good.
    EXPECT_EQ(Names(), std::vector<std::string>{kFile});
    EXPECT_EQ(Take(SettingsStore(kFile)), oldState) << "the next launch reads it all";
}

TEST_F(SettingsStoreFaultsTest, ATruncatedFileFallsBackCleanlyAtEveryLength) {
    const std::string full = Raw(kFile);
    // Runs from the empty file to one byte short of the whole. Even the longest cut must fail to
    // parse, so the last byte has to be part of the JSON; a newline written after the closing
    // brace would break this test.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        // This also removes anything set aside on the turn before, so numbering starts again at 1,
        // and there is no backup to load instead.
        for (const auto& n : Names()) fs::remove(dataFolder / n);
        PutRaw(kFile, full.substr(0, length));
        ClearLog();
        SettingsStore s(kFile);
        EXPECT_EQ(s.Count(), 0u);
        EXPECT_TRUE(Logged("does not parse")) << "with a log line";
        EXPECT_EQ(Raw(std::string(kFile) + ".corrupt-1"), full.substr(0, length)) << "kept aside";
    }
}

TEST_F(SettingsStoreFaultsTest, AFlippedByteFallsBackOrStaysInItsEntry) {
    // The file has no checksum: a flip inside a value can only be caught when it breaks the JSON
    // or the entry's type. What must hold is that the damage never spreads beyond one entry.
    const std::string full = Raw(kFile);
    int caught = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE(i);
        for (const auto& n : Names()) fs::remove(dataFolder / n);
        std::string flipped = full;
        // Flips the lowest bit: '{' turns into 'z' and breaks the file, while '2' turns into '3'
        // and leaves a valid number with another value.
        flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        PutRaw(kFile, flipped);
        ClearLog();
        SettingsStore s(kFile);
        // Any line from the store counts as caught, and then the file must have been set aside.
        if (Logged("SettingsStore - ")) {
            ++caught;
            EXPECT_TRUE(fs::exists(dataFolder / (std::string(kFile) + ".corrupt-1"))) << "kept";
            continue;
        }
        const Snapshot loaded = Take(s);
        int differing = 0;
        // Counts old entries that are gone or altered. A flip in a key name, such as "level" read
        // as "mevel", loses one known key and so counts once.
        for (const auto& [key, value] : oldState) {
            auto it = loaded.find(key);
            if (it == loaded.end() || it->second != value) ++differing;
        }
        EXPECT_LE(differing, 1);
        EXPECT_LE(s.Count(), oldState.size());
    }
    EXPECT_GT(caught, static_cast<int>(full.size() / 3)) << "most flips break the structure";
}

// Two saves: the backup slot holds the first, the main file the second. Every damage that breaks
// the main file's JSON (as an independent parser judges it) must load the backup, so no more than
// the last save is lost; the damaged file is kept aside.
TEST_F(SettingsStoreFaultsTest, DamageThatBreaksTheJsonLoadsTheBackup) {
    {
        // SetUp made the first save and this is the second, which moves the old state into the
        // backup.
        SettingsStore s(kFile);
        Change(s);
        ASSERT_TRUE(s.Save());
    }
    // Opens the backup as a store in its own right, which works because it has the same format as
    // the main file.
    ASSERT_EQ(Take(SettingsStore(std::string(kFile) + ".bak")), oldState);
    const std::string full = Raw(kFile);
    const std::string backup = Raw(std::string(kFile) + ".bak");

    struct Damage {
        std::string name;
        std::string text;
    };
    std::vector<Damage> damages;
    for (size_t length = 0; length < full.size(); ++length)
        damages.push_back({"cut at " + std::to_string(length), full.substr(0, length)});
    for (size_t i = 0; i < full.size(); ++i) {
        // 0x01 flips the lowest bit. 0x80 sets the top bit of an ASCII character, which leaves
        // invalid UTF-8. The -1 is a marker and not a mask, so it must be tested before the XOR.
        for (int change : {0x01, 0x80, -1}) {
            std::string d = full;
            // -1: a control byte in place of the character, as a torn sector leaves.
            d[i] = change < 0 ? '\x01' : static_cast<char>(d[i] ^ change);
            damages.push_back(
                {"byte " + std::to_string(i) + " change " + std::to_string(change), d});
        }
    }
    int broken = 0;
    for (const Damage& d : damages) {
        // For example, level 13 turned into 12 is a wrong value in a sound file, which the store
        // cannot notice.
        if (nlohmann::json::accept(d.text)) continue;  // still JSON: no file-level damage
        SCOPED_TRACE(d.name);
        ++broken;
        for (const auto& n : Names()) fs::remove(dataFolder / n);
        // Both files are laid down afresh each turn, because the load moves the damaged one aside
        // and the save at the end writes a new one.
        PutRaw(kFile, d.text);
        PutRaw(std::string(kFile) + ".bak", backup);
        ClearLog();
        SettingsStore s(kFile);
        EXPECT_EQ(Take(s), oldState) << "the backup, one save older";
        EXPECT_EQ(Raw(std::string(kFile) + ".corrupt-1"), d.text) << "the damaged file is kept";
        // Logged tells only whether a line exists, so the lines are counted here to catch a
        // repeated message.
        int errors = 0;
        for (const auto& line : LogLines())
            if (line.find("does not parse") != std::string::npos) ++errors;
        EXPECT_EQ(errors, 1) << "one line says so";
        EXPECT_TRUE(Logged("loaded the backup"));
        // The next save writes a new main file and keeps the backup that was loaded.
        s.SetInt("level", 14);
        ASSERT_TRUE(s.Save());
        // The damaged file was moved aside at the load, so this save has no main file to turn into
        // a backup, and the good one must stay.
        EXPECT_EQ(Raw(std::string(kFile) + ".bak"), backup);
        EXPECT_EQ(SettingsStore(kFile).GetInt("level", 0), 14);
    }
    // The cuts alone can give at most full.size() cases, so a larger number shows that altered
    // bytes were tested too.
    EXPECT_GT(broken, static_cast<int>(full.size())) << "every cut and most flips break it";
}

TEST_F(SettingsStoreFaultsTest, TheBackupIsRotatedOnlyOnceTheNewFileIsWhole) {
    struct Case {
        const char* name;
        // Which files a kill leaves: the new file complete beside the old one, or only the
        // backup and the new file (killed between the two moves).
        bool keepMain;
    };
    for (const Case& c :
         {Case{"new file beside the old", true}, Case{"between the moves", false}}) {
        SCOPED_TRACE(c.name);
        for (const auto& n : Names()) fs::remove(dataFolder / n);
        {
            // Two saves leave level 12 in the backup and 13 in the main file.
            SettingsStore s(kFile);
            s.SetInt("level", 12);
            ASSERT_TRUE(s.Save());
            s.SetInt("level", 13);
            ASSERT_TRUE(s.Save());
        }
        const std::string older = Raw(std::string(kFile) + ".bak");
        const std::string newer = Raw(kFile);
        // The third save, killed once its new file was written whole.
        std::string third = newer;
        // Level is the sole entry, so the first "13" in the text is its value. The result is what
        // a save of level 14 would have written.
        third.replace(third.find("13"), 2, "14");
        PutRaw(std::string(kFile) + ".new", third);
        // The first move has already turned the main file into the backup, so the backup holds 13
        // and there is no main file.
        if (!c.keepMain) {
            PutRaw(std::string(kFile) + ".bak", newer);
            fs::remove(dataFolder / kFile);
        }
        // Loading finishes the interrupted save. From either starting point it ends with 14 in the
        // main file, 13 in the backup and no ".new" file.
        SettingsStore s(kFile);
        EXPECT_EQ(s.GetInt("level", 0), 14) << "the complete new file is taken";
        EXPECT_EQ(Raw(std::string(kFile) + ".bak"), newer);
        EXPECT_EQ(Names(), (std::vector<std::string>{kFile, std::string(kFile) + ".bak"}));
    }
    // Only the backup left (the main file gone): it loads.
    fs::remove(dataFolder / kFile);
    // The last turn left 13 in the backup, so that is the value to come back.
    EXPECT_EQ(SettingsStore(kFile).GetInt("level", 0), 13);
}

TEST_F(SettingsStoreFaultsTest, ADamagedBackupIsKeptAsideAndTheStoreStartsEmpty) {
    {
        SettingsStore s(kFile);
        Change(s);
        ASSERT_TRUE(s.Save());
    }
    PutRaw(kFile, "{");
    // Different broken texts for the two files make it possible to tell which went where: the main
    // file is set aside first as 1, then the backup as 2.
    PutRaw(std::string(kFile) + ".bak", "{\"int\":");
    ClearLog();
    SettingsStore s(kFile);
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_EQ(Raw(std::string(kFile) + ".corrupt-1"), "{");
    EXPECT_EQ(Raw(std::string(kFile) + ".corrupt-2"), "{\"int\":");
    EXPECT_TRUE(Logged("the backup does not parse either"));
}

}  // namespace
