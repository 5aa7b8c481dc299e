/*
 * Checks how InputScript turns text into commands and how it reports what it cannot read. Good
 * lines are compared field by field with a table, bad ones by their line number and a part of the
 * message. Parse takes the text itself and Load takes a path; both fill a script or an error and
 * return whether they succeeded. Line numbers start at 1, and 0 is kept for a file that could not
 * be read at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/automation/InputScript.h"

using namespace engine;
using namespace engine::automation;

namespace {

// One row of the table: a script line and the fields expected from it. Fields the command does not
// use are listed too, with their defaults, so a parser that left a stray value there would fail.
struct GoodCase {
    const char* line;
    ScriptOp op;
    // -1 when the line has no "@" prefix. "@0" gives 0, so frame 0 stays distinct from no frame.
    int atFrame;
    float x, y;
    // Holds the tile index for tile and the number of frames for wait: "tile 7" gives 7 and "wait
    // 30" gives 30.
    int count;
    // Set by wait when the number ends in "s", so "wait 1.5s" gives 1.5 here and leaves count at
    // 0. For until and next it is the time-out, and "until Clear 2.5" shows that until takes it
    // without the "s" as well.
    double seconds;
    KeyCode key;
    // Outer spaces are dropped and inner ones kept, so names such as "Agree Term Panel" need no
    // quotes.
    const char* text;
};

TEST(InputScriptTest, ParsesEveryCommand) {
    const GoodCase cases[] = {
        {"down 10 20.5", ScriptOp::Down, -1, 10, 20.5f, 0, 0, KeyCode::None, ""},
        {"@120 move -1 2", ScriptOp::Move, 120, -1, 2, 0, 0, KeyCode::None, ""},
        {"up", ScriptOp::Up, -1, 0, 0, 0, 0, KeyCode::None, ""},
        {"up 3 4", ScriptOp::Up, -1, 3, 4, 0, 0, KeyCode::None, ""},
        {"tap LoaderCanvas/Agree Term Panel/Accept", ScriptOp::Tap, -1, 0, 0, 0, 0, KeyCode::None,
         "LoaderCanvas/Agree Term Panel/Accept"},
        {"  @0   tile 7  ", ScriptOp::Tile, 0, 0, 0, 7, 0, KeyCode::None, ""},
        {"key Escape", ScriptOp::Key, -1, 0, 0, 0, 0, KeyCode::Escape, ""},
        {"key Tab", ScriptOp::Key, -1, 0, 0, 0, 0, KeyCode::Tab, ""},
        {"key Q", ScriptOp::Key, -1, 0, 0, 0, 0, KeyCode::Q, ""},
        {"key Backspace", ScriptOp::Key, -1, 0, 0, 0, 0, KeyCode::Backspace, ""},
        {"key Return", ScriptOp::Key, -1, 0, 0, 0, 0, KeyCode::Return, ""},
        {"type  Great game, 5 stars ", ScriptOp::Type, -1, 0, 0, 0, 0, KeyCode::None,
         "Great game, 5 stars"},
        {"wait 30", ScriptOp::WaitFrames, -1, 0, 0, 30, 0, KeyCode::None, ""},
        {"wait 1.5s", ScriptOp::WaitSeconds, -1, 0, 0, 0, 1.5, KeyCode::None, ""},
        {"until Home", ScriptOp::Until, -1, 0, 0, 0, InputScript::kDefaultUntilTimeout,
         KeyCode::None, "Home"},
        {"until TimeUp 90s", ScriptOp::Until, -1, 0, 0, 0, 90, KeyCode::None, "TimeUp"},
        {"until Clear 2.5", ScriptOp::Until, -1, 0, 0, 0, 2.5, KeyCode::None, "Clear"},
        {"next more.txt", ScriptOp::Next, -1, 0, 0, 0, InputScript::kDefaultNextTimeout,
         KeyCode::None, "more.txt"},
        {"next more.txt 30s", ScriptOp::Next, -1, 0, 0, 0, 30, KeyCode::None, "more.txt"},
        {"pause", ScriptOp::Pause, -1, 0, 0, 0, 0, KeyCode::None, ""},
        {"resume", ScriptOp::Resume, -1, 0, 0, 0, 0, KeyCode::None, ""},
        {"dump", ScriptOp::Dump, -1, 0, 0, 0, 0, KeyCode::None, ""},
        {"dump out/mid level.json", ScriptOp::Dump, -1, 0, 0, 0, 0, KeyCode::None,
         "out/mid level.json"},
        {"quit", ScriptOp::Quit, -1, 0, 0, 0, 0, KeyCode::None, ""},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript script;
        ScriptError error;
        ASSERT_TRUE(InputScript::Parse(c.line, script, error)) << error.message;
        // An ASSERT, because the next line reads element 0 and that is undefined on an empty list.
        ASSERT_EQ(script.commands().size(), 1u);
        const ScriptCommand& cmd = script.commands()[0];
        EXPECT_EQ(cmd.op, c.op);
        EXPECT_EQ(cmd.line, 1);
        EXPECT_EQ(cmd.atFrame, c.atFrame);
        EXPECT_FLOAT_EQ(cmd.point.x, c.x);
        EXPECT_FLOAT_EQ(cmd.point.y, c.y);
        EXPECT_EQ(cmd.count, c.count);
        EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
        EXPECT_EQ(cmd.key, c.key);
        EXPECT_EQ(cmd.text, c.text);
    }
}

TEST(InputScriptTest, CountsLinesAcrossCommentsBlanksAndCrLf) {
    InputScript script;
    ScriptError error;
    ASSERT_TRUE(
        InputScript::Parse("# fresh install\r\n\r\ntap A/B\r\n   \n# x\nwait 2\n", script, error));
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].line, 3);
    EXPECT_EQ(script.commands()[0].text, "A/B");  // no carriage return kept
    EXPECT_EQ(script.commands()[1].line, 6);
    // The script still holds two commands here, so this also shows that a new parse replaces the
    // old ones. An empty text is a success.
    ASSERT_TRUE(InputScript::Parse("", script, error));
    EXPECT_TRUE(script.commands().empty());
}

TEST(InputScriptTest, ABadLineIsReportedWithItsNumber) {
    const struct {
        const char* text;
        int line;
        const char* fragment;
    } cases[] = {
        {"wait 2\njump 3", 2, "unknown command \"jump\""},
        {"down 1", 1, "down needs X Y"},
        {"down 1 y", 1, "bad coordinates"},
        {"move 1 nan", 1, "bad coordinates"},
        {"up 1", 1, "up takes"},
        {"tap", 1, "tap needs"},
        {"type   ", 1, "type needs"},
        {"# c\n\ntile -1", 3, "tile needs"},
        {"tile two", 1, "tile needs"},
        {"key Space", 1, "unknown key \"Space\""},
        {"key", 1, "key needs"},
        {"wait", 1, "wait needs"},
        {"wait -3", 1, "bad frame count"},
        {"wait xs", 1, "bad seconds"},
        {"until", 1, "until needs"},
        {"until Home 0", 1, "bad time-out"},
        {"until Home 5 6", 1, "until needs"},
        {"next", 1, "next needs"},
        {"next more.txt -1s", 1, "bad time-out \"-1s\""},
        {"pause now", 1, "pause takes no argument"},
        {"@x tap A", 1, "bad frame number \"@x\""},
        {"@-2 tap A", 1, "bad frame number"},
        {"ok\n@40", 1, "unknown command \"ok\""},
        {"wait 1\n@40", 2, "needs a command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript script;
        ScriptError error;
        EXPECT_FALSE(InputScript::Parse(c.text, script, error));
        // The first bad line is the one reported: "ok\n@40" gives 1 although its second line is
        // bad too. Comments and blank lines count, so the tile line after "# c" and a blank one is
        // 3.
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find(c.fragment), std::string::npos) << error.message;
    }
}

// A folder opens and reads as empty text, which would parse as a script doing nothing.
TEST(InputScriptTest, AMissingFileOrAFolderIsAnErrorAtLineZero) {
    // A folder that exists, so the failure comes from its being a folder and not from a missing
    // path.
    const std::string folder = std::filesystem::temp_directory_path().string();
    for (const std::string& path :
         {std::string("/nonexistent/dir/script.txt"), folder, std::string(".")}) {
        SCOPED_TRACE(path);
        InputScript script;
        ScriptError error;
        EXPECT_FALSE(InputScript::Load(path, script, error));
        EXPECT_EQ(error.line, 0);
        EXPECT_NE(error.message.find("\"" + path + "\""), std::string::npos) << error.message;
    }
}

}  // namespace
