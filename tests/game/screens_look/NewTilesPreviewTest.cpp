// The new-tiles popup shows the unlocked pack's tiles through its preview camera: the pixels of
// its raw image are the tiles, not an empty picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ScreenLook.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/screens/level_end/StateNewPack.h"

namespace {

class NewTilesPreviewTest : public screens_look::GameSceneInWindow {
protected:
    void SetUp() override {
        GameSceneInWindow::SetUp();
        // The tile tables, as the loader scene reads them at launch.
        DataTable::LocalModelManager::Instance().Init();
        Open(3);
        if (HasFatalFailure()) return;
        popup = dynamic_cast<StateNewPack*>(states->FindPopupByName("NewPack"));
        ASSERT_NE(popup, nullptr);
    }

    // The preview's pixels, a grid of 16 x 12 samples across the raw image.
    std::vector<engine::Rgba8> Preview() const {
        const engine::Rect r =
            engine::ui::RectTransformUtility::ScreenRect(*popup->rawImage->rectTransform());
        std::vector<engine::Rgba8> out;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                out.push_back(window->PixelAt(
                    {r.x + (x + 0.5f) * r.width / 16, r.y + (y + 0.5f) * r.height / 12}));
        return out;
    }
    static int Differing(const std::vector<engine::Rgba8>& a, const std::vector<engine::Rgba8>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) >
                30)
                ++n;
        return n;
    }

    StateNewPack* popup = nullptr;
};

TEST_F(NewTilesPreviewTest, ThePreviewHoldsTheFourNewTiles) {
    // No pack unlocked yet: the popup opens with nothing on its stage.
    states->LoadPopup("NewPack");
    StepSeconds(1.5);
    ASSERT_TRUE(popup->ShowingObjects.empty());
    const auto empty = Preview();
    states->ExitPopUp();
    StepSeconds(1.0);

    // The first pack unlocked, all four tiles new.
    NewPackController::SetTotalPackUnlocked(1);
    StateNewPack::fromIndex(0);
    states->LoadPopup("NewPack");
    StepSeconds(1.5);
    ASSERT_EQ(popup->ShowingObjects.size(), 4u);
    const auto shown = Preview();
    // Well over a tenth of the picture changed: the tiles' faces, not a stray pixel.
    EXPECT_GT(Differing(empty, shown), static_cast<int>(shown.size() / 10));
}

}  // namespace
