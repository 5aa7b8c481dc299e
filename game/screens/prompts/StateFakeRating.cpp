#include "game/screens/prompts/StateFakeRating.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/data/GameData.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/QorvexLibs/Utilities.h"
#include "game/screens/components/TextFadeInThenFlyUp.h"
#include "game/screens/prompts/ForceUpdateChecker.h"
#include "game/screens/prompts/RatingCotroller.h"
#include "game/social/services/LoginManager.h"
#include "sdk/store/LocalStoreReview.h"

namespace {
constexpr const char* kSupportMail = "support@qorvex.games";
}  // namespace

void StateFakeRating::OnEnter(bool isAnim) {
    _starChoose = 0;
    for (auto& star : starImages)
        if (star) star->sprite = emptyStar;
    if (titleStar) titleStar->sprite = fullStar;
    if (chooseStarPart) chooseStarPart->gameObject().SetActive(true);
    if (feedbackPart) feedbackPart->gameObject().SetActive(false);
    if (afterFBPart) afterFBPart->gameObject().SetActive(false);
    if (laterButton) laterButton->gameObject().SetActive(true);
    if (feedbackField) feedbackField->SetText("");
    GameState::OnEnter(isAnim);
}

void StateFakeRating::OnStarClick(int index) {
    for (size_t j = 0; j < starImages.size(); ++j)
        if (starImages[j])
            starImages[j]->sprite = static_cast<int>(j) <= index ? fullStar : emptyStar;
    _starChoose = index + 1;
}

void StateFakeRating::Fly(const std::string& message) {
    if (!flyingText) return;
    flyingText->SetTextValue(message);
    flyingText->StartAnimation(0);
}

void StateFakeRating::OnSendStarBtnClick() {
    if (_starChoose == 5) {
        ShowNativeRating();
    } else if (_starChoose >= 1) {
        if (titleStar) titleStar->sprite = sadStar;
        if (chooseStarPart) chooseStarPart->gameObject().SetActive(false);
        if (feedbackPart) feedbackPart->gameObject().SetActive(true);
    } else {
        Fly("Pick a star first!");
    }
}

void StateFakeRating::ShowNativeRating() {
    if (engine::PlayerPrefs::GetInt(nativeRatingShowKey, 0) == 1) {
        RatingCotroller::RedirectRate();
        OnClose();
        return;
    }
    _androidRatingRoutine = StartRoutine(AndroidRatingRoutine());
    _timeOutRoutine = StartRoutine(TimeoutRoutine());
    RatingCotroller::SetRated();
}

void StateFakeRating::EndReview(bool openStorePage) {
    RestorePanel::instance()->InstantHide();
    if (openStorePage) RatingCotroller::RedirectRate();
    OnClose();
}

engine::Routine StateFakeRating::AndroidRatingRoutine() {
    struct Request {
        bool done = false;
        std::optional<sdk::ReviewInfo> info;
        std::string error;
    };
    auto request = std::make_shared<Request>();
    sdk::StoreReview::Current().RequestReviewFlow(
        [request](std::optional<sdk::ReviewInfo> info, std::string error) {
            request->done = true;
            request->info = std::move(info);
            request->error = std::move(error);
        });
    RestorePanel::instance()->Show("LOADING");
    auto requested = [request] { return request->done; };
    co_await engine::Wait::Until(requested);
    if (!request->error.empty() || !request->info) {
        StopRoutine(_timeOutRoutine);
        EndReview(true);
        co_return;
    }
    auto launched = std::make_shared<std::optional<std::string>>();
    sdk::StoreReview::Current().LaunchReviewFlow(
        *request->info, [launched](std::string error) { *launched = error; });
    auto finished = [launched] { return launched->has_value(); };
    co_await engine::Wait::Until(finished);
    StopRoutine(_timeOutRoutine);
    const bool failed = !(*launched)->empty();
    if (!failed) engine::PlayerPrefs::SetInt(nativeRatingShowKey, 1);
    EndReview(failed);
}

engine::Routine StateFakeRating::TimeoutRoutine() {
    co_await engine::Wait::Seconds(kReviewTimeout);
    StopRoutine(_androidRatingRoutine);
    EndReview(true);
}

std::string StateFakeRating::FeedbackMailLink(const std::string& feedback) {
    const std::string body =
        feedback + engine::Text::Format(
                       "\n\n\n\n\nApp name: {0}\nVersion: {1}\nLanguage: {2}\nModel: {3}\n"
                       "System version: {4}\nUser ID: {5}\nCurrent Level: {6}",
                       "Tessera", ForceUpdate::BuildNumberIdentifier::GetVersion(),
                       engine::Device::Language(), engine::Device::Model(),
                       engine::Device::OperatingSystem(), LoginManager::CurrentUserId(),
                       GameData::GetCurrentLevel() + 1);
    using QorvexLibs::Utilities;
    return std::string("mailto:") + kSupportMail +
           "?subject=" + Utilities::MyEscapeURL("Yorlan Palvine - Feedback") +
           "&body=" + Utilities::MyEscapeURL(body);
}

