// The merge mode's developer tools, outside the game:
//   tessera_merge_devtools to-text JSON          the save's Base64 text of a JSON record
//   tessera_merge_devtools field JSON PATH       the value at a "/" path of a JSON document
// Exit codes: 0 done, 1 the conversion or the look-up failed, 2 bad arguments.
#include <cstdio>
#include <string>

#include "app/merge_devtools/FireStoreMessagePackQuery.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/merge/shell/Startup.h"

int main(int argc, char** argv) {
    using MergeGame::DevTools::FireStoreMessagePackQuery;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s to-text JSON | field JSON PATH\n", argv[0]);
        return 2;
    }
    engine::Log::SetEnabled(true);
    MergeGame::Startup::Run();
    const std::string command = argv[1];
    if (command == "to-text") {
        FireStoreMessagePackQuery query;
        query.writeJson = argv[2];
        query.ConvertWriteJsonToByteString();
        if (query.writeByteString.empty()) return 1;
        std::printf("%s\n", query.writeByteString.c_str());
        return 0;
    }
    if (command == "field" && argc >= 4) {
        nlohmann::json document = nlohmann::json::parse(argv[2], nullptr, false);
        if (document.is_discarded()) return 2;
        const auto target =
            FireStoreMessagePackQuery::FindTargetField(engine::Text::Split(argv[3], '/'), document);
        if (!target) return 1;
        std::printf("%s\n", target->value->dump().c_str());
        return 0;
    }
    return 2;
}
