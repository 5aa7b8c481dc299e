/*
 * Drives score, participant file and home visits by hand through the game's own components, and
 * refreshes the labels from the stored prefs after a score change or a load.
 */
#include "game/events/tournament/TournamentTester.h"

#include "engine/core/Log.h"

namespace Tournament {

void TournamentTester::ShowStoredData() {
    const TournamentDataPrefs& prefs = TournamentBaseClass::Tuning().tournamentDataPrefs;
    if (scoreText) scoreText->text = std::to_string(prefs.GetPlayerCurrentScorePrefs());
    if (nameText) nameText->text = prefs.GetPlayerNamePrefs();
}

void TournamentTester::IncreaseScore(int amount) {
    if (tournamentUtility) tournamentUtility->IncreaseUserScore(amount);
    ShowStoredData();
}

void TournamentTester::SaveParticipants() {
    if (dataManager && dataManager->participantDataTable) dataManager->ManualSave();
}

void TournamentTester::LoadParticipants() {
    if (dataManager && dataManager->participantDataTable) dataManager->ManualLoad();
    ShowStoredData();
}

bool TournamentTester::PlayHomeVisit() {
    if (!tournamentUtility) return false;
    // The rule gets the count before this visit is added, so the first call asks about visit 0.
    // The count grows whether or not the window opens.
    const bool show =
        tournamentUtility->IsShowPopUpTournament(_visits, kTimeAppearInADay, kScoreDifference);
    engine::Log::Info("TournamentTester - home visit ", _visits, show ? ": opens" : ": stays");
    ++_visits;
    if (show) tournamentUtility->AutoShowTournament();
    return show;
}

}  // namespace Tournament
