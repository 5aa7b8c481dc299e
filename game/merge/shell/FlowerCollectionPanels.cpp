#include "game/merge/shell/FlowerCollectionPanels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MergeGame {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Raise(const std::shared_ptr<SoSystem::GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

std::string InspectedFlowerName(const std::string& genre, int32_t order) {
    return engine::Text::Format("{0}_{1}", genre, order);
}

// --- page container ---

std::vector<FusionFlowerPage> FlowerCollectionPageContainer::Pages(
    const FlowerCollection& collection) {
    const int32_t capacity = std::max(0, collection.Capacity());
    const std::vector<FusionFlower> flowers = collection.AllFlowers();
    std::vector<FusionFlowerPageItem> entries;
    entries.reserve(static_cast<size_t>(capacity) + 1);
    for (int32_t i = 0; i < capacity; ++i) {
        if (static_cast<size_t>(i) < flowers.size()) {
            const FusionFlower& f = flowers[static_cast<size_t>(i)];
            entries.push_back({i + 1, f.genre, f.order, true, true});
        } else {
            entries.push_back({0, "", 0, true, true});
        }
    }
    entries.push_back({0, "", 0, false, true});  // the slot for sale
    const size_t pageCount = (entries.size() + ItemPerPage - 1) / ItemPerPage;
    std::vector<FusionFlowerPage> pages(pageCount, FusionFlowerPage(ItemPerPage));
    for (size_t i = 0; i < entries.size(); ++i)
        pages[i / ItemPerPage][i % ItemPerPage] = entries[i];
    return pages;
}

void FlowerCollectionPageContainer::SetUp() {
    if (!_collections) return;
    SetPagesData(Pages(*_collections));
    RefreshDisplay();
}

void FlowerCollectionPageContainer::HandleDisplayIndexChanged() {
    if (_leftButton) _leftButton->SetInteractable(_displayingPageIndex > 0);
    if (_rightButton) _rightButton->SetInteractable(_displayingPageIndex < PageCount() - 1);
}

void FlowerCollectionPageContainer::OnEnable() {
    if (_listening || !_collections) return;
    _listening = true;
    _collections->OnCapacityChanged.Subscribe(
        SoSystem::Handler<>::Bind(this, &FlowerCollectionPageContainer::SetUp, "SetUp"));
}

void FlowerCollectionPageContainer::OnDisable() {
    if (!_listening) return;
    _listening = false;
    if (_collections)
        _collections->OnCapacityChanged.Unsubscribe(
            SoSystem::Handler<>::Bind(this, &FlowerCollectionPageContainer::SetUp));
}

// --- page ---

void FlowerCollectionPage::OnEnable() { MakeItems(); }

void FlowerCollectionPage::MakeItems() {
    if (!_managedItems.empty()) return;
    engine::Transform* parent = _itemContainer ? _itemContainer.get() : &transform();
    for (int i = 0; i < FlowerCollectionPageContainer::ItemPerPage; ++i) {
        engine::GameObject* go = engine::GameObject::Instantiate(_itemTemplate, parent);
        auto* item = go ? go->GetComponent<FlowerCollectionPageItem>() : nullptr;
        if (!item) {
            engine::Log::Error("FlowerCollectionPage - ", gameObject().name(),
                               ": the entry template carries no album entry");
            if (go) engine::GameObject::Destroy(go);
            _managedItems.clear();
            return;
        }
        _managedItems.emplace_back(item);
    }
}

void FlowerCollectionPage::SetUpDisplay(const FusionFlowerPage& data) {
    MakeItems();
    for (const auto& item : _managedItems)
        if (item) item->gameObject().SetActive(false);
    for (size_t i = 0; i < _managedItems.size() && i < data.size(); ++i) {
        FlowerCollectionPageItem* item = _managedItems[i].get();
        if (!item) continue;
        item->SetUp(data[i]);
        item->gameObject().SetActive(data[i].active);
    }
}

FlowerCollectionPageItem* FlowerCollectionPage::ManagedItem(int i) const {
    return i >= 0 && i < static_cast<int>(_managedItems.size())
               ? _managedItems[static_cast<size_t>(i)].get()
               : nullptr;
}

