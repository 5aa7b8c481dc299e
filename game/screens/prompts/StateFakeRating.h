#pragma once
// The star rating popup "StateFakeRating": five stars; one to four lead to a feedback form sent
// by mail, five to the app store's in-app review, which falls back to the store page on an
// error or when it has not answered after 6 s. Every way out goes on to the next level.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/state/GameState.h"

class TextFadeInThenFlyUp;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace testing_support {
struct FakeRatingProbe;
}

class StateFakeRating : public GameState {
public:
    static constexpr const char* nativeRatingShowKey = "native_show_rating";
    static constexpr float kReviewTimeout = 6;

    // What the player types; the mail link keeps it short.
    static constexpr int kFeedbackLimit = 1000;

    int StarChoose() const { return _starChoose; }

    void OnEnter(bool isAnim) override;
    void OnStarClick(int index);
    void OnSendStarBtnClick();
    void OnSendFeedbackBtnClick();
    void OnClickLater();
    void OnBackToGameBtnClick();
    void OnClose();

    // The mailto: link of the feedback (subject and body encoded).
    static std::string FeedbackMailLink(const std::string& feedback);

    static StateFakeRating* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // Tests read and arrange the popup's widgets through this one helper.
    friend struct testing_support::FakeRatingProbe;

    engine::Ref<engine::ui::Image> titleStar;
    engine::ui::Sprite sadStar, happyStar;
    std::vector<engine::Ref<engine::ui::Image>> starImages;
    engine::ui::Sprite emptyStar, fullStar;
    engine::Ref<engine::ui::InputField> feedbackField;
    engine::Ref<engine::ui::Button> laterButton;
    engine::Ref<engine::RectTransform> chooseStarPart, feedbackPart, afterFBPart;
    engine::Ref<TextFadeInThenFlyUp> flyingText;

    void ShowNativeRating();
    void Fly(const std::string& message);
    void EndReview(bool openStorePage);
    engine::Routine AndroidRatingRoutine();
    engine::Routine TimeoutRoutine();

    int _starChoose = 0;
    engine::RoutineHandle _androidRatingRoutine, _timeOutRoutine;
};
