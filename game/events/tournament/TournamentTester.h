#pragma once
// A developer's tool for the tournament, kept out of the game's screens: it shows the stored
// score and name, adds score as won stars do, saves and loads the participant file, and plays a
// home visit through the same rule the home screen uses (with its own, looser numbers).
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/events/tournament/TournamentGlue.h"

namespace Tournament {

class TournamentTester : public engine::Behaviour {
public:
    static constexpr int kTimeAppearInADay = 3;
    static constexpr int kScoreDifference = 3000;

    engine::Ref<TournamentUtility> tournamentUtility;
    engine::Ref<DataManager> dataManager;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Text> nameText;

    // The labels take the stored current score and player name.
    void ShowStoredData();
    void IncreaseScore(int amount);
    void SaveParticipants();
    void LoadParticipants();
    // One visit of the home: opens the window when the rule says so; answers the rule. Visits
    // count from 0 as the home's entries do.
    bool PlayHomeVisit();
    int Visits() const { return _visits; }

protected:
    void Start() override { ShowStoredData(); }

private:
    int _visits = 0;
};

}  // namespace Tournament
