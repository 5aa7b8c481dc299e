#pragma once
// The generated participants of the current tournament: one shared table in memory and one
// JSON file in the data folder (written anew at a join, after every score update; read when the
// window opens). The player is not in the file: the leaderboard adds the player's row.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tournament {

struct ParticipantData {
    int score = 0;
    std::string userName;
    std::string country;
    int baseScore = 0;           // the score it was generated with; updates grow from it
    int hoursPastSinceOpen = 0;  // the tournament hour it was generated at

    ParticipantData() = default;
    ParticipantData(int score_, std::string username, std::string country_, int baseScore_)
        : score(score_),
          userName(std::move(username)),
          country(std::move(country_)),
          baseScore(baseScore_) {}
    bool operator==(const ParticipantData&) const = default;
};

class ParticipantDataTable {
public:
    // A table read from a file with more participants than this is refused: no tournament aims
    // that high, and every window refresh walks the whole list.
    static constexpr int kMaxUserAmount = 1000;

    int MaxUserAmount = 0;
    std::vector<ParticipantData> participantsList;

    void SetNewTable(int maxUserAmount, const std::vector<ParticipantData>& participantDatas);
    // Highest score first; equal scores keep table order.
    std::vector<ParticipantData> GetSortedParticipantList() const;
    // The player's place among the participants; a participant with the player's score ranks
    // above the player.
    int GetPlacementOfPlayer(int playerScore) const;
};

// The file's root record.
struct TournamentData {
    ParticipantDataTable participantDataTableData;

    TournamentData() = default;
    explicit TournamentData(ParticipantDataTable table)
        : participantDataTableData(std::move(table)) {}

    std::string ToJson() const;
    // None when the text is not such a record (the reason in *error).
    static std::optional<TournamentData> FromJson(const std::string& text, std::string* error);
};

// Reads, writes and deletes "<dataDirPath>/<dataFileName>.json", kept like the settings store's
// file (engine::BackedUpFile): a save leaves the previous file as ".bak"; a damaged file is kept
// aside as ".corrupt-<n>" and the backup loaded instead; a file that cannot be read is never
// saved over.
class FileDataHandler {
public:
    FileDataHandler() = default;
    FileDataHandler(std::string dataDirPath, std::string dataFileName)
        : dataDirPath_(std::move(dataDirPath)), dataFileName_(std::move(dataFileName)) {}

    std::optional<TournamentData> Load() const;
    void Save(const TournamentData& tournamentData) const;
    void Delete() const;
    std::filesystem::path Path() const;

private:
    std::string dataDirPath_;
    std::string dataFileName_;
    // The last Load met a file it could not read: Save keeps it.
    mutable bool unreadable_ = false;
};

}  // namespace Tournament
