#include "game/events/tournament/ParticipantData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/BackedUpFile.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Tournament {

void ParticipantDataTable::SetNewTable(int maxUserAmount,
                                       const std::vector<ParticipantData>& participantDatas) {
    MaxUserAmount = maxUserAmount;
    participantsList = participantDatas;
}

std::vector<ParticipantData> ParticipantDataTable::GetSortedParticipantList() const {
    std::vector<ParticipantData> sorted = participantsList;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const ParticipantData& a, const ParticipantData& b) { return a.score > b.score; });
    return sorted;
}

int ParticipantDataTable::GetPlacementOfPlayer(int playerScore) const {
    int atOrAbove = 0;
    for (const auto& p : participantsList)
        if (p.score >= playerScore) ++atOrAbove;
    return atOrAbove + 1;
}

std::string TournamentData::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& p : participantDataTableData.participantsList) {
        nlohmann::ordered_json row;
        row["score"] = p.score;
        row["userName"] = p.userName;
        row["country"] = p.country;
        row["baseScore"] = p.baseScore;
        row["hoursPastSinceOpen"] = p.hoursPastSinceOpen;
        list.push_back(std::move(row));
    }
    nlohmann::ordered_json table;
    table["MaxUserAmount"] = participantDataTableData.MaxUserAmount;
    table["participantsList"] = std::move(list);
    table["name"] = "ParticipantDataTable";
    table["hideFlags"] = 0;
    nlohmann::ordered_json root;
    root["participantDataTableData"] = std::move(table);
    return root.dump(4);
}

namespace {

template <class T>
bool ReadMember(const nlohmann::json& object, const char* key, T& out, std::string* error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if constexpr (std::is_same_v<T, int>) {
        if (engine::ReadIntMember(object, key, out)) return true;
    } else {
        if (it->is_string()) {
            out = it->get<std::string>();
            return true;
        }
    }
    if (error) *error = std::string("member \"") + key + "\" has the wrong type";
    return false;
}

}  // namespace

std::optional<TournamentData> TournamentData::FromJson(const std::string& text,
                                                       std::string* error) {
    const nlohmann::json j = engine::ParseUntrusted(text);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    TournamentData data;
    auto tableIt = j.find("participantDataTableData");
    if (tableIt == j.end() || tableIt->is_null()) return data;
    if (!tableIt->is_object()) {
        if (error) *error = "\"participantDataTableData\" is not an object";
        return std::nullopt;
    }
    auto& table = data.participantDataTableData;
    if (!ReadMember(*tableIt, "MaxUserAmount", table.MaxUserAmount, error)) return std::nullopt;
    if (table.MaxUserAmount > ParticipantDataTable::kMaxUserAmount) {
        if (error) *error = "\"MaxUserAmount\" is out of range";
        return std::nullopt;
    }
    auto listIt = tableIt->find("participantsList");
    if (listIt != tableIt->end() && !listIt->is_null()) {
        if (!listIt->is_array() ||
            listIt->size() > static_cast<size_t>(ParticipantDataTable::kMaxUserAmount)) {
            if (error) *error = "\"participantsList\" is not a list of participants";
            return std::nullopt;
        }
        for (const auto& row : *listIt) {
            if (!row.is_object()) {
                if (error) *error = "a participant is not an object";
                return std::nullopt;
            }
            ParticipantData p;
            if (!ReadMember(row, "score", p.score, error) ||
                !ReadMember(row, "userName", p.userName, error) ||
                !ReadMember(row, "country", p.country, error) ||
                !ReadMember(row, "baseScore", p.baseScore, error) ||
                !ReadMember(row, "hoursPastSinceOpen", p.hoursPastSinceOpen, error))
                return std::nullopt;
            table.participantsList.push_back(std::move(p));
        }
    }
    return data;
}

std::filesystem::path FileDataHandler::Path() const {
    return std::filesystem::path(dataDirPath_) / (dataFileName_ + ".json");
}

std::optional<TournamentData> FileDataHandler::Load() const {
    const auto path = Path();
    engine::BackedUpFile file(path, "Tournament");
    std::optional<TournamentData> data;
    file.Load([&data](const std::string& text, std::string& error) {
        data = TournamentData::FromJson(text, &error);
        return data.has_value();
    });
    unreadable_ = file.Unreadable();
    if (!data && !engine::Files::Exists(path) && !file.KeptAside())
        engine::Log::Info("File not found");
    return data;
}

void FileDataHandler::Save(const TournamentData& tournamentData) const {
    const auto path = Path();
    engine::BackedUpFile file(path, "Tournament");
    if (unreadable_ || !file.Save(tournamentData.ToJson()))
        engine::Log::Error("Error occured when trying to save data to file:", path.string(), "\n",
                           unreadable_ ? "the file on disk could not be read and is kept"
                                       : "the file could not be written");
}

void FileDataHandler::Delete() const {
    engine::Files::Delete(Path());
    engine::Files::Delete(Path().string() + ".bak");
    unreadable_ = false;
}

}  // namespace Tournament
