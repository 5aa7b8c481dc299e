#include "engine/automation/InputScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Text.h"

namespace fs = std::filesystem;

namespace engine::automation {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool ParseCoordinate(const std::string& word, float& out) {
    return Text::ParseFloat(word, out) && std::isfinite(out);
}

// Fills cmd from the words of one command (without its "@F"); the error text when it fails.
std::string ParseCommand(const std::vector<std::string>& w, std::string_view rest,
                         ScriptCommand& cmd) {
    const std::string& name = w[0];
    const size_t args = w.size() - 1;
    auto point = [&](size_t first) -> std::string {
        if (!ParseCoordinate(w[first], cmd.point.x) || !ParseCoordinate(w[first + 1], cmd.point.y))
            return "bad coordinates";
        cmd.hasPoint = true;
        return {};
    };
    // The optional time-out after the first argument, in seconds ("5" or "5s").
    auto timeOut = [&]() -> std::string {
        if (args < 2) return {};
        std::string t = w[2];
        if (t.size() > 1 && t.back() == 's') t.pop_back();
        if (!Text::ParseDouble(t, cmd.seconds) || !std::isfinite(cmd.seconds) || cmd.seconds <= 0)
            return "bad time-out \"" + w[2] + "\"";
        return {};
    };
    if (name == "down" || name == "move") {
        cmd.op = name == "down" ? ScriptOp::Down : ScriptOp::Move;
        if (args != 2) return name + " needs X Y";
        return point(1);
    }
    if (name == "up") {
        cmd.op = ScriptOp::Up;
        if (args == 0) return {};
        if (args != 2) return "up takes no argument or X Y";
        return point(1);
    }
    if (name == "tap") {
        cmd.op = ScriptOp::Tap;
        cmd.text = Text::Trim(rest);
        if (cmd.text.empty()) return "tap needs the path of a UI object";
        return {};
    }
    if (name == "tile") {
        cmd.op = ScriptOp::Tile;
        if (args != 1 || !Text::ParseInt(w[1], cmd.count) || cmd.count < 0)
            return "tile needs a tile index (0 or more)";
        return {};
    }
    if (name == "key") {
        cmd.op = ScriptOp::Key;
        if (args != 1) return "key needs a key name";
        cmd.key = InputScript::KeyByName(w[1]);
        if (cmd.key == KeyCode::None) return "unknown key \"" + w[1] + "\"";
        return {};
    }
    if (name == "type") {
        cmd.op = ScriptOp::Type;
        cmd.text = Text::Trim(rest);
        if (cmd.text.empty()) return "type needs the text to type";
        return {};
    }
    if (name == "wait") {
        if (args != 1) return "wait needs N frames or S seconds (\"2s\")";
        const std::string& a = w[1];
        if (a.size() > 1 && a.back() == 's') {
            cmd.op = ScriptOp::WaitSeconds;
            if (!Text::ParseDouble(a.substr(0, a.size() - 1), cmd.seconds) ||
                !std::isfinite(cmd.seconds) || cmd.seconds < 0)
                return "bad seconds \"" + a + "\"";
            return {};
        }
        cmd.op = ScriptOp::WaitFrames;
        if (!Text::ParseInt(a, cmd.count) || cmd.count < 0) return "bad frame count \"" + a + "\"";
        return {};
    }
    if (name == "until") {
        cmd.op = ScriptOp::Until;
        cmd.seconds = InputScript::kDefaultUntilTimeout;
        if (args < 1 || args > 2)
            return "until needs a screen or popup name and an optional time-out";
        cmd.text = w[1];
        return timeOut();
    }
    if (name == "next") {
        cmd.op = ScriptOp::Next;
        cmd.seconds = InputScript::kDefaultNextTimeout;
        if (args < 1 || args > 2) return "next needs a file and an optional time-out";
        cmd.text = w[1];
        return timeOut();
    }
    if (name == "dump") {
        cmd.op = ScriptOp::Dump;
        cmd.text = Text::Trim(rest);
        return {};
    }
    const struct {
        const char* word;
        ScriptOp op;
    } bare[] = {{"pause", ScriptOp::Pause}, {"resume", ScriptOp::Resume}, {"quit", ScriptOp::Quit}};
    for (const auto& b : bare) {
        if (name != b.word) continue;
        cmd.op = b.op;
        if (args != 0) return name + " takes no argument";
        return {};
    }
    return "unknown command \"" + name + "\"";
}

}  // namespace

KeyCode InputScript::KeyByName(std::string_view name) {
    if (name == "Escape") return KeyCode::Escape;
    if (name == "Tab") return KeyCode::Tab;
    if (name == "Backspace") return KeyCode::Backspace;
    if (name == "Return") return KeyCode::Return;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    return KeyCode::None;
}

bool InputScript::Parse(std::string_view text, InputScript& out, ScriptError& error) {
    out.commands_.clear();
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string trimmed = Text::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string command = trimmed;
        if (command[0] == '@') {
            const size_t space = command.find_first_of(" \t");
            const std::string frame =
                command.substr(1, space == std::string::npos ? space : space - 1);
            if (!Text::ParseInt(frame, cmd.atFrame) || cmd.atFrame < 0) {
                error = {lineNo, "bad frame number \"" + command.substr(0, space) + "\""};
                return false;
            }
            if (space == std::string::npos) {
                error = {lineNo, "a frame number needs a command after it"};
                return false;
            }
            command = Text::TrimStart(std::string_view(command).substr(space));
        }
        const std::vector<std::string> words = Words(command);
        const size_t nameEnd = command.find_first_of(" \t");
        const std::string_view rest = nameEnd == std::string::npos
                                          ? std::string_view{}
                                          : std::string_view(command).substr(nameEnd);
        if (std::string message = ParseCommand(words, rest, cmd); !message.empty()) {
            error = {lineNo, message};
            return false;
        }
        out.commands_.push_back(std::move(cmd));
        if (end == text.size()) break;
    }
    return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, ScriptError& error) {
    // A folder opens and reads as empty: it would run as a script that does nothing.
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        error = {0, "the script \"" + path + "\" is not a file"};
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {0, "cannot read the script \"" + path + "\""};
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), out, error);
}

}  // namespace engine::automation
