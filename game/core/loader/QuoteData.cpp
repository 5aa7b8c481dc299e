#include "game/core/loader/QuoteData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

QuoteData QuoteData::BuiltIn() {
    QuoteData d;
    d.TopicQuotes = {
        {"Patience",
         {"Slow and steady wins the match.", "Every tile has its place; find it calmly.",
          "A full holder is only a lesson in waiting."}},
        {"Focus",
         {"Look twice, tap once.", "Three of a kind begins with one good look.",
          "The board rewards the eye that wanders less."}},
        {"Play",
         {"A puzzle is a rest for a busy mind.", "Clear the board, clear your head.",
          "Small wins make a good day."}},
    };
    return d;
}

std::string QuoteData::GetQuote() const {
    if (TopicQuotes.empty()) {
        engine::Log::Warning("QuoteData - no topics");
        return "";
    }
    const int topics = static_cast<int>(TopicQuotes.size());
    const int t = std::clamp(GetTopicIndex(), 0, topics - 1);
    const auto& quotes = TopicQuotes[static_cast<size_t>(t)].Quotes;
    if (quotes.empty()) {
        engine::Log::Warning("QuoteData - topic ", t, " has no quotes");
        return "";
    }
    const int stored = GetQuoteIndex();
    const int q = stored >= 0 && stored < static_cast<int>(quotes.size()) ? stored : 0;
    if (t + 1 < topics)
        SaveData(t + 1, q);
    else
        SaveData(0, q + 1);
    return "\u201C" + quotes[static_cast<size_t>(q)] + "\u201D";
}

void QuoteData::SaveData(int topicIndex, int quoteIndex) {
    engine::PlayerPrefs::SetInt("TopicQuoteKey", topicIndex);
    engine::PlayerPrefs::SetInt("QuoteKey", quoteIndex);
}

int QuoteData::GetTopicIndex() { return engine::PlayerPrefs::GetInt("TopicQuoteKey", 0); }
int QuoteData::GetQuoteIndex() { return engine::PlayerPrefs::GetInt("QuoteKey", 0); }
