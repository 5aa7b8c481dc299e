#pragma once
// The steps every synchronizer of the merge shell takes: reading a typed event argument,
// subscribing its handlers to their events while enabled, and reading its local JSON file
// (outside data: size-capped, depth-capped, an object or nothing).
#include <any>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "game/core/so/GameEvent.h"

namespace MergeGame::Sync {

using Args = std::optional<SoSystem::EventArgs>;

// Argument `index` when the event carries one of type T; otherwise none.
template <class T>
const T* Arg(const Args& args, size_t index) {
    if (!args || args->size() <= index) return nullptr;
    return std::any_cast<T>(&(*args)[index]);
}

// One handler on one event; an event not set up is passed over.
struct Wire {
    SoSystem::GameEvent* event;
    SoSystem::GameEvent::Action action;
};
void Subscribe(std::span<const Wire> wiring, bool on);

// Largest local file a synchronizer reads.
inline constexpr size_t kMaxLocalFileBytes = 1u << 20;

// The result of reading a local JSON file.
struct LocalFile {
    bool missing = false;                  // no file or an empty one
    std::optional<nlohmann::json> object;  // the file's object; none when missing or damaged
};
// Reads the file; a file that is too large, not JSON or not an object is logged through the
// merge log as "tag - reason" (with context) and gives no object.
LocalFile ReadLocalJson(std::string_view path, std::string_view tag, const void* context,
                        size_t maxBytes = kMaxLocalFileBytes);

}  // namespace MergeGame::Sync
