#pragma once
// The loading quotes: topics of quotes shown one per launch. The rotation walks the topics
// first and the quote index second (quote 0 of every topic, then quote 1 of every topic, ...),
// and persists in "TopicQuoteKey" and "QuoteKey".
#include <string>
#include <vector>

struct TopicQuote {
    std::string TopicName;
    std::vector<std::string> Quotes;
};

class QuoteData {
public:
    std::vector<TopicQuote> TopicQuotes;

    // The quotes the game ships with.
    static QuoteData BuiltIn();

    // The next quote in typographic quotation marks; advances the stored rotation. Empty when
    // there is no quote at all.
    std::string GetQuote() const;
    static void SaveData(int topicIndex, int quoteIndex);
    static int GetTopicIndex();
    static int GetQuoteIndex();
};
