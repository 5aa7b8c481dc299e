/*
 * Checks the per-event key-value stores: typed reads, when changes reach the disk, and what
 * survives damage or an interrupted write. A change goes to memory first and is written once the
 * store has been quiet for 0.2 s, at the latest 1 s after the first unsaved change, or at once
 * when forced. Restart() plays a relaunch, after which a store is read from its file again at the
 * first touch. Faults are injected into single file steps, counted by occurrence.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"
#include "support/EngineFixture.h"

using engine::FileFault;
using engine::Files;
using engine::FileStep;
using M = GameEventPrefsManager;

namespace {

const std::string kMP = "missionpass";
const std::string kWC = "collectobject";

class EventStore : public testing_support::EngineFixture {
protected:
    // A missing file gives a marker that is no valid store text, so a comparison fails with a
    // readable message.
    static std::string FileText(const std::string& id) {
        return Files::ReadText(M::FilePath(id)).value_or("<none>");
    }
    static bool HasFile(const std::string& id) { return Files::Exists(M::FilePath(id)); }
    // Every store write makes exactly one temporary file.
    static int Writes() { return Files::StepCount(FileStep::Open); }
};

TEST_F(EventStore, TypedReadsOfWhatWasStored) {
    M::Prefs_SetInt(kMP, "i", -7);
    M::Prefs_SetLong(kMP, "big", 4294967298LL);  // 2^32 + 2
    M::Prefs_SetLong(kMP, "neg", -4294967297LL);
    M::Prefs_SetString(kMP, "twelve", std::string("12"));
    M::Prefs_SetString(kMP, "abc", std::string("abc"));
    M::Prefs_SetFloat(kMP, "f", 0.1f);
    M::Prefs_SetFloat(kMP, "half", 1.5f);
    M::Prefs_SetString(kMP, "ftext", std::string("2.25"));
    struct Case {
        const char* key;
        // A value too large for 32 bits keeps its low 32 bits: 4294967298 is 2^32 + 2 and reads as
        // 2, and -4294967297 is -2^32 - 1 and reads as -1.
        int32_t asInt;
        int64_t asLong;
        std::string asString;
    } cases[] = {
        {"i", -7, -7, "-7"},
        {"big", 2, 4294967298LL, "4294967298"},
        {"neg", -1, -4294967297LL, "-4294967297"},
        {"twelve", 12, 12, "12"},
        {"abc", 99, 99, "abc"},   // not a number: the default
        {"half", 99, 99, "1.5"},  // not an integer: the default
        {"missing", 99, 99, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(M::Prefs_GetInt(kMP, c.key, 99), c.asInt);
        EXPECT_EQ(M::Prefs_GetLong(kMP, c.key, 99), c.asLong);
        EXPECT_EQ(M::Prefs_GetString(kMP, c.key, "dflt"), c.asString);
    }
    // A float read accepts numbers, whole numbers and numeric text. Other text such as "abc" gives
    // the default.
    EXPECT_FLOAT_EQ(M::Prefs_GetFloat(kMP, "f", 9), 0.1f);
    EXPECT_FLOAT_EQ(M::Prefs_GetFloat(kMP, "ftext", 9), 2.25f);
    EXPECT_FLOAT_EQ(M::Prefs_GetFloat(kMP, "abc", 9), 9.0f);
    EXPECT_FLOAT_EQ(M::Prefs_GetFloat(kMP, "i", 9), -7.0f);

    // Storing no string removes the key instead of keeping an empty value.
    M::Prefs_SetString(kMP, "twelve", std::nullopt);
    EXPECT_FALSE(M::Prefs_HasKey(kMP, "twelve"));
}

TEST_F(EventStore, DatesKeepTheirInstantAndKindAcrossARelaunch) {
    // Both dates show the same clock time and differ just in kind, so a store that loses the kind
    // is caught by the separate kind checks.
    const engine::DateTime utc(2027, 5, 6, 7, 8, 9, engine::DateTimeKind::Utc);
    const engine::DateTime local(2027, 5, 6, 7, 8, 9, engine::DateTimeKind::Local);
    M::Prefs_SetDateTime(kWC, "utc", utc);
    M::Prefs_SetDateTime(kWC, "local", local);
    M::Prefs_SetString(kWC, "junk", std::string("x1"));
    // Forced, because no frame runs before the restart and the delayed write would not have come
    // due.
    M::SaveToFile(kWC, true);
    Restart();
    const auto readUtc = M::Prefs_GetDateTime(kWC, "utc");
    ASSERT_TRUE(readUtc);
    EXPECT_EQ(readUtc->ticks, utc.ticks);
    EXPECT_EQ(readUtc->kind, engine::DateTimeKind::Utc);
    const auto readLocal = M::Prefs_GetDateTime(kWC, "local");
    ASSERT_TRUE(readLocal);
    EXPECT_EQ(readLocal->ticks, local.ticks);
    EXPECT_EQ(readLocal->kind, engine::DateTimeKind::Local);
    const engine::DateTime fallback(2000, 1, 1);
    EXPECT_EQ(M::Prefs_GetDateTime(kWC, "junk", fallback), fallback);
    EXPECT_FALSE(M::Prefs_GetDateTime(kWC, "missing"));
}

TEST_F(EventStore, AMissingFileReadsEmptyAndMakesNoFile) {
    EXPECT_EQ(M::Prefs_GetInt(kMP, "level", 5), 5);
    // Longer than both the quiet wait and the one-second limit, so a store wrongly marked as
    // changed by a read would have been written by now.
    StepSeconds(1.5);
    EXPECT_FALSE(HasFile(kMP));
    EXPECT_EQ(Writes(), 0);
}

TEST_F(EventStore, ThreeChangesATenthApartWriteOnceAFifthAfterTheLast) {
    M::Prefs_SetInt(kMP, "n", 1);
    StepSeconds(0.1);
    M::Prefs_SetInt(kMP, "n", 2);
    StepSeconds(0.1);
    M::Prefs_SetInt(kMP, "n", 3);
    StepSeconds(0.18);  // frames of 1/60 s: the last one ends 0.183 s after the third change
    EXPECT_FALSE(HasFile(kMP));
    // Reaches 0.2 s after the third change. The earlier changes restarted the wait, so the values
    // 1 and 2 never reach the disk and a single write holds 3.
    StepSeconds(0.017);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(FileText(kMP), R"({"n":3})");
    StepSeconds(1.0);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(EventStore, ABusyStoreIsWrittenWithinASecondAndEachEventOnItsOwnClock) {
    // Changes every 0.1 s never leave the store quiet; it still reaches the disk by 1 s.
    for (int i = 0; i < 9; ++i) {
        M::Prefs_SetInt(kWC, "n", i);
        StepSeconds(0.1);
    }
    EXPECT_FALSE(HasFile(kWC));
    // This change comes about 0.9 s after the first, so the quiet wait alone would put the write
    // at about 1.1 s. The one-second limit comes first.
    M::Prefs_SetInt(kWC, "n", 9);
    M::Prefs_SetInt(kMP, "m", 1);  // another event's change does not hold this one back
    StepSeconds(0.08);
    EXPECT_FALSE(HasFile(kWC));
    StepSeconds(0.02);  // 1 s after the first change
    EXPECT_EQ(FileText(kWC), R"({"n":9})");
    // The other store changed at about 0.9 s and has its own wait, so it is due 0.1 s later.
    EXPECT_FALSE(HasFile(kMP));
    StepSeconds(0.1);
    EXPECT_EQ(FileText(kMP), R"({"m":1})");
}

TEST_F(EventStore, PendingStoresAreWrittenOnPauseQuitAndSceneUnload) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*leave)(engine::Engine&);
    } cases[] = {
        {"pause", [](engine::Engine& e) { engine::Application::EnterBackground(e); }},
        {"quit", [](engine::Engine& e) { e.Quit(); }},
        {"scene unload", [](engine::Engine& e) { e.scenes().UnloadAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        M::Prefs_SetInt(kMP, "a", 1);
        M::Prefs_SetString(kWC, "b", std::string("x"));
        // No time passes between the changes and this call, so a file found afterwards was written
        // by the leaving itself.
        c.leave(engine());
        EXPECT_EQ(FileText(kMP), R"({"a":1})");
        EXPECT_EQ(FileText(kWC), R"({"b":"x"})");
        // Files left by one case would let the next one pass without writing anything.
        Files::Delete(M::FilePath(kMP));
        Files::Delete(M::FilePath(kWC));
    }
}

TEST_F(EventStore, ForcedWriteIsImmediateAndDeleteAllLeavesAnEmptyObject) {
    // The same identity gives the same store object, so changes made through one pointer are seen
    // through the other.
    GameEventPrefs* prefs = M::Get(*GameEventConstant::MISSION_PASS);
    EXPECT_EQ(prefs, M::Get(*GameEventConstant::MISSION_PASS));
    GameEventPrefsExtensions::SetInt(*prefs, "a", 1);
    GameEventPrefsExtensions::ForceSaveToFileNow(*prefs);
    EXPECT_EQ(FileText(kMP), R"({"a":1})");
    GameEventPrefsExtensions::DeleteKey(*prefs, "nothing");
    GameEventPrefsExtensions::DeleteAll(*prefs);
    // Long enough for the 0.2 s quiet wait. Deleting everything counts as a change and writes an
    // empty object; the file is not removed.
    StepSeconds(0.25);
    EXPECT_EQ(FileText(kMP), "{}");
    Restart();
    EXPECT_FALSE(M::Prefs_HasKey(kMP, "a"));
}

// A damaged store loads its backup (one write older) and keeps the damaged file aside, each
// damage in a copy of its own.
TEST_F(EventStore, ADamagedFileLoadsTheBackupAndIsKeptAside) {
    struct Case {
        const char* what;
        std::string damaged;
    } cases[] = {
        {"torn", "{\"checkpoint\":"},
        {"not an object", "[1,2]"},
        {"one byte changed", "{\"checkpoint\":1\x01"},
        {"not JSON", "not json"},
    };
    Restart();
    // Two saves are needed to get a backup: the second moves the first file, which holds just
    // checkpoint, into the backup's place. A checkpoint read after the damage can therefore come
    // from the backup.
    M::Prefs_SetInt(kMP, "checkpoint", 1);
    M::SaveToFile(kMP, true);
    M::Prefs_SetInt(kMP, "seen", 1);
    M::SaveToFile(kMP, true);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();  // the store is read again at its first touch
        // The damage has to come after the restart and before the first read, while the store is
        // not yet in memory.
        ASSERT_TRUE(Files::WriteTextAtomic(M::FilePath(kMP), c.damaged));
        ClearLog();
        EXPECT_EQ(M::Prefs_GetInt(kMP, "checkpoint", -1), 1);
        EXPECT_TRUE(Logged("is damaged"));
        ++n;
        // Goes through the older copies as well, so a new damaged file that replaced an earlier
        // copy would fail here.
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(Files::ReadText(M::FilePath(kMP) + ".corrupt-" + std::to_string(i)),
                      cases[i - 1].damaged);
        // Written back whole, and saved over the backup only by a good file.
        M::Prefs_SetInt(kMP, "seen", 1);
        M::SaveToFile(kMP, true);
        M::Prefs_SetInt(kMP, "seen", 2);
        // The second save with a different value turns the good file of the first into the backup,
        // so the next case starts with both files whole.
        M::SaveToFile(kMP, true);
        EXPECT_EQ(FileText(kMP), R"({"checkpoint":1,"seen":2})");
    }
    // Both copies damaged: an empty store, and nothing lost of what was there.
    Restart();
    ASSERT_TRUE(Files::WriteTextAtomic(M::FilePath(kMP), "x"));
    ASSERT_TRUE(Files::WriteTextAtomic(M::FilePath(kMP) + ".bak", "y"));
    EXPECT_EQ(M::Prefs_GetInt(kMP, "checkpoint", -1), -1);
    // The four cases above used the numbers 1 to 4, so the damaged file becomes copy 5 and the
    // damaged backup copy 6.
    EXPECT_EQ(Files::ReadText(M::FilePath(kMP) + ".corrupt-5"), "x");
    EXPECT_EQ(Files::ReadText(M::FilePath(kMP) + ".corrupt-6"), "y");
}

TEST_F(EventStore, AFileThatCannotBeReadIsNeverSavedOver) {
    M::Prefs_SetInt(kMP, "checkpoint", 3);
    M::SaveToFile(kMP, true);
    Restart();
    // Faults on reads 0, 1 and 2 make repeated tries fail too.
    for (int attempt = 0; attempt < 3; ++attempt) Files::InjectFault(FileStep::Read, attempt);
    EXPECT_EQ(M::Prefs_GetInt(kMP, "checkpoint", -1), -1);
    M::Prefs_SetInt(kMP, "checkpoint", 0);
    M::SaveToFile(kMP, true);
    // The store in memory is empty because the read failed, not because there was no data. Writing
    // it would replace a checkpoint of 3 with 0, so even a forced save leaves the file alone.
    EXPECT_EQ(FileText(kMP), R"({"checkpoint":3})");
}

// A write interrupted at any step, by an error or by the process dying, leaves the last good
// file whole: after the relaunch every value written before is there.
TEST_F(EventStore, AnInterruptedWriteLosesNothing) {
    struct Case {
        FileStep step;
        FileFault fault;
    } cases[] = {
        {FileStep::Open, FileFault::Crash},       {FileStep::Write, FileFault::Crash},
        {FileStep::Write, FileFault::ShortWrite}, {FileStep::Write, FileFault::NoSpace},
        {FileStep::Flush, FileFault::Crash},      {FileStep::Close, FileFault::Crash},
        {FileStep::Rename, FileFault::Crash},     {FileStep::Rename, FileFault::Error},
    };
    // The rename of the new file and the two moves after it. A failed step leaves the previous
    // file whole; a death after the new file was whole is finished at the relaunch.
    for (int occurrence : {1, 2}) {
        for (FileFault fault : {FileFault::Error, FileFault::Crash}) {
            SCOPED_TRACE("rename " + std::to_string(occurrence) +
                         (fault == FileFault::Crash ? " crash" : " error"));
            Restart();
            Files::Delete(M::FilePath(kWC));
            M::Prefs_SetInt(kWC, "progress", 10);
            M::SaveToFile(kWC, true);
            M::Prefs_SetInt(kWC, "progress", 11);
            // Injected after the save of 10, so the fault hits the write of 11.
            Files::InjectFault(FileStep::Rename, occurrence, fault);
            M::SaveToFile(kWC, true);
            if (fault == FileFault::Error) {
                // After a mere error the process goes on, so the disk is checked directly: the old
                // value is back in place and no half-finished new file remains.
                EXPECT_EQ(FileText(kWC), R"({"progress":10})");
                EXPECT_FALSE(Files::Exists(M::FilePath(kWC) + ".new"));
                continue;
            }
            Restart();
            // The new file was already complete when the process died, so the relaunch finishes
            // the moves and gives 11, not 10.
            EXPECT_EQ(M::Prefs_GetInt(kWC, "progress", -1), 11);
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + "/" +
                     std::to_string(static_cast<int>(c.fault)));
        Restart();
        Files::Delete(M::FilePath(kWC));
        M::Prefs_SetInt(kWC, "progress", 10);
        M::Prefs_SetString(kWC, "theme", std::string("spring"));
        M::SaveToFile(kWC, true);
        M::Prefs_SetInt(kWC, "progress", 11);
        // Longer than the old text, so the new content differs from the old in length as well as
        // in values.
        M::Prefs_SetString(kWC, "theme", std::string("summer-with-a-longer-name"));
        Files::InjectFault(c.step, 0, c.fault);
        // Lets the delayed write run into the fault, where the loop above used a forced save.
        StepSeconds(0.25);
        // Shows that a crash fault really fired, and that the other faults are reported as errors
        // and not as a crash.
        EXPECT_EQ(Files::Crashed(), c.fault == FileFault::Crash);
        Restart();  // a relaunch: the stores are read again from the disk
        // Both values must be the old ones. A mix of old and new would mean that part of the
        // interrupted write got through.
        EXPECT_EQ(M::Prefs_GetInt(kWC, "progress", -1), 10);
        EXPECT_EQ(M::Prefs_GetString(kWC, "theme", "none"), "spring");
        // No copy was set aside, so the relaunch found the main file whole and did not have to
        // fall back on the backup.
        EXPECT_FALSE(Files::Exists(M::FilePath(kWC) + ".corrupt-1"));
    }
}

}  // namespace
