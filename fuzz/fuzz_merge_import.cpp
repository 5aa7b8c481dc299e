// The merge save's cloud text as the cloud pull hands it over: any text imports as a merge state
// or is refused without a crash and without changing the state, and a state that imports
// exports to a text that imports to the same record again.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Base64.h"
#include "engine/core/DateTime.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/Startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace MergeGame;
    fuzz::Init();
    Startup::Run();
    const std::string now = MergeDateTimeText::Format(engine::DateTime(2027, 5, 1, 9, 0, 0));
    MergeGameDataSerializer serializer;
    serializer._userGem = std::make_shared<SoSystem::IntegerVariable>();
    serializer._tutorialRecord = std::make_shared<IntegerListVariable>();
    serializer.SetUserIdSource([] { return std::string("fuzz"); });
    serializer.SetClockSource([now] { return now; });
    serializer._userGem->SetValue(-7);  // no import writes a negative count
    const std::string text(fuzz::Text(data, size));
    if (!serializer.ImportUserDataString(text, now, true)) {
        fuzz::Check(serializer._userGem->Value() == -7, "a refused import changed the state");
        return 0;
    }
    fuzz::Check(serializer._userGem->Value() >= 0, "an import set negative gems");
    const std::string exported = serializer.ExportUserDataString();
    fuzz::Check(!exported.empty(), "an imported state does not export");
    const auto bytes = engine::Base64::Decode(exported);
    fuzz::Check(bytes.has_value() && MergeGameDataSerializer::Decode(*bytes).has_value(),
                "the export does not decode");
    fuzz::Check(serializer.ImportUserDataString(exported, now, true),
                "an exported state does not import");
    // Compared as text: a NaN float is not equal to itself.
    fuzz::Check(serializer.ExportUserDataString() == exported,
                "an exported state imports to a different record");
    return 0;
}
