#pragma once
// The device's history of one chat channel in the settings store, under
// "SocialServices_ChatHistory_" + channel: what the channel's live query delivered, merged by
// message id, oldest first by creation time, cut to the newest limit messages. Its newest
// change time tells the next query where to start. T is the host's message record: ChatMessage
// or a type derived from it.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/PlayerPrefs.h"
#include "game/social/services/ChatMessage.h"

// What the chat backend needs of a history, whatever its record type.
class IChatHistory {
public:
    virtual ~IChatHistory() = default;
    // Documents as one delivery of the live query brought them.
    virtual void SaveDocuments(const std::string& channel,
                               const std::vector<sdk::DocumentSnapshot>& docs, int limit) = 0;
    virtual std::shared_ptr<IChatMessage> GetLastUpdatedMessage() const = 0;
    virtual std::vector<std::shared_ptr<IChatMessage>> MessageArray() const = 0;
    virtual void ClearHistory() = 0;
};

template <class T>
struct ChatHistoryData {
    std::string Channel;
    std::optional<std::vector<std::shared_ptr<T>>> Messages;

    void MergeMessages(const std::vector<std::shared_ptr<T>>& newMessages, int limit) {
        if (!Messages) Messages.emplace();
        auto& kept = *Messages;
        for (const auto& m : newMessages) {
            auto same = std::find_if(kept.begin(), kept.end(),
                                     [&](const auto& k) { return k->id() == m->id(); });
            if (same != kept.end())
                *same = m;
            else
                kept.push_back(m);
        }
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return CompareChatTimes(a->createdAt(), b->createdAt()) < 0;
        });
        const auto over = static_cast<long>(kept.size()) - std::max(0, limit);
        if (over > 0) kept.erase(kept.begin(), kept.begin() + over);
    }

    // The kept records themselves, oldest first.
    std::vector<std::shared_ptr<IChatMessage>> MessageArray() const {
        if (!Messages) return {};
        return {Messages->begin(), Messages->end()};
    }

    std::string ToJson() const {
        nlohmann::ordered_json out;
        out["Channel"] = Channel;
        out["Messages"] = nlohmann::ordered_json::array();
        if (Messages)
            for (const auto& m : *Messages) {
                nlohmann::ordered_json one = nlohmann::ordered_json::object();
                m->WriteStored(one);
                out["Messages"].push_back(std::move(one));
            }
        return out.dump();
    }

    // Unreadable text gives an empty history.
    static ChatHistoryData FromJson(const std::string& text) {
        ChatHistoryData data;
        const auto in = nlohmann::json::parse(text, nullptr, false);
        if (!in.is_object()) return data;
        if (auto c = in.find("Channel"); c != in.end() && c->is_string()) data.Channel = *c;
        if (auto list = in.find("Messages"); list != in.end() && list->is_array()) {
            data.Messages.emplace();
            for (const auto& one : *list) {
                if (!one.is_object()) continue;
                auto m = std::make_shared<T>();
                m->ReadStored(one);
                data.Messages->push_back(std::move(m));
            }
        }
        return data;
    }
};

template <class T>
class ChatHistory : public IChatHistory {
public:
    static constexpr const char* kKeyPrefix = "SocialServices_ChatHistory_";

    explicit ChatHistory(std::string channel) : Channel(std::move(channel)) {
        if (engine::PlayerPrefs::HasKey(SaveKey()))
            SaveData = ChatHistoryData<T>::FromJson(engine::PlayerPrefs::GetString(SaveKey()));
    }

    std::string SaveKey() const { return kKeyPrefix + Channel; }

    // Merges and writes the history through at once.
    void Save(const std::string& channel, const std::vector<std::shared_ptr<T>>& newMessages,
              int limit) {
        if (!SaveData) SaveData.emplace();
        SaveData->Channel = channel;
        SaveData->MergeMessages(newMessages, limit);
        engine::PlayerPrefs::SetString(SaveKey(), SaveData->ToJson());
    }

    void SaveDocuments(const std::string& channel, const std::vector<sdk::DocumentSnapshot>& docs,
                       int limit) override {
        std::vector<std::shared_ptr<T>> records;
        records.reserve(docs.size());
        for (const auto& d : docs) {
            auto m = std::make_shared<T>();
            m->FromDocument(d);
            records.push_back(std::move(m));
        }
        Save(channel, records, limit);
    }

    // The kept message with the latest change; the first of equals.
    std::shared_ptr<IChatMessage> GetLastUpdatedMessage() const override {
        if (!SaveData || !SaveData->Messages || SaveData->Messages->empty()) return nullptr;
        std::shared_ptr<T> newest;
        for (const auto& m : *SaveData->Messages)
            if (!newest || CompareChatTimes(m->updatedAt(), newest->updatedAt()) > 0) newest = m;
        return newest;
    }

    std::vector<std::shared_ptr<IChatMessage>> MessageArray() const override {
        return SaveData ? SaveData->MessageArray() : std::vector<std::shared_ptr<IChatMessage>>{};
    }

    // Forgets the stored key only; the next Save writes what this object holds back.
    void ClearHistory() override {
        if (engine::PlayerPrefs::HasKey(SaveKey())) engine::PlayerPrefs::DeleteKey(SaveKey());
    }

    std::string Channel;
    std::optional<ChatHistoryData<T>> SaveData;
};
