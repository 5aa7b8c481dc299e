#pragma once
// The staggered fades of a list of state nodes, shared by the screens and the mini-game shell's
// panels: in from the first node, each starting half the fade-in time of the one before after
// it; out from the last node the same way.
#include <vector>

#include "engine/core/Object.h"

class GameStateNode;
class GameStateTitleDetail;

namespace GameStateNodes {

using List = std::vector<engine::Ref<GameStateNode>>;

// Puts the title at the front of the list unless the list holds it already.
void PutTitleFirst(List& nodes, GameStateTitleDetail* title);
// Starts every node's fade-in, animated or at once.
void FadeIn(const List& nodes, bool isAnim);
// Starts every node's fade-out, the last node at delay; each node adds half its fade-out time
// to the delay, the first node its whole time when firstWhole. Returns the delay after all.
float FadeOut(const List& nodes, float delay, bool firstWhole);
// Fades every node out at once.
void FadeOutNow(const List& nodes);
// base plus half of every node's fade-in time.
float FadeInTime(const List& nodes, float base);

}  // namespace GameStateNodes
