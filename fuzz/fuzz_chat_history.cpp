// The device's chat history file: any bytes load without a crash; what loaded is stored within
// the history's bounds, as valid UTF-8, and loads back to the very same text.
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "game/social/services/ChatHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    const std::string input(fuzz::Text(data, size));
    const auto file = ChatHistoryStore::FileOf("fz");
    engine::Files::CreateDirectories(fuzz::DataFolder() / file.parent_path());
    fuzz::PutFile(file, input);

    ChatHistory<ChatMessage> history("fz");
    auto one = std::make_shared<ChatMessage>();
    one->Id = "fuzz";
    one->Message = input.substr(0, 64);  // any bytes, as a teammate could send them
    history.Save("fz", {one}, 50);
    history.Flush();  // what the end of the frame does
    const auto written = engine::Files::ReadText(history.File());
    fuzz::Check(written.has_value(), "the history was not written");
    fuzz::Check(written->size() <= ChatHistoryStore::kMaxBytes, "the history outgrew its bound");
    fuzz::Check(!nlohmann::json::parse(*written, nullptr, false).is_discarded(),
                "the written history is not valid JSON");

    ChatHistory<ChatMessage> reloaded("fz");
    fuzz::Check(reloaded.SaveData.has_value(), "the written history did not load");
    fuzz::Check(reloaded.SaveData->ToJson() == *written, "load and store change the history");

    // The same text as an earlier version's settings entry moves over without a crash.
    ChatHistoryData<ChatMessage> old = ChatHistoryData<ChatMessage>::FromJson(input);
    old.Bound(ChatHistoryStore::kMaxBytes, ChatHistoryStore::kMaxMessageBytes);
    const std::string text = old.ToJson();
    fuzz::Check(ChatHistoryData<ChatMessage>::FromJson(text).ToJson() == text,
                "a stored history reads back differently");
    return 0;
}
