#pragma once
// The one seam for calls into parts of the game that are not built yet: the caller keeps its
// documented fallback and says so here. Each text is logged once per engine, not on every call,
// so a seam on a tap or a frame does not flood the log.
//   NotBuilt("StateHome - the live-event nodes");  // logs "... not built yet" the first time
#include <string_view>

void NotBuilt(std::string_view what);
