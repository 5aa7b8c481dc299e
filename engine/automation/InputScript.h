#pragma once
// An input script: one command a line, run in order. A command starts when the previous one is
// done, or with "@F " in front not before frame F of the run (F frames stepped). Blank lines and
// lines starting with "#" are skipped. Coordinates are screen pixels, origin bottom-left.
//
//   down X Y            pointer pressed at (X, Y)
//   move X Y            pointer moved to (X, Y)
//   up [X Y]            pointer released (where it is, or at (X, Y))
//   tap PATH            press and release on the active UI object at PATH ("Canvas/Popup/Close")
//   tile N              press and release on board tile N (its index in the state dump)
//   key NAME            press and release of a key: Escape (the back key), Tab, Backspace,
//                       Return, A .. Z
//   type TEXT           TEXT typed (the rest of the line, trimmed; UTF-8) into the text field
//                       that has the keyboard
//   wait N              N frames
//   wait Ss             S seconds of real time ("wait 1.5s")
//   until NAME [S]      until NAME is current: the top popup while any shows, else the
//                       screen; after S seconds (default 10) the run fails
//   pause / resume      the app goes to the background / comes back
//   dump [FILE]         writes a state dump now (FILE, else the run's dump file numbered)
//   next FILE [S]       waits (real time, no frames) until FILE exists, then runs its
//                       commands here; after S seconds (default 60) the run fails. A program
//                       driving the game reads a dump and answers with the next file.
//   quit                quits the app
//
// Input commands are done once the engine has applied their events (a press and its release
// take two frames), except that a next command with "@F" does not wait for that: it starts at
// frame F, so events recorded in one frame replay in that frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine::automation {

enum class ScriptOp {
    Down,
    Move,
    Up,
    Tap,
    Tile,
    Key,
    Type,
    WaitFrames,
    WaitSeconds,
    Until,
    Pause,
    Resume,
    Dump,
    Next,
    Quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::WaitFrames;
    int line = 0;      // 1-based line in the file
    int atFrame = -1;  // "@F", or -1
    Vec2 point;        // Down, Move, Up (with hasPoint)
    bool hasPoint = false;
    int count = 0;       // WaitFrames, Tile
    double seconds = 0;  // WaitSeconds, Until (time-out)
    KeyCode key = KeyCode::None;
    std::string text;  // Tap path, Until name, Dump file, Next file
};

struct ScriptError {
    int line = 0;
    std::string message;
};

class InputScript {
public:
    static constexpr double kDefaultUntilTimeout = 10;

    // The commands of the text, or the first line that does not parse.
    static bool Parse(std::string_view text, InputScript& out, ScriptError& error);
    // Reads and parses a file; an unreadable file, or a folder, is an error at line 0.
    static bool Load(const std::string& path, InputScript& out, ScriptError& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // Puts `more` in after command `at` (they run next).
    void InsertAfter(size_t at, const std::vector<ScriptCommand>& more) {
        commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(at) + 1, more.begin(),
                         more.end());
    }
    static constexpr double kDefaultNextTimeout = 60;

    // A key's script name to its code ("Escape", "Tab", "A" .. "Z"); None when unknown.
    static KeyCode KeyByName(std::string_view name);

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace engine::automation
