#pragma once
// Shows one fused flower at full size: the flower just bred (the inspected name is empty) or an
// album flower named "{genre}_{order}", loaded through the texture container, with its two
// parent branches when opened from the album; and shares its picture through the device's share
// sheet. The panel owns the album textures it loaded and frees them on ResetState; the bred
// flower's sprite belongs to the breeding. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/album/FusionFlowerTextureContainer.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/ui/UICallbacks.h"
#include "game/merge/shell/RuntimeSprite.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace MergeGame {

class FusionFlowerInspecPanel : public engine::Behaviour {
public:
    static constexpr const char* kShareFileName = "Image.png";
    static constexpr const char* kShareText =
        "Just added this beautiful flower to my collection in Yorlan Palvine! \xF0\x9F\x8C\xB8 "
        "How's your garden growing?";
    // The parents are shown at the level the inventory takes flowers from.
    static constexpr int kParentLevel = 8;

    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradeGraph;
    std::shared_ptr<SpriteVariable> _fusionSprite;
    std::shared_ptr<FusionFlowerTextureContainer> _textureContainer;
    std::shared_ptr<FlowerCollection> _collection;
    std::shared_ptr<SoSystem::StringVariable> _inspectingFlower;
    UICallbacks OnSharedSuccess;
    bool _fromAlbum = false;
    engine::Ref<RuntimeSpriteImage> _fusionFlowerImage;
    engine::Ref<engine::ui::Button> _shareButton, _viewAlbumButton, _closeButton;
    engine::Ref<engine::ui::Image> _leftMat, _rightMat;

    void SetUp();
    void ResetState();
    void ShareFlower();
    void SetUpFusionInfo();
    // Of the inspected name: genre = parts 0 and 1 joined by "_", order = part 2 (0 when it is
    // not a decimal integer).
    std::pair<std::string, int32_t> ParseFlowerInfo() const;

    engine::ui::Button* GetViewAlbumButton() const;
    engine::ui::Button* GetShareButton() const;
    engine::ui::Button* GetCloseButton() const;

private:
    void LoadAlbumFlower();
    void SetShareable(bool on);

    std::shared_ptr<engine::Image> _loadedTexture;
    int _loadRequest = 0;
};

}  // namespace MergeGame
