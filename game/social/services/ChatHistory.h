#pragma once
// The device's history of one chat channel in a file of its own (ChatHistoryStore; earlier
// versions kept it in the settings store under "SocialServices_ChatHistory_" + channel, which the
// first load moves over): what the channel's live query delivered, merged by message id, oldest
// first by creation time, cut to the newest limit messages and to the store's size bounds. Its
// newest change time tells the next query where to start. T is the host's message record:
// ChatMessage or a type derived from it.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BackedUpFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/social/services/ChatHistoryStore.h"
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
    // Writes what changed since the last write (see ChatHistory).
    virtual void Flush() = 0;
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

    // One message's stored record as JSON text, invalid UTF-8 bytes replaced; none when the
    // record cannot be written.
    static std::optional<std::string> StoredText(const T& m) {
        try {
            nlohmann::ordered_json one = nlohmann::ordered_json::object();
            m.WriteStored(one);
            return one.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // Drops the messages that cannot be stored or whose record is longer than maxMessageBytes,
    // then the oldest until the stored text fits maxBytes; answers how many went.
    size_t Bound(size_t maxBytes, size_t maxMessageBytes) {
        if (!Messages) return 0;
        std::vector<std::shared_ptr<T>> kept;
        std::vector<size_t> sizes;
        size_t total = ToJsonOf({}).size();
        for (const auto& m : *Messages) {
            const auto text = m ? StoredText(*m) : std::nullopt;
            if (!text || text->size() > maxMessageBytes) continue;
            kept.push_back(m);
            sizes.push_back(text->size() + 1);
            total += sizes.back();
        }
        size_t first = 0;
        while (total > maxBytes && first < kept.size()) total -= sizes[first++];
        kept.erase(kept.begin(), kept.begin() + static_cast<long>(first));
        const size_t dropped = Messages->size() - kept.size();
        *Messages = std::move(kept);
        return dropped;
    }

    // Invalid UTF-8 bytes are written replaced; a message that cannot be written is left out.
    std::string ToJson() const {
        std::vector<std::string> records;
        if (Messages)
            for (const auto& m : *Messages)
                if (auto text = m ? StoredText(*m) : std::nullopt) records.push_back(*text);
        return ToJsonOf(records);
    }

    // The stored text around the message records: {"Channel":...,"Messages":[...]}.
    std::string ToJsonOf(const std::vector<std::string>& records) const {
        std::string out = "{\"Channel\":";
        out += nlohmann::ordered_json(Channel).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        out += ",\"Messages\":[";
        for (size_t i = 0; i < records.size(); ++i) {
            if (i > 0) out += ',';
            out += records[i];
        }
        out += "]}";
        return out;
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

// A busy channel delivers many times a frame: the history is written once at the end of a frame
// in which it changed, when the app goes to the background or loses focus (ChatManager) and when
// the history goes away, never at each delivery. A kill before the frame's end loses only what
// the channel's query brings again at the next start, which begins after the newest message on
// disk; the file itself is always whole (engine::BackedUpFile). Without an engine (a tool) each
// change is written at once.
template <class T>
class ChatHistory : public IChatHistory {
public:
    static constexpr const char* kKeyPrefix = "SocialServices_ChatHistory_";

    explicit ChatHistory(std::string channel)
        : Channel(std::move(channel)), file_(ChatHistoryStore::FileOf(Channel), "ChatHistory") {
        if (engine::Engine::HasCurrent()) {
            engine_ = &engine::Engine::Current();
            hook_ = engine_->AddHook(engine::FramePhase::FrameEnd, [this] { Flush(); });
        }
        if (auto text = ChatHistoryStore::Load(file_)) {
            SaveData = ChatHistoryData<T>::FromJson(*text);
            ChatHistoryStore::ForgetOldHistory(SaveKey());
        } else if (auto old = ChatHistoryStore::OldHistory(SaveKey()); old && !file_.Unreadable()) {
            // Moved out of the settings store once, bounded on the way.
            SaveData = ChatHistoryData<T>::FromJson(*old);
            SaveData->Bound(ChatHistoryStore::kMaxBytes, ChatHistoryStore::kMaxMessageBytes);
            if (file_.Save(SaveData->ToJson())) ChatHistoryStore::ForgetOldHistory(SaveKey());
        }
    }

    ~ChatHistory() override {
        Flush();
        if (engine_ && engine::Engine::HasCurrent() && &engine::Engine::Current() == engine_)
            engine_->RemoveHook(hook_);
    }
    ChatHistory(const ChatHistory&) = delete;
    ChatHistory& operator=(const ChatHistory&) = delete;

    // The settings-store key of earlier versions.
    std::string SaveKey() const { return kKeyPrefix + Channel; }
    const std::filesystem::path& File() const { return file_.File(); }

    // Merges; the file is written at the next Flush (the end of the frame).
    void Save(const std::string& channel, const std::vector<std::shared_ptr<T>>& newMessages,
              int limit) {
        if (!SaveData) SaveData.emplace();
        SaveData->Channel = channel;
        SaveData->MergeMessages(newMessages, limit);
        if (const size_t dropped =
                SaveData->Bound(ChatHistoryStore::kMaxBytes, ChatHistoryStore::kMaxMessageBytes))
            engine::Log::Warning("ChatHistory - ", dropped, " message(s) of ", channel,
                                 " not kept: too large for the history");
        dirty_ = true;
        if (!engine_) Flush();
    }

    void Flush() override {
        if (!dirty_ || !SaveData) return;
        // A failed write is tried again at the next change, not at every frame.
        dirty_ = false;
        file_.Save(SaveData->ToJson());
    }
    bool HasUnsavedChanges() const { return dirty_; }

    // A document that cannot be read as a record is left out; the rest of the delivery is kept.
    void SaveDocuments(const std::string& channel, const std::vector<sdk::DocumentSnapshot>& docs,
                       int limit) override {
        std::vector<std::shared_ptr<T>> records;
        records.reserve(docs.size());
        for (const auto& d : docs) {
            auto m = std::make_shared<T>();
            try {
                m->FromDocument(d);
            } catch (const std::exception& e) {
                engine::Log::Warning("ChatHistory - a message of ", channel,
                                     " could not be read: ", e.what());
                continue;
            }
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

    // Forgets the stored history only; the next Save writes what this object holds back.
    void ClearHistory() override {
        dirty_ = false;
        ChatHistoryStore::Delete(file_);
        ChatHistoryStore::ForgetOldHistory(SaveKey());
        file_ = engine::BackedUpFile(ChatHistoryStore::FileOf(Channel), "ChatHistory");
    }

    std::string Channel;
    std::optional<ChatHistoryData<T>> SaveData;

private:
    engine::BackedUpFile file_;
    bool dirty_ = false;
    engine::Engine* engine_ = nullptr;
    int hook_ = 0;
};
