#pragma once
// A state dump: one JSON object describing the running game, written by automated runs. Keys,
// in this order:
//   "frame"      frames stepped
//   "screen"     the current screen ("" when none)
//   "popups"     the popups showing, bottom first
//   "settings"   every key of the settings store: {"key": {"type": "int"|"float"|"string",
//                "value": ...}}, keys sorted
//   "analytics"  the analytics events sent so far, in order: [{"backend", "name", "params"}]
//   "scenes"     each loaded scene, in load order, with its active objects depth-first:
//                [{"name", "objects": [{"path", "visible", "canvas": {"enabled", "sortingOrder"},
//                "button": {"interactable", "state"}, "text", "sprite"}]}]: "visible" is active
//                with every canvas above on; "interactable" counts the canvas groups above;
//                "text" (what is seen) and "sprite" (its name, null for none) only on visible
//                texts and images; "canvas"/"button" only where present
//   "board"      the level's tiles: [{"kind", "position": [x, y, z], "held", "index"|"slot"}]
// Positions are rounded to 1/1000, so equal runs give byte-identical text. Without a state
// provider from the game, the game's parts are empty.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::automation {

class StateDump {
public:
    // Saves the settings store first: the dump reads it from its file.
    static nlohmann::ordered_json Capture();
    // Capture() as text (two-space indent, a final line break).
    static std::string Text();
    // Writes Text() to path (atomically); false, logged, when it cannot.
    static bool Write(const std::filesystem::path& path);
};

}  // namespace engine::automation
