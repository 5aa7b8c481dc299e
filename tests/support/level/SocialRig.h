#pragma once
// The social services' scene object as the game scene has it (backend start-up, documents,
// functions, the user document and the sign-in), for tests that need the services up.
#include "engine/core/GameObject.h"

namespace testing_support {

// Creates the object; the backend is up after the next frames have run.
engine::GameObject* CreateSocialServices(bool autoInit = true);

}  // namespace testing_support
