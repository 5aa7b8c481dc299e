#pragma once
// The album panel: the album's fused flowers on pages of nine (its capacity's slots, then one
// slot offered for gems), page buttons that refuse past either end, entries that load their
// flower's icon and open it in the inspect panel, and the compact album item. Also the merge
// screen's button that opens the album once it has a new flower. Entry views own the icon
// textures they loaded and free them when replaced or hidden. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/album/FusionFlower.h"
#include "game/merge/core/album/FusionFlowerTextureContainer.h"
#include "game/merge/core/ui/BaseSlidablePage.h"
#include "game/merge/core/ui/BaseSlidablePageContainer.h"
#include "game/merge/core/ui/BaseUIListItem.h"
#include "game/merge/shell/PolledOpenButton.h"
#include "game/merge/shell/RuntimeSprite.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace MergeGame {

class FlowerCollectionPageItem;

class FlowerCollectionPageContainer;

// One album entry as shown.
struct FusionFlowerPageItem {
    int32_t collectionDisplayOrder = 0;  // 1-based place in the album; 0 without a flower
    std::string genre;
    int32_t order = 0;
    bool available = false;  // an owned slot
    bool active = false;     // shown
    bool operator==(const FusionFlowerPageItem&) const = default;
};
using FusionFlowerPage = std::vector<FusionFlowerPageItem>;

// "{genre}_{order}": the inspected flower's name, split again by the inspect panel.
std::string InspectedFlowerName(const std::string& genre, int32_t order);

class FlowerCollectionPageContainer : public BaseSlidablePageContainer<FusionFlowerPage> {
public:
    static constexpr int ItemPerPage = 9;

    // Set up with the scene.
    std::shared_ptr<FlowerCollection> _collections;
    engine::Ref<engine::ui::Button> _leftButton, _rightButton;

    void SetUp();
    void RefreshDataThenDisplay() { SetUp(); }
    void HandleDisplayIndexChanged() override;
    // The pages for an album: capacity + 1 entries, nine a page, the last place for sale.
    static std::vector<FusionFlowerPage> Pages(const FlowerCollection& collection);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _listening = false;
};

class FlowerCollectionPage : public BaseSlidablePage<FusionFlowerPage> {
public:
    // Set up with the scene.
    engine::Prefab _itemTemplate;  // its root carries a FlowerCollectionPageItem
    engine::Ref<engine::Transform> _itemContainer;

    void OnEnable() override;
    void SetUpDisplay(const FusionFlowerPage& data) override;
    FlowerCollectionPageItem* ManagedItem(int i) const;

private:
    void MakeItems();
    std::vector<engine::Ref<FlowerCollectionPageItem>> _managedItems;
};

class FlowerCollectionPageItem : public engine::Behaviour {
public:
    static constexpr const char* kSlotReason = "album";

    // Set up with the scene.
    std::shared_ptr<FusionFlowerTextureContainer> _textureContainer;
    std::shared_ptr<FlowerCollection> _flowerCollection;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem;
    std::shared_ptr<SoSystem::StringVariable> _inspectingFlower;
    std::shared_ptr<SoSystem::GameEvent> _openInspectingPanelCommand,
        _requestChangeUserGem,  // [-price, "album"]
        _onInsufficientGem;
    engine::Ref<RuntimeSpriteImage> _flowerImage;
    engine::Ref<engine::ui::Text> _collectionOrderText, _costText;
    engine::Ref<engine::GameObject> _collectionOrderGroup, _inactiveBg, _loadingImage, _getSlotText,
        _purchaseButtonGroup;

    void SetUp(const FusionFlowerPageItem& data);
    void SetUpFlowerImage();
    void InspectFlower();
    void PurchaseSlot();
    void OnDisable() override;

    const std::string& Genre() const { return _genre; }
    int32_t Order() const { return _order; }
    const std::shared_ptr<engine::Image>& FlowerTexture() const { return _flowerTexture; }

private:
    void FreeImage();

    std::string _genre;
    int32_t _order = 0;
    std::shared_ptr<engine::Image> _flowerTexture;
    std::shared_ptr<RuntimeSprite> _flowerSprite;
    int _imageRequest = 0;  // a later request makes an earlier answer stale
};

// A compact view of one album flower (an alternative list of the album).
class FlowerCollectionItem : public BaseUIListItem<FusionFlower> {
public:
    // Set up with the scene.
    std::shared_ptr<FusionFlowerTextureContainer> _textureContainer;
    std::shared_ptr<SoSystem::StringVariable> _inspectingFlower;
    engine::Ref<RuntimeSpriteImage> _flowerIcon;

    void SetUp(const FusionFlower& flower) override;
    void SelectFlower();
    void ResetState() override;

private:
    std::string _genre;
    int32_t _order = 0;
    int _imageRequest = 0;
};

// The merge screen's button that opens the album: shown while the album has news.
class OpenFlowerCollectionButton : public PolledOpenButton {
public:
    // Set up with the scene.
    std::shared_ptr<FlowerCollection> _collection;

protected:
    bool Shown() const override { return _collection && _collection->IsDirty(); }
};

}  // namespace MergeGame
