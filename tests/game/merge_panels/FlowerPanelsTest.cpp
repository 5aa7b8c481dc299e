/*
 * Runs the flower inventory panel, its open button and the album pages against real containers and
 * shared variables, with events that only write to a journal, apart from the slot request. A
 * fixture fills the shared objects, builds the UI while it is inactive, wires it up and then
 * activates it. The test then calls SetUp, acts on slots or entries, and reads the variables, the
 * widgets and the journal lines. Slots and panel meet through the left and right selection
 * variables, which hold slot indices, or -1 for none. Both panels rebuild their entries when a
 * capacity changes, so entries are looked up again after a purchase.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/ImageCodec.h"
#include "engine/web/Network.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "support/merge/CustomerFixtures.h"
#include "tests/game/merge_panels/PanelFixture.h"

using merge_support::Object;
using MergeGame::FlowerCollectionPageContainer;
using MergeGame::FlowerContainerItem;
using MergeGame::FlowerContainerPanel;
using MergeGame::FusionFlowerPageItem;

namespace {

// What the panels raised, in order: "name" or "name amount reason".
class Journal {
public:
    // The listener keeps a pointer to this journal, so the journal has to live as long as the
    // event can be raised; the fixtures hold it as a member. Several events may write to one
    // journal, which is how the order between them becomes visible.
    std::shared_ptr<SoSystem::GameEvent> Event(const std::string& name) {
        auto event = std::make_shared<SoSystem::GameEvent>();
        event->Subcribe(SoSystem::GameEvent::Action(this, name, [this, name](const auto& args) {
            std::string line = name;
            if (args && args->size() >= 2) {
                // The pointer form of any_cast gives null on a type mismatch instead of throwing,
                // so an argument of another type is simply left out of the line. Arguments -20 and
                // "storage" on "gem" give "gem -20 storage".
                if (const int* amount = std::any_cast<int>(&(*args)[0]))
                    line += " " + std::to_string(*amount);
                if (const std::string* reason = std::any_cast<std::string>(&(*args)[1]))
                    line += " " + *reason;
            }
            // A single argument is written only if it is a fusion's pair of branches, as in
            // "started Rose+Tulip". Anything else leaves the bare event name.
            if (args && args->size() == 1)
                if (const auto* info = std::any_cast<MergeGame::FlowerFusionInfo>(&(*args)[0]))
                    line += " " + info->branch1 + "+" + info->branch2;
            lines.push_back(line);
        }));
        return event;
    }
    std::vector<std::string> lines;
};

// Orders start at 1 on each call, so a second call on the same album would repeat them; clear the
// album first. With the genre they make names such as "Rose_Tulip_2".
void AddAlbumFlowers(MergeGame::FlowerCollection& album, int count) {
    for (int i = 0; i < count; ++i) {
        MergeGame::Cloud::FireStoreFusionFlower f;
        f.Genre = "Rose_Tulip";
        f.Order = i + 1;
        album.AddFlower(f);
    }
}

class InventoryPanelTest : public merge_panels::PanelFixture {
protected:
    // The numbers here carry the prices the tests expect. Slots go from 4 to 6, the fifth costing
    // 30 and the sixth 40. A breeding costs 10 plus 5 for each album flower, so 15 with one flower
    // and 20 with two, but nothing while the album is empty.
    void SetUp() override {
        PanelFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Inventory");
        container = holder->AddComponent<MergeGame::MaterialFlowerContainer>();
        container->_baseCapacity = 4;
        container->_maxCapacity = 6;
        container->SetCostValues(30, 10);
        album = std::make_shared<MergeGame::FlowerCollection>();
        album->SetFusionCost(10, 5, 50);
        album->SetInitialSlot(5);
        album->SetCapacity(5);
        gems = std::make_shared<SoSystem::IntegerVariable>();
        left = std::make_shared<SoSystem::IntegerVariable>();
        right = std::make_shared<SoSystem::IntegerVariable>();
        // -1 stands for no choice, because 0 is a real slot index.
        left->SetValue(-1);
        right->SetValue(-1);
        slotRequest = journal.Event("slot");
        // The inventory opens the slot it is asked for, as its synchronizer does.
        slotRequest->Subcribe(SoSystem::GameEvent::Action(
            this, "open", [this](const auto&) { container->OpenNewSlot(); }));
        // Only the journal listens here, so a purchase never lowers `gems`; a test sets the
        // balance itself.
        gemChange = journal.Event("gem");
        insufficient = journal.Event("insufficient");
    }
    void Store(std::vector<std::pair<std::string, int>> flowers, int capacity) {
        std::vector<MaterialFlowerContainerRecord> records;
        // The last argument is the number of records already in the list, so flowers get 0, 1, 2
        // in the order given, and a flower's position in the list is also its slot index in the
        // tests.
        for (const auto& [branch, level] : flowers)
            records.push_back(Object(branch, level, 0, static_cast<int>(records.size())));
        container->Init(records, capacity);
    }
    using MaterialFlowerContainerRecord = MergeGame::MaterialFlowerContainer::Record;

    // The object stays inactive until each field is assigned, so the panel does not become active
    // half wired. The caller still has to call SetUp, after Store has filled the container.
    FlowerContainerPanel* MakePanel() {
        engine::GameObject* go = engine::GameObject::CreateUI("FlowerContainerPanel");
        go->SetActive(false);
        auto* p = go->AddComponent<FlowerContainerPanel>();
        p->_upgradeGraph = graph;
        p->_container = container;
        p->_flowerCollection = album;
        p->_userGem = gems;
        p->_selectedMaterialLeft = left;
        p->_selectedMaterialRight = right;
        p->_onStartedFlowerFusion = journal.Event("started");
        p->_onOutOfCollectionSlot = journal.Event("albumFull");
        p->_onInsufficientGem = insufficient;
        p->_onNoInternet = journal.Event("offline");
        p->_gemCostIcon = engine::GameObject::CreateUI("GemCostIcon", &go->transform());
        p->_leftMaterial = ImageChild("LeftMaterial", *go);
        p->_rightMaterial = ImageChild("RightMaterial", *go);
        p->_fusionButton = ButtonChild("Breed", *go);
        p->_fusionCostText = TextChild("Cost", *go);
        p->_breedText = engine::GameObject::CreateUI("BreedText", &go->transform());
        p->_itemContainer = &engine::GameObject::CreateUI("Slots", &go->transform())->transform();
        // The builder captures the fixture, so the slots use the same container, selection
        // variables and events as the panel. That sharing lets a click in one slot dim the others
        // and update the panel's breed button.
        p->_itemTemplate = engine::Prefab(
            "Slot",
            [this](engine::GameObject& root) {
                auto* item = root.AddComponent<FlowerContainerItem>();
                item->_upgradeGraph = graph;
                item->_flowerContainer = container;
                item->_userGem = gems;
                item->_selectedLeft = left;
                item->_selectedRight = right;
                item->_onInsufficientGem = insufficient;
                item->_onRequestedFlowerContainerSlot = slotRequest;
                item->_onRequestedChangeGem = gemChange;
                item->_selectButton = ButtonChild("Select", root);
                item->_selectedBg = ImageChild("Selected", root);
                item->_normalBg = ImageChild("Normal", root);
                item->_dimBg = ImageChild("Dim", root);
                item->_flowerIcon = ImageChild("Icon", root);
                item->_gemGroup = engine::GameObject::CreateUI("GemGroup", &root.transform());
                item->_gemText = TextChild("GemText", *item->_gemGroup);
            },
            true);
        go->SetActive(true);
        return p;
    }
    // The index counts entries from 0: first the open slots, then the locked one, if any. An entry
    // of another type gives null.
    FlowerContainerItem* Slot(FlowerContainerPanel* p, int i) {
        return dynamic_cast<FlowerContainerItem*>(p->Item(i));
    }

    MergeGame::MaterialFlowerContainer* container = nullptr;
    std::shared_ptr<MergeGame::FlowerCollection> album;
    std::shared_ptr<SoSystem::IntegerVariable> gems, left, right;
    Journal journal;
    std::shared_ptr<SoSystem::GameEvent> slotRequest, gemChange, insufficient;
};

TEST_F(InventoryPanelTest, TheBreedButtonIsFreeForAnEmptyAlbumElseShowsTheCost) {
    Store({{"Rose", 8}}, 4);
    auto* panel = MakePanel();
    panel->SetUp();
    EXPECT_EQ(panel->_fusionCostText->text, "Free breed");
    EXPECT_FALSE(panel->_gemCostIcon->activeSelf());
    EXPECT_FALSE(panel->_breedText->activeSelf());
    // Two flowers end the free breeding: 10 + 2 * 5 = 20. The panel is set up again before the new
    // price is read.
    AddAlbumFlowers(*album, 2);
    panel->SetUp();
    EXPECT_EQ(panel->_fusionCostText->text, "20");
    EXPECT_TRUE(panel->_gemCostIcon->activeSelf());
    EXPECT_TRUE(panel->_breedText->activeSelf());
}

TEST_F(InventoryPanelTest, SlotsShowTheFlowersThenEmptySlotsThenOneLockedSlotBelowTheMaximum) {
    struct Case {
        // Below the maximum of 6 there is one entry more than the capacity, and that extra entry
        // is the one for sale: capacity 4 gives 5 entries, capacity 5 gives 6. At 6 nothing is
        // left to sell, so there are 6 entries and no price.
        int capacity;
        int entries;
        std::string price;  // on the locked slot; empty: none offered
    } cases[] = {{4, 5, "30"}, {5, 6, "40"}, {6, 6, ""}};
    auto* panel = MakePanel();
    // One panel serves all the cases, so this also checks that a new set-up replaces the earlier
    // entries instead of adding to them.
    for (const auto& c : cases) {
        Store({{"Rose", 8}, {"Tulip", 9}}, c.capacity);
        panel->SetUp();
        ASSERT_EQ(panel->ItemCount(), c.entries) << c.capacity;
        int locked = 0;
        for (int i = 0; i < panel->ItemCount(); ++i) {
            FlowerContainerItem* slot = Slot(panel, i);
            if (slot->_gemGroup->activeSelf()) {
                ++locked;
                EXPECT_EQ(slot->_gemText->text, c.price);
                // The locked slot comes right after the open ones, so its index equals the
                // capacity.
                EXPECT_EQ(i, c.capacity);
            }
        }
        EXPECT_EQ(locked, c.price.empty() ? 0 : 1) << c.capacity;
        EXPECT_EQ(Slot(panel, 0)->_flowerIcon->sprite.path, merge_panels::SpriteOf("Rose", 8));
        EXPECT_EQ(Slot(panel, 1)->_flowerIcon->sprite.path, merge_panels::SpriteOf("Tulip", 9));
        EXPECT_TRUE(Slot(panel, 0)->SelectButton()->interactable());
        // Index 2 is the first slot after the two flowers: open but empty, so it has no icon and
        // cannot be chosen.
        EXPECT_FALSE(Shown(Slot(panel, 2)->_flowerIcon.get()));
        EXPECT_FALSE(Slot(panel, 2)->SelectButton()->interactable());
    }
}

TEST_F(InventoryPanelTest, ChoosingABranchDimsItsOtherSlotsAndTheBreedButtonNeedsTwo) {
    Store({{"Rose", 8}, {"Rose", 9}, {"Tulip", 8}, {"Lily", 8}}, 5);
    auto* panel = MakePanel();
    panel->SetUp();
    EXPECT_FALSE(panel->_fusionButton->interactable());
    Slot(panel, 0)->SelectOrDeselect();
    // The variable holds the slot index 0, not the flower's level 8.
    EXPECT_EQ(left->Value(), 0);
    EXPECT_TRUE(Shown(Slot(panel, 0)->_selectedBg.get()));
    EXPECT_TRUE(Shown(Slot(panel, 1)->_dimBg.get()));  // the other rose
    EXPECT_FALSE(Slot(panel, 1)->SelectButton()->interactable());
    EXPECT_FALSE(Shown(Slot(panel, 2)->_dimBg.get()));
    EXPECT_FALSE(Shown(Slot(panel, 4)->_dimBg.get()));  // empty: never dimmed
    EXPECT_FALSE(Slot(panel, 4)->SelectButton()->interactable());
    EXPECT_TRUE(Shown(panel->_leftMaterial.get()));
    EXPECT_EQ(panel->_leftMaterial->sprite.path, merge_panels::SpriteOf("Rose", 8));
    EXPECT_FALSE(panel->_fusionButton->interactable());

    // The left place is taken, so the second choice goes to the right one. Two different branches
    // are now chosen, which enables the breed button.
    Slot(panel, 2)->SelectOrDeselect();
    EXPECT_EQ(right->Value(), 2);
    EXPECT_TRUE(panel->_fusionButton->interactable());
    EXPECT_FALSE(Shown(Slot(panel, 3)->_dimBg.get()));  // a lily: neither chosen branch
    Slot(panel, 3)->SelectOrDeselect();                 // a third: nothing
    EXPECT_EQ(left->Value(), 0);
    EXPECT_EQ(right->Value(), 2);
    EXPECT_FALSE(Slot(panel, 3)->Selected());

    Slot(panel, 0)->SelectOrDeselect();  // deselecting the left frees the left place
    EXPECT_EQ(left->Value(), -1);
    EXPECT_FALSE(Shown(panel->_leftMaterial.get()));
    EXPECT_FALSE(Shown(Slot(panel, 1)->_dimBg.get()));
    EXPECT_FALSE(panel->_fusionButton->interactable());
    // With the left place free and the right still at 2, the lily goes to the left: places fill by
    // which is free, not by the order of choosing.
    Slot(panel, 3)->SelectOrDeselect();
    EXPECT_EQ(left->Value(), 3);
    EXPECT_EQ(right->Value(), 2);
    panel->SetUp();  // a set-up resets the choice
    EXPECT_EQ(left->Value(), -1);
    EXPECT_EQ(right->Value(), -1);
    EXPECT_FALSE(Slot(panel, 3)->Selected());
}

// The offline case also has a full album and no gems, so its single "offline" line shows that the
// connection is tested first and ends the attempt. With one album flower the price is 10 + 5 = 15,
// so 15 gems just suffice and 14 do not.
TEST_F(InventoryPanelTest, StartingABreedingTestsTheConnectionThenTheAlbumThenTheGems) {
    struct Case {
        const char* name;
        bool offline;
        int albumFlowers;  // of 5 slots
        int gems;
        std::string raised;
    } cases[] = {
        {"offline, also short of gems", true, 5, 0, "offline"},
        {"album full", false, 5, 100, "albumFull"},
        {"enough gems", false, 1, 15, "started Rose+Tulip"},
        {"short of gems", false, 1, 14, "insufficient"},
    };
    Store({{"Rose", 8}, {"Tulip", 8}}, 4);
    auto* panel = MakePanel();
    for (const auto& c : cases) {
        // Clearing first makes the flower count, and so the price, depend on this case alone.
        album->Clear();
        AddAlbumFlowers(*album, c.albumFlowers);
        gems->SetValue(c.gems);
        engine::Network::SetOffline(c.offline);
        // SetUp drops the choice left by the previous case. Without it the two calls below could
        // deselect the flowers instead of choosing them.
        panel->SetUp();
        Slot(panel, 0)->SelectOrDeselect();
        Slot(panel, 1)->SelectOrDeselect();
        // Cleared last, so that the comparison sees only what StartFusion raises.
        journal.lines.clear();
        panel->StartFusion();
        EXPECT_EQ(journal.lines, (std::vector<std::string>{c.raised})) << c.name;
    }
    // The offline switch is static and would carry over into later tests. The checks in the loop
    // are EXPECTs, which do not leave the test on failure, so this line is still reached.
    engine::Network::SetOffline(false);
}

TEST_F(InventoryPanelTest, BuyingASlotAsksForItThenForTheGemsAndKeepsTheChoice) {
    Store({{"Rose", 8}, {"Tulip", 8}}, 4);
    // The first extra slot now costs 20 and the next 20 + 10 = 30, so 19 gems are one short and 20
    // are exactly enough.
    container->SetCostValues(20, 10);
    auto* panel = MakePanel();
    panel->SetUp();
    Slot(panel, 0)->SelectOrDeselect();
    gems->SetValue(19);
    Slot(panel, 4)->PurchaseSlot();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"insufficient"}));
    EXPECT_EQ(container->CurrentCapacity(), 4);
    journal.lines.clear();
    gems->SetValue(20);
    Slot(panel, 4)->PurchaseSlot();
    // The slot request opens the slot at once, which already raises the next price to 30. The gem
    // request that follows must still carry the 20 the player was shown.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"slot", "gem -20 storage"}));
    EXPECT_EQ(container->CurrentCapacity(), 5);
    // Rebuilt on the capacity change: the new slot is open, the next one for sale, the choice kept.
    ASSERT_EQ(panel->ItemCount(), 6);
    EXPECT_FALSE(Slot(panel, 4)->_gemGroup->activeSelf());
    EXPECT_TRUE(Slot(panel, 5)->_gemGroup->activeSelf());
    EXPECT_EQ(Slot(panel, 5)->_gemText->text, "30");
    EXPECT_EQ(left->Value(), 0);
    EXPECT_TRUE(Shown(Slot(panel, 0)->_selectedBg.get()));
}

TEST_F(InventoryPanelTest, TheOpenButtonAppearsOnTheFrameAfterTheInventoryIsReached) {
    engine::GameObject* go = engine::GameObject::CreateUI("OpenFlowerContainerButton");
    go->SetActive(false);
    auto* open = go->AddComponent<MergeGame::OpenFlowerContainerButton>();
    open->_flowerContainer = container;
    open->_button = engine::GameObject::CreateUI("Button", &go->transform());
    go->SetActive(true);
    EXPECT_FALSE(open->_button->activeSelf());
    // Frames alone do not reveal the button; it takes the container's dirty flag and then one more
    // frame.
    Step(3);
    EXPECT_FALSE(open->_button->activeSelf());
    container->SetContainerDirty(true);
    Step();
    EXPECT_TRUE(open->_button->activeSelf());
}

// --- album ---

TEST(AlbumPagesTest, CapacityPlusOneEntriesOnPagesOfNineTheLastForSale) {
    // The entries are the capacity plus one, nine to a page. Capacity 8 fills one page exactly, 9
    // puts its tenth entry alone on a second page, 17 fills two pages, and 0 still has a page with
    // the slot for sale.
    struct Case {
        int capacity, flowers;
        size_t pages;
        int shownOnLastPage;
    } cases[] = {{8, 0, 1, 9}, {8, 3, 1, 9}, {9, 2, 2, 1}, {17, 0, 2, 9}, {0, 0, 1, 1}};
    for (const auto& c : cases) {
        MergeGame::FlowerCollection album;
        album.SetInitialSlot(c.capacity);
        album.SetCapacity(c.capacity);
        AddAlbumFlowers(album, c.flowers);
        const auto pages = FlowerCollectionPageContainer::Pages(album);
        ASSERT_EQ(pages.size(), c.pages) << c.capacity;
        int shown = 0;
        for (const auto& entry : pages.back()) shown += entry.active ? 1 : 0;
        EXPECT_EQ(shown, c.shownOnLastPage) << c.capacity;
        // The entry for sale has index `capacity` in the whole album, so the remainder is its
        // place on the last page: 8 for capacity 17, 0 for capacity 9.
        const int sale = c.capacity % 9;
        EXPECT_EQ(pages.back()[static_cast<size_t>(sale)],
                  (FusionFlowerPageItem{0, "", 0, false, true}))
            << c.capacity;
        for (int i = 0; i < c.flowers; ++i) {
            EXPECT_EQ(pages[0][static_cast<size_t>(i)],
                      (FusionFlowerPageItem{i + 1, "Rose_Tulip", i + 1, true, true}));
        }
        // An open empty slot differs from the one for sale only in its fourth value. The check
        // keeps to capacities up to 9, where the open slots all lie on the first page; capacity 8
        // with 3 flowers has its first empty one at index 3.
        if (c.flowers < c.capacity && c.capacity <= 9) {
            EXPECT_EQ(pages[0][static_cast<size_t>(c.flowers)],
                      (FusionFlowerPageItem{0, "", 0, true, true}));
        }
    }
}

class AlbumPanelTest : public merge_panels::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        album = std::make_shared<MergeGame::FlowerCollection>();
        // The initial slots equal the capacity, so no extra slot has been bought yet: the next
        // costs the base 50 and the one after it 50 + 25 = 75.
        album->SetInitialSlot(8);
        album->SetCapacity(8);
        album->SetSlotBaseCost(50);
        album->SetSlotExtraCostMultiplier(25);
        gems = std::make_shared<SoSystem::IntegerVariable>();
        inspecting = std::make_shared<SoSystem::StringVariable>();
        textures = std::make_shared<MergeGame::FusionFlowerTextureContainer>();
    }
    FlowerCollectionPageContainer* MakeAlbum() {
        engine::GameObject* go = engine::GameObject::CreateUI("FlowerCollection");
        go->SetActive(false);
        auto* c = go->AddComponent<FlowerCollectionPageContainer>();
        c->_collections = album;
        c->_leftButton = ButtonChild("Left", *go);
        c->_rightButton = ButtonChild("Right", *go);
        c->_pageTemplate = engine::Prefab(
            "Page",
            [this](engine::GameObject& root) {
                auto* page = root.AddComponent<MergeGame::FlowerCollectionPage>();
                // The templates are nested: a page is built with its own entry template, and
                // BuildEntry then wires each entry to the fixture's album, gems and textures.
                page->_itemTemplate = engine::Prefab(
                    "Entry", [this](engine::GameObject& e) { BuildEntry(e); }, true);
            },
            true);
        go->SetActive(true);
        return c;
    }
    void BuildEntry(engine::GameObject& e) {
        auto* item = e.AddComponent<MergeGame::FlowerCollectionPageItem>();
        item->_textureContainer = textures;
        item->_flowerCollection = album;
        item->_userGem = gems;
        item->_inspectingFlower = inspecting;
        // Each entry gets events of its own, yet they write to the one journal, so a line tells
        // what was raised but not by which entry.
        item->_openInspectingPanelCommand = journal.Event("inspect");
        item->_requestChangeUserGem = journal.Event("gem");
        item->_onInsufficientGem = journal.Event("insufficient");
        item->_flowerImage = engine::GameObject::CreateUI("Flower", &e.transform())
                                 ->AddComponent<MergeGame::RuntimeSpriteImage>();
        item->_collectionOrderText = TextChild("Order", e);
        item->_costText = TextChild("Cost", e);
        for (auto* group : {&item->_collectionOrderGroup, &item->_inactiveBg, &item->_loadingImage,
                            &item->_getSlotText, &item->_purchaseButtonGroup})
            *group = engine::GameObject::CreateUI("Group", &e.transform());
    }
    // The index is a place on the page now shown, 0 to 8, not in the whole album. Null if there is
    // no such page.
    MergeGame::FlowerCollectionPageItem* Entry(FlowerCollectionPageContainer* c, int i) {
        auto* page = dynamic_cast<MergeGame::FlowerCollectionPage*>(c->Page());
        return page ? page->ManagedItem(i) : nullptr;
    }

    std::shared_ptr<MergeGame::FlowerCollection> album;
    std::shared_ptr<SoSystem::IntegerVariable> gems;
    std::shared_ptr<SoSystem::StringVariable> inspecting;
    std::shared_ptr<MergeGame::FusionFlowerTextureContainer> textures;
    Journal journal;
};

TEST_F(AlbumPanelTest, BuyingTheSlotForSaleGrowsTheAlbumAndRebuildsThePages) {
    auto* container = MakeAlbum();
    container->SetUp();
    ASSERT_EQ(container->PageCount(), 1);
    EXPECT_FALSE(container->_leftButton->interactable());
    EXPECT_FALSE(container->_rightButton->interactable());
    auto* sale = Entry(container, 8);
    ASSERT_TRUE(sale);
    EXPECT_TRUE(sale->gameObject().activeSelf());
    EXPECT_TRUE(sale->_purchaseButtonGroup->activeSelf());
    EXPECT_FALSE(Entry(container, 0)->_purchaseButtonGroup->activeSelf());
    EXPECT_EQ(sale->_costText->text, "50");

    gems->SetValue(49);
    sale->PurchaseSlot();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"insufficient"}));
    EXPECT_EQ(album->Capacity(), 8);
    journal.lines.clear();
    gems->SetValue(50);
    sale->PurchaseSlot();
    // Nothing listens to the gem request but the journal, so the entry itself must have grown the
    // album.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"gem -50 album"}));
    EXPECT_EQ(album->Capacity(), 9);
    ASSERT_EQ(container->PageCount(), 2);  // rebuilt on the capacity change
    EXPECT_FALSE(container->_leftButton->interactable());
    EXPECT_TRUE(container->_rightButton->interactable());
    // Entry 8 is now an ordinary open slot, and the one for sale has moved to the second page. The
    // hidden price text still follows the album's next price, 75.
    EXPECT_FALSE(Entry(container, 8)->_purchaseButtonGroup->activeSelf());
    EXPECT_EQ(Entry(container, 8)->_costText->text, "75");
}

TEST_F(AlbumPanelTest, AnEntryShowsItsFlowersIconAndNamesItForTheInspectPanel) {
    auto icon = engine::Image::Create(8, 6);
    ASSERT_TRUE(icon);
    const auto jpeg = engine::ImageCodec::EncodeJpeg(*icon);
    ASSERT_TRUE(jpeg);
    // The icon file must exist before the entry is set up to load it. Its name is the genre, the
    // order and "_icon.jpg"; order 2 belongs to the entry at index 1.
    ASSERT_TRUE(MergeGame::FileIO::WriteByte("Rose_Tulip_2_icon.jpg", *jpeg));
    AddAlbumFlowers(*album, 2);
    auto* container = MakeAlbum();
    container->SetUp();
    Step(2);
    auto* entry = Entry(container, 1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->_collectionOrderText->text, "2");
    EXPECT_TRUE(entry->_collectionOrderGroup->activeSelf());
    ASSERT_TRUE(entry->_flowerImage->sprite);
    // The width of 8 matches the image written above, so the sprite comes from that file.
    EXPECT_EQ(entry->_flowerImage->sprite->texture->width(), 8);
    EXPECT_EQ(entry->_flowerImage->sprite->pivot, (engine::Vec2{0, 0}));
    EXPECT_FALSE(entry->_loadingImage->activeSelf());
    EXPECT_FALSE(Entry(container, 3)->_collectionOrderGroup->activeSelf());  // an empty slot
    EXPECT_FALSE(Entry(container, 3)->_flowerImage->gameObject().activeSelf());

    entry->InspectFlower();
    EXPECT_EQ(inspecting->Value(), "Rose_Tulip_2");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"inspect"}));
    // Hiding the entry frees the icon it loaded.
    const auto texture = entry->FlowerTexture();
    // The test holds its own handle to the texture, so the width of 0 shows that the texture
    // itself was released, not merely taken off the image.
    entry->gameObject().SetActive(false);
    EXPECT_EQ(texture->width(), 0);
    EXPECT_FALSE(entry->_flowerImage->sprite);
}

}  // namespace
