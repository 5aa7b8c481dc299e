#pragma once
// The game mode of the numbered levels. Every answer about a level comes from one description
// of it, kept until the level changes or the attempt ends in a loss or restart, so the answers
// of one attempt agree even where drawing the description involves chance.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/base/Hook.h"
#include "game/level/content/ClassicLevelData.h"
#include "game/level/content/GameModeController.h"

class BaseExtraObject;

namespace engine {
class Random;
}

class MainGameModeController : public GameModeController {
public:
    // The rating prompt's thresholds and stored flag, the level-complete popup's openings since
    // launch, the home screen's count of wins to show and the popup's side of its entry belong
    // to the game screens; the parts list connects them.
    static inline Hook<int()> RatingFirstShowLevel{10};
    static inline Hook<int()> RatingLoopShowLevel{10};
    static inline Hook<bool()> RatingIsRated;
    static inline Hook<int()> ClearOpenings;
    static inline Hook<void()> CountWinForHomeAnimation;
    static inline Hook<void(StateClear*)> ClearScreenEntered;
    // The once-a-day gate of the rating popup.
    static constexpr const char* RATING_KEY = "RateShow";

    // The description of the level last asked for (none until then, and after a loss).
    std::optional<DataTable::ClassicLevelData> _levelData;

    TileList SpawnAllObjects(int count) override;
    engine::Routine SetupExtraObjects(TileList tiles) override;
    engine::Routine SetupGameEventObjects(TileList tiles) override;
    int GetObjectCountByLevel(int level) override;
    float GetTimeByLevel(int level) override;
    std::vector<std::pair<ExtraObjectType, float>> GetExtraObjectTypeByLevel(int level) override;
    void TrackLevelStart(std::string reason) override;
    void TrackLevelEnd(bool success, std::string reason) override;
    void TrackLevelFail(std::string reason) override;
    void TrackLevelContinue(std::string reason) override;
    int GetCurrentStartIndex() override;
    void IncreaseStartIndex(int amount) override;
    float GetPercentageOfSameObjectTypeByLevel(int level) override;
    void OnClear() override;
    void OnFailedOrRestart() override;
    void DecideWhereToGoAfterClockAddStar() override;
    void OnEnterClearState(StateClear* stateClear) override;
    void StateClearOnNextButtonClicked() override;
    bool IsSaveGameEnableOnThisMode() override { return true; }
    bool IsMainMode() const override { return true; }
    void ClearSaveGame() override;
    void SetCurrentGameData(std::string text) override;
    void SaveGame() override;
    const nlohmann::ordered_json* GetSavedGameData() override;
    std::optional<SavedLevelRecord> ReadSavedGame(std::string& wrong) override;
    bool HasSaveGame() override;
    std::shared_ptr<engine::Sprite> GetGameStateBackgroundSprite() override;
    std::string GetLevelString(int level) override;
    std::string GetLevelTitleString(int level) override;

    LevelDifficulty GetLevelDifficulty(int level);

    // The answers of the live events to the board's request (their callbacks).
    void OnWeeklyChallengeLevelData(int count, GPoolManager::Template objectTemplate,
                                    int collected);
    void OnWeeklyChallengeTutorial(bool show, std::string text);
    void OnButterflyChallengeLevelData(int count, GPoolManager::Template objectTemplate,
                                       int collected, int nextAppear);

    // Puts an extra object of `type` on `owner`, with `partner` as the tile it may take; returns
    // the object, or null when the owner refused it.
    using AttachExtraObject = std::function<BaseExtraObject*(
        DragableObject& owner, ExtraObjectType type, DragableObject& partner)>;
    // One (type, percent) pair of a level over the tiles, through `attach`; returns the number of
    // attempts made (0: the pair is skipped and its type not recorded).
    static int PlaceExtraObjects(const TileList& tiles, ExtraObjectType type, float percent,
                                 const AttachExtraObject& attach);

    // Which of m triples wear a seasonal skin at `level`: all below level 4; from level 4 on,
    // m / 2 uniform draws in [0, m), so at most half.
    static std::vector<bool> SeasonalTriples(int m, int level, engine::Random& random);

    // Whether the rating popup is due on Next: v the number of the coming level, first and step
    // the remote rating numbers, opened the level-complete openings since launch.
    static bool IsRatingDue(int v, int first, int step, int opened, bool rated, bool gateOpen);

private:
    const DataTable::ClassicLevelData& LevelData(int level);
    int RemainingTime() const;
    int PlayingTime(int level, int remaining);
    int GoalsAchieved(int level);

    // The current record's text, as handed over or as last read from the store (empty when
    // neither): reading that text back gives the current record without parsing it again.
    std::string _currentGameDataText;
    // The current record is `_currentGameDataText` itself, its JSON tree not built: a restore
    // reads the stored text straight into its values, and the tree is built only when asked for.
    bool _currentGameDataUnparsed = false;
    // The stored text last read into its values and what came of it: Play asks whether there is
    // a level, then restores it, and one read serves both.
    std::string _readText;
    std::optional<SavedLevelRecord> _read;
    std::string _readWrong;
    bool _readIsJson = false;
    void ReadStored(std::string text);

    bool _wcCallbackDone = false;
    bool _wcTutorialDone = false;
};
