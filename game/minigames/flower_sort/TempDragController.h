#pragma once
// The drag copy: one animated flower that follows the pointer while an item is dragged, and
// which flower id is held and whether the basket under the pointer took it (the baskets read
// and write both on a drop). At rest it waits off the screen.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonData.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace MiniGames::M02FS {

class TempDragController : public Singleton<TempDragController> {
public:
    struct Parts {
        engine::ui::CanvasGroup* tempObjCanvasGroup = nullptr;
        engine::SkeletonAnimation* flower = nullptr;
        engine::ui::Image* flowerImage = nullptr;
        engine::RectTransform* tempObjRect = nullptr;
        engine::RectTransform* mainCanvasRect = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Start() override;
    void Update() override;
    void InitTempObjToDrag(int flowerId, std::shared_ptr<const engine::SkeletonData> data,
                           const std::string& skin);
    void SetDraggedPosition();
    void ResetTempHolder();
    void PlayTmpFlowerIdleEffect() {}

    // The id being dragged, -1 when none.
    int CurrentHoldFlower = -1;
    // The current drag ended on a basket that accepted it.
    bool IsCorrectDrop = false;
    // A drag is in progress.
    bool IsHoldingDrag = false;

    engine::RectTransform* TempObjRect() const { return _parts.tempObjRect; }
    engine::ui::CanvasGroup* TempObjCanvasGroup() const { return _parts.tempObjCanvasGroup; }

private:
    Parts _parts;
    engine::Vec3 _tempObjOriginPos{-300, -300, 0};
};

}  // namespace MiniGames::M02FS
