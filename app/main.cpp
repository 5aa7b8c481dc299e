// The game executable. Runs the engine headless at a fixed frame time; the window front end
// comes later.
//   tessera [--frames N] [--data-dir PATH] [--remote-config FILE]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[i + 1]);
    engine::Files::FromArgs(argc, argv);

    engine::Engine engine;
    // Remote values for this run: --remote-config FILE (JSON object of key to value).
    sdk::LocalRemoteConfig::Shared().ConfigureFromArgs(std::vector<std::string>(argv, argv + argc));
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.Step(1.0f / 60);
    engine.Quit();
    std::printf("tessera: %d frames, data folder %s\n", frames,
                engine::Files::DataFolder().string().c_str());
    return 0;
}