// --- album entry ---

void FlowerCollectionPageItem::SetUp(const FusionFlowerPageItem& data) {
    _genre = data.genre;
    _order = data.order;
    SetUpFlowerImage();
    if (_collectionOrderText)
        _collectionOrderText->text = std::to_string(data.collectionDisplayOrder);
    if (_costText && _flowerCollection)
        _costText->text = std::to_string(_flowerCollection->CollectionSlotCost());
    Show(_collectionOrderGroup, !data.genre.empty());
    Show(_inactiveBg, !data.available);
    Show(_getSlotText, !data.available);
    Show(_purchaseButtonGroup, !data.available);
}

void FlowerCollectionPageItem::FreeImage() {
    ++_imageRequest;  // an answer still on its way is for the old flower
    if (_flowerImage && _flowerImage->sprite == _flowerSprite) _flowerImage->sprite = nullptr;
    _flowerSprite.reset();
    if (_flowerTexture) _flowerTexture->Destroy();
    _flowerTexture.reset();
}

void FlowerCollectionPageItem::SetUpFlowerImage() {
    if (_genre.empty()) {
        FreeImage();
        if (_flowerImage) _flowerImage->gameObject().SetActive(false);
        return;
    }
    FreeImage();
    if (_flowerImage) _flowerImage->gameObject().SetActive(true);
    Show(_loadingImage, true);
    if (!_textureContainer) return;
    const int request = _imageRequest;
    engine::Ref<FlowerCollectionPageItem> self(this);
    _textureContainer->GetFlowerIconTexture(
        _genre, _order,
        [self, request](std::shared_ptr<engine::Image> texture, const std::string&) {
            if (!self || self->_imageRequest != request) {
                return;  // a newer flower or a hidden view: the texture is not ours to keep
            }
            if (!texture) return;  // the loading picture stays: no icon to show
            self->_flowerTexture = texture;
            self->_flowerSprite = RuntimeSprite::Over(texture, {0, 0});
            if (self->_flowerImage) self->_flowerImage->sprite = self->_flowerSprite;
            Show(self->_loadingImage, false);
        });
}

void FlowerCollectionPageItem::InspectFlower() {
    if (_inspectingFlower) _inspectingFlower->SetValue(InspectedFlowerName(_genre, _order));
    Raise(_openInspectingPanelCommand);
}

void FlowerCollectionPageItem::PurchaseSlot() {
    if (!_flowerCollection) return;
    const int32_t price = _flowerCollection->CollectionSlotCost();
    if (!_userGem || _userGem->Value() < price) {
        Raise(_onInsufficientGem);
        return;
    }
    _flowerCollection->OpenNewSlot();
    if (_requestChangeUserGem)
        _requestChangeUserGem->Raise(SoSystem::EventArgs{-price, std::string(kSlotReason)});
}

void FlowerCollectionPageItem::OnDisable() { FreeImage(); }

// --- compact album item ---

void FlowerCollectionItem::SetUp(const FusionFlower& flower) {
    _genre = flower.genre;
    _order = flower.order;
    ResetState();
    if (!_textureContainer) return;
    const int request = ++_imageRequest;
    engine::Ref<FlowerCollectionItem> self(this);
    _textureContainer->GetFlowerIconTexture(
        flower, [self, request](std::shared_ptr<engine::Image> texture, const std::string&) {
            if (!self || self->_imageRequest != request || !texture || !self->_flowerIcon) return;
            self->_flowerIcon->sprite =
                RuntimeSprite::Over(texture, {0.5f, 0.5f}, static_cast<float>(texture->width()));
        });
}

void FlowerCollectionItem::SelectFlower() {
    if (_inspectingFlower) _inspectingFlower->SetValue(InspectedFlowerName(_genre, _order));
}

void FlowerCollectionItem::ResetState() {
    ++_imageRequest;
    if (!_flowerIcon || !_flowerIcon->sprite) return;
    if (_flowerIcon->sprite->texture) _flowerIcon->sprite->texture->Destroy();
    _flowerIcon->sprite = nullptr;
}

// --- open button ---

}  // namespace MergeGame
