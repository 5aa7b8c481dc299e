// The input script: any text either parses or is refused at a line that exists, without a
// crash; the commands it parses, written back as script lines, parse to the same commands.
#include <cmath>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "engine/automation/InputScript.h"

namespace {

using engine::automation::InputScript;
using engine::automation::ScriptCommand;
using engine::automation::ScriptError;
using engine::automation::ScriptOp;

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string KeyName(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) return "Escape";
    if (key == engine::KeyCode::Tab) return "Tab";
    if (key == engine::KeyCode::Backspace) return "Backspace";
    if (key == engine::KeyCode::Return) return "Return";
    return std::string(
        1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(engine::KeyCode::A))));
}

// One command as the line a person would write for it.
std::string Line(const ScriptCommand& c) {
    std::string s = c.atFrame >= 0 ? "@" + std::to_string(c.atFrame) + " " : "";
    const std::string point =
        c.hasPoint ? " " + Number(c.point.x) + " " + Number(c.point.y) : std::string();
    switch (c.op) {
        case ScriptOp::Down: return s + "down" + point;
        case ScriptOp::Move: return s + "move" + point;
        case ScriptOp::Up: return s + "up" + point;
        case ScriptOp::Tap: return s + "tap " + c.text;
        case ScriptOp::Tile: return s + "tile " + std::to_string(c.count);
        case ScriptOp::Key: return s + "key " + KeyName(c.key);
        case ScriptOp::Type: return s + "type " + c.text;
        case ScriptOp::WaitFrames: return s + "wait " + std::to_string(c.count);
        case ScriptOp::WaitSeconds: return s + "wait " + Number(c.seconds) + "s";
        case ScriptOp::Until: return s + "until " + c.text + " " + Number(c.seconds);
        case ScriptOp::Next: return s + "next " + c.text + " " + Number(c.seconds);
        case ScriptOp::Pause: return s + "pause";
        case ScriptOp::Resume: return s + "resume";
        case ScriptOp::Dump: return s + "dump " + c.text;
        case ScriptOp::Quit: return s + "quit";
    }
    return s;
}

bool Same(const ScriptCommand& a, const ScriptCommand& b) {
    return a.op == b.op && a.atFrame == b.atFrame && a.hasPoint == b.hasPoint &&
           (!a.hasPoint || (a.point.x == b.point.x && a.point.y == b.point.y)) &&
           a.count == b.count && a.seconds == b.seconds && a.key == b.key && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    InputScript script;
    ScriptError error;
    if (!InputScript::Parse(text, script, error)) {
        fuzz::Check(error.line >= 1 && error.line <= lines, "a refusal names a line of the text");
        fuzz::Check(!error.message.empty(), "a refusal says why");
        return 0;
    }
    std::string again;
    int previous = 0;
    for (const ScriptCommand& c : script.commands()) {
        fuzz::Check(c.line > previous && c.line <= lines, "commands keep their line order");
        previous = c.line;
        fuzz::Check(c.count >= 0 && c.atFrame >= -1, "counts and frames are not negative");
        fuzz::Check(std::isfinite(c.seconds) && c.seconds >= 0, "times are finite");
        again += Line(c) + "\n";
    }
    InputScript reparsed;
    if (!InputScript::Parse(again, reparsed, error))
        fuzz::Fail("written back, line " + std::to_string(error.line) +
                   " is refused: " + error.message + "\n" + again);
    fuzz::Check(reparsed.commands().size() == script.commands().size(), "as many commands again");
    for (size_t i = 0; i < script.commands().size(); ++i)
        if (!Same(script.commands()[i], reparsed.commands()[i]))
            fuzz::Fail("command " + std::to_string(i) + " reads back differently: " +
                       Line(script.commands()[i]) + " / " + Line(reparsed.commands()[i]));
    return 0;
}
