#include "game/minigames/linking/config.h"

#include "engine/core/PerEngine.h"

namespace {
struct Flags {
    bool NoAction = false;
    bool Tutorial = false;
    bool IsPopup = false;
    bool FirstTutBooster = false;
};
Flags& F() { return engine::PerEngine<Flags>(); }
}  // namespace

bool& config::NoAction = F().NoAction;
bool& config::Tutorial = F().Tutorial;
bool& config::IsPopup = F().IsPopup;
bool& config::FirstTutBooster = F().FirstTutBooster;
