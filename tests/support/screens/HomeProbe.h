#pragma once
// The one door through which tests read and arrange the home screen's widgets and state, which it
// keeps to itself. Readers carry the screen's own field names and give the field itself, so a test
// that arranges a state says which field it sets.
#include "game/screens/home/StateHome.h"

namespace testing_support {

struct HomeProbe {
    explicit HomeProbe(StateHome* h) : home(*h) {}
    explicit HomeProbe(StateHome& h) : home(h) {}

    auto& _autoShowPopupStep() const { return home._autoShowPopupStep; }
    auto& _playClickBlockedTimes() const { return home._playClickBlockedTimes; }
    auto& bottomController() const { return home.bottomController; }
    auto& BottomNavigationBarTabs() const { return home.BottomNavigationBarTabs; }
    auto& ButtonEventOffer() const { return home.ButtonEventOffer; }
    auto& ButtonLevelChest() const { return home.ButtonLevelChest; }
    auto& ButtonPiggyBank() const { return home.ButtonPiggyBank; }
    auto& ButtonPlay() const { return home.ButtonPlay; }
    auto& Coin() const { return home.Coin; }
    auto& CoinQuanlity() const { return home.CoinQuanlity; }
    auto& count() const { return home.count; }
    auto& ForceShowFakeAdMiniGamePopup() const { return home.ForceShowFakeAdMiniGamePopup; }
    auto& iconBtnAnimManager() const { return home.iconBtnAnimManager; }
    auto& ImageProgressLevel() const { return home.ImageProgressLevel; }
    auto& ImageProgressStar() const { return home.ImageProgressStar; }
    auto& ItemBottom_Guild() const { return home.ItemBottom_Guild; }
    auto& ItemBottom_Home() const { return home.ItemBottom_Home; }
    auto& LevelChestCompletePart() const { return home.LevelChestCompletePart; }
    auto& LevelChestIncompletePart() const { return home.LevelChestIncompletePart; }
    auto& ListGameEventNodes() const { return home.ListGameEventNodes; }
    auto& PiggyBank() const { return home.PiggyBank; }
    auto& piggyBankSequence() const { return home.piggyBankSequence; }
    auto& playButton() const { return home.playButton; }
    auto& ProgressLevelStarBorderValue() const { return home.ProgressLevelStarBorderValue; }
    auto& SequenceLevelChest() const { return home.SequenceLevelChest; }
    auto& SequenceStarChest() const { return home.SequenceStarChest; }
    auto& StarChestCompletePart() const { return home.StarChestCompletePart; }
    auto& StarChestImage() const { return home.StarChestImage; }
    auto& StarChestInconpletePart() const { return home.StarChestInconpletePart; }
    auto& stateHomeAnimation() const { return home.stateHomeAnimation; }
    auto& TextLevelChestProgress() const { return home.TextLevelChestProgress; }
    auto& TextStarChestProgress() const { return home.TextStarChestProgress; }

    StateHome& home;
};

}  // namespace testing_support