void StateFakeRating::OnSendFeedbackBtnClick() {
    const std::string feedback = feedbackField ? feedbackField->text() : "";
    // Letters, not bytes: two accented letters are still two.
    if (engine::Utf8::CodePoints(feedback) <= 2) {
        Fly("You need at least\nthree characters!");
        return;
    }
    RatingCotroller::SetRated();
    GameEventLog::sessionFlag = false;
    engine::Application::OpenURL(FeedbackMailLink(feedback));
    if (titleStar) titleStar->sprite = happyStar;
    if (laterButton) laterButton->gameObject().SetActive(false);
    if (feedbackPart) feedbackPart->gameObject().SetActive(false);
    if (afterFBPart) afterFBPart->gameObject().SetActive(true);
}

void StateFakeRating::OnClickLater() { RatingCotroller::GoToNextLevel(); }
void StateFakeRating::OnBackToGameBtnClick() { RatingCotroller::GoToNextLevel(); }
void StateFakeRating::OnClose() { RatingCotroller::GoToNextLevel(); }

StateFakeRating* StateFakeRating::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateFakeRating>("StateFakeRating", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    auto bind = [popup](void (StateFakeRating::*handler)()) {
        return [popup, handler] { (popup->*handler)(); };
    };
    popup->fullStar.path = "Sprites/UI/star";
    popup->emptyStar.path = "Sprites/UI/star_empty";
    popup->happyStar.path = "Sprites/UI/star";
    popup->sadStar.path = "Sprites/UI/star_sad";
    UiLayout::Panel(panel, "Board", {0, 0}, {900, 1000}, "Sprites/UI/popup_back");
    popup->titleDetail =
        UiLayout::Title(panel, {0, 480}, "Rate us", bind(&StateFakeRating::OnClose));
    popup->titleStar =
        UiLayout::Picture(panel, "TitleStar", "Sprites/UI/star", {0, 250}, {180, 180});

    engine::GameObject* choose = UiLayout::Panel(panel, "ChooseStarPart", {0, -120}, {860, 560});
    popup->chooseStarPart = choose->rectTransform();
    UiLayout::Label(choose->transform(), "Question", "How do you like the game?", {0, 170},
                    {800, 90}, 48);
    for (int i = 0; i < 5; ++i) {
        engine::ui::Button* star =
            UiLayout::Button(choose->transform(), "Star" + std::to_string(i), "",
                             {-320.0f + 160.0f * static_cast<float>(i), 30}, {140, 140},
                             [popup, i] { popup->OnStarClick(i); });
        auto* image = star->gameObject().GetComponent<engine::ui::Image>();
        image->sprite = popup->emptyStar;
        popup->starImages.emplace_back(image);
    }
    UiLayout::Button(choose->transform(), "ButtonSend", "Send", {0, -170}, {400, 130},
                     bind(&StateFakeRating::OnSendStarBtnClick));

    engine::GameObject* feedback = UiLayout::Panel(panel, "FeedbackPart", {0, -120}, {860, 560});
    popup->feedbackPart = feedback->rectTransform();
    UiLayout::Label(feedback->transform(), "Ask", "What can we do better?", {0, 200}, {800, 90},
                    48);
    engine::GameObject* fieldBack = UiLayout::Panel(feedback->transform(), "FieldBack", {0, 40},
                                                    {760, 200}, "Sprites/UI/progress_back");
    engine::ui::Text* typed =
        UiLayout::Label(fieldBack->transform(), "FeedbackField", "", {0, 0}, {720, 180}, 40);
    typed->raycastTarget = false;
    if (auto* back = fieldBack->GetComponent<engine::ui::Image>()) back->raycastTarget = true;
    popup->feedbackField = fieldBack->AddComponent<engine::ui::InputField>();
    popup->feedbackField->textComponent = typed;
    popup->feedbackField->characterLimit = kFeedbackLimit;
    UiLayout::Button(feedback->transform(), "ButtonSendFeedback", "Send", {0, -170}, {400, 130},
                     bind(&StateFakeRating::OnSendFeedbackBtnClick));
    feedback->SetActive(false);

    engine::GameObject* after = UiLayout::Panel(panel, "AfterFBPart", {0, -120}, {860, 560});
    popup->afterFBPart = after->rectTransform();
    UiLayout::Label(after->transform(), "Thanks", "Thank you!", {0, 100}, {800, 100}, 60);
    UiLayout::Button(after->transform(), "ButtonBackToGame", "Continue", {0, -120}, {440, 130},
                     bind(&StateFakeRating::OnBackToGameBtnClick));
    after->SetActive(false);

    engine::ui::Button* later = UiLayout::Button(panel, "ButtonLater", "Later", {0, -440},
                                                 {320, 110}, bind(&StateFakeRating::OnClickLater));
    popup->laterButton = later;

    engine::GameObject* fly =
        UiLayout::Create("FlyingText", panel, {0.5f, 0.5f}, {0, -20}, {800, 160});
    fly->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    engine::ui::Text* flyLabel = UiLayout::Label(fly->transform(), "Text", "", 48);
    UiLayout::Place(flyLabel->gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 160});
    auto* flying = fly->AddComponent<TextFadeInThenFlyUp>();
    flying->text = flyLabel->gameObject().rectTransform();
    popup->flyingText = flying;
    return popup;
}
