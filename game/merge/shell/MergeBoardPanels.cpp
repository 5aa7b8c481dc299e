/*
 * Builds the merge board's screen in code: the counters at the top, the components that answer
 * board events, and the panels, then ties them together. Build makes one set of shared events and
 * passes it with the mode state to the helpers, so a component that raises an event and one that
 * listens hold the same object. Events can outlive the board, so the handlers added while building
 * keep a Ref to their target and check it first. MergeBoardScreen refreshes the customer panel
 * while it is enabled.
 */
#include "game/merge/shell/MergeBoardPanels.h"

#include <string>

#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/so/BoolVariable.h"
#include "game/merge/core/album/FlowerCollectionSynchronizer.h"
#include "game/merge/core/album/FusionFlowerTextureContainer.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/customers/CustomerProgressSynchronizer.h"
#include "game/merge/core/customers/GreenHeartGenerator.h"
#include "game/merge/core/customers/RequirementTagger.h"
#include "game/merge/core/toolkit/FloatVariableToText.h"
#include "game/merge/core/toolkit/IntegerVariableToText.h"
#include "game/merge/core/ui/DailyMissionPanel.h"
#include "game/merge/core/ui/MergeLayoutParts.h"
#include "game/merge/core/ui/MergePanelLayouts.h"
#include "game/merge/core/ui/TopPanel.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/shell/ApiList.h"
#include "game/merge/shell/BranchInfoPanel.h"
#include "game/merge/shell/CheatPanel.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/FlowerFuser.h"
#include "game/merge/shell/FlowerFusionProcessPanel.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"
#include "game/merge/shell/ItemInfoPanel.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeInfoPanelLayouts.h"
#include "game/merge/shell/MergeSceneWiring.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/merge/shell/MergeShellPanelLayouts.h"
#include "game/merge/shell/OutOfEngergyPanel.h"
#include "game/merge/shell/RuntimeSprite.h"
#include "game/merge/shell/SeedGenerationUI.h"
#include "game/merge/shell/UIInforGetter.h"
#include "game/merge/shell/UserCurrencySynchronizer.h"

namespace MergeGame {

namespace {

using engine::GameObject;
using SoSystem::GameEvent;
using SoSystem::IntegerVariable;

// The stem whose level-6 node the debug panel's flowers branch from.
constexpr const char* kCheatFlowerStem = "Base";

// The board's own events and variables: no built-in data stands behind them.
template <class T>
std::shared_ptr<T> Own(const char* name) {
    // An asset already in the library under this name is shared rather than replaced. That is how
    // two helpers asking for the same name, such as "Merge/MaxBoostLevel" in BuildLogic and
    // BuildCheat, meet on one variable.
    if (SoSystem::AssetLibrary::Has(name)) return SoSystem::AssetLibrary::Load<T>(name);
    return SoSystem::AssetLibrary::Create<T>(name);
}
std::shared_ptr<GameEvent> Event(const char* name) { return Own<GameEvent>(name); }
std::shared_ptr<IntegerVariable> Int(const char* name) { return Own<IntegerVariable>(name); }

void Place(engine::Component* c, engine::Vec2 at) {
    c->gameObject().rectTransform()->SetAnchoredPosition(at);
}

// The events every panel shares, made once per board.
struct Events {
    // Build creates one Events object and hands it on by reference, so the names are looked up in
    // one place. A helper that needs a board event should take it from here rather than repeat its
    // name, where a misspelling would quietly give a separate event that nobody raises.
    std::shared_ptr<GameEvent> served = Event(MergeBoardPanels::kOnServedCustomer),
                               coin = Event(MergeSceneWiring::kOnRequestChangeCoin),
                               gem = Event(MergeSceneWiring::kOnRequestedChangeGem),
                               heart = Event(MergeBoardPanels::kOnRequestedChangeGreenHeart),
                               sell = Event(MergeBoardPanels::kOnRequestSellSelectedObject),
                               undo = Event(MergeBoardPanels::kOnRequestUndoSoldObject),
                               matched = Event("Merge/OnMatchedObjectCountIncreased"),
                               finishedMissions = Event("Merge/OnFinishedDailyMission"),
                               slot = Event("Merge/OnRequestedFlowerContainerSlot"),
                               insufficientGem = Event("Merge/OnInsufficientGem"),
                               outOfHearts = Event("Merge/OnOutOfGreenHeart"),
                               noSpace = Event("Merge/OnNoSpaceForNewObject"),
                               fusionStarted = Event("Merge/OnStartedFlowerFusion"),
                               fusionFinished = Event("Merge/OnFinishedFlowerFusion"),
                               outOfAlbumSlot = Event("Merge/OnOutOfCollectionSlot"),
                               noInternet = Event("Merge/OnNoInternet"),
                               fusionFailed = Event("Merge/OnFailedToFuseFlowers"),
                               inspect = Event("Merge/OpenInspectingPanelCommand");
};

// Under the energy counter, while hearts regenerate (below the free cap): the time to the next.
void BuildHeartCountDown(GameObject& hud, const MergeModeState& s) {
    GameObject* group = LayoutParts::Rect("HeartCountDown", hud.transform(), {335, 775}, {230, 50});
    LayoutParts::Box(group, {0.2f, 0.2f, 0.3f, 0.8f})->raycastTarget = false;
    engine::ui::Text* text = LayoutParts::Label("CountDownText", group->transform(), {0, 0},
                                                {220, 50}, 32, LayoutParts::kLight);
    text->raycastTarget = false;
    auto* shown = group->AddComponent<FloatVariableToText>();
    // This is the variable BuildHeartRefill gives to the heart generator, so the text follows the
    // generator without a direct link between the two.
    shown->_floatVariable = s.secondsToNextHeart;
    shown->_textMesh = text;
    shown->_convertToDateTime = true;
    // In this time format a backslash marks the colon after it as plain text; C++ needs each
    // backslash doubled.
    shown->_dateTimeFormat = "hh\\:mm\\:ss";
    auto* top = hud.AddComponent<TopPanel>();
    // The panel gets the whole group, so the background box and the text are handled as one. It
    // also gets the heart count and the free cap, the two values that decide whether the countdown
    // is wanted.
    top->_greenHeartCountGroup = {group};
    top->_greenHeart = s.energy;
    top->_freeGreenHeartCap = SharedAsset<IntegerVariable>(MergeBoardPanels::kFreeGreenHeartCap);
}

// The top bar: each counter follows its variable; the icons are where rewards fly.
void BuildHud(engine::Transform& canvas, const MergeModeState& s) {
    GameObject* hud = GameObject::CreateUI("Hud", &canvas);
    UIInforGetter* ui = UIInforGetter::instance();
    // The three arrays are read with one index, and the checks at the end of the loop rely on the
    // same order: 0 is coin, 1 gem, 2 energy. A new counter needs an entry in each array, a higher
    // loop limit and its own check.
    const std::shared_ptr<IntegerVariable> values[] = {
        SharedAsset<IntegerVariable>(MergeSceneWiring::kUserCoin), s.gem, s.energy};
    const char* names[] = {"Coin", "Gem", "Energy"};
    const char* sprites[] = {"Sprites/UI/coin", "Sprites/Merge/Icons/Gem",
                             "Sprites/UI/green_heart"};
    for (int i = 0; i < 3; ++i) {
        // The icons stand 200 apart, at x = -120, 80 and 280, and each number is centred 110 to
        // the right of its icon, at -10, 190 and 390.
        const float x = -120.0f + 200.0f * static_cast<float>(i);
        GameObject* icon = LayoutParts::Rect(std::string(names[i]) + "Image", hud->transform(),
                                             {x, 840}, {70, 70});
        engine::ui::Image* image = LayoutParts::Picture(icon, sprites[i]);
        image->raycastTarget = false;
        GameObject* counter =
            GameObject::CreateUI(std::string(names[i]) + "Text", &hud->transform());
        // The counter stays inactive while its parts are added, so the display component does not
        // start before it has its variable and its text.
        counter->SetActive(false);
        counter->rectTransform()->SetAnchoredPosition({x + 110, 840});
        counter->rectTransform()->SetSizeDelta({120, 70});
        auto* text = counter->AddComponent<engine::ui::Text>();
        text->fontSize = 40;
        text->color = LayoutParts::kLight;
        text->raycastTarget = false;
        auto* shown = counter->AddComponent<IntegerVariableToText>();
        shown->_intVariable = values[i];
        shown->_textMesh = text;
        // Counting, so that a reward's presentation can hold the number until its effect lands.
        shown->_continuousChange = true;
        counter->SetActive(true);
        engine::Transform* at = &icon->transform();
        // The comma keeps both assignments under the one if. The icon and the number are published
        // together because a reward flies to the first and then changes the second.
        if (i == 0) ui->_hudCoinImage = at, ui->_hudCoinTextDisplayer = shown;
        if (i == 1) ui->_hudGemImage = at, ui->_hudGemTextDisplayer = shown;
        if (i == 2) ui->_hudEnergyImage = at, ui->_hudEnergyTextDisplayer = shown;
    }
    BuildHeartCountDown(*hud, s);
}

// The hearts regenerate while the board shows. The save is restored before the board opens, so a
// return from a pause may credit the time away at once.
void BuildHeartRefill(GameObject& logic, const MergeModeState& s) {
    // The generator works on the same heart count, cap and cooldown that the rest of the mode
    // state carries, so its refills show in the top bar and count for the seed generator without
    // further wiring.
    auto* hearts = logic.AddComponent<GreenHeartGenerator>();
    hearts->_greenHeartDayQuota =
        SharedAsset<IntegerVariable>(MergeBoardPanels::kGreenHeartDayQuota);
    hearts->_greenHeartGenCooldown = s.heartCooldown;
    hearts->_freeGreenHeartCap = SharedAsset<IntegerVariable>(MergeBoardPanels::kFreeGreenHeartCap);
    hearts->_lastSessionEndTime = s.endSession;
    hearts->_greenHeart = s.energy;
    hearts->_remainTimeForNextGreenHeart = s.secondsToNextHeart;
    // Started last, since it may add hearts at once and needs the variables set above to do so.
    hearts->Active();
}

// What the board answers for the panels while it shows: currencies, the customer queue, the
// inventory, the matches and the seed generator.
Board::SeedGenerator* BuildLogic(GameObject& logic, const MergeModeState& s,
                                 const MergeBoardPanels::BoardParts& b, const Events& e) {
    // The currency component and the customer progress below share the served event and the coin,
    // gem and heart change events. A change requested through any of these events therefore
    // reaches the one component here that holds the three currency variables.
    auto* currency = logic.AddComponent<UserCurrencySynchronizer>();
    currency->_userGreenHeart = s.energy;
    currency->_userCoin = SharedAsset<IntegerVariable>(MergeSceneWiring::kUserCoin);
    currency->_userGem = s.gem;
    currency->_onServedCustomer = e.served;
    currency->_onRequestedChangeGem = e.gem;
    currency->_onRequestedChangeGreenHeart = e.heart;
    currency->_onRequestedChangeCoin = e.coin;

    auto* progress = logic.AddComponent<CustomerProgressSynchronizer>();
    progress->_currentProgress = s.customers;
    progress->_dailyMissionRemainTime =
        Own<SoSystem::FloatVariable>("Merge/DailyMissionRemainTime");
    progress->_rewardConfigs = s.rewards;
    progress->_onCustomerServed = e.served;
    progress->_onFinishedDailyMisison = e.finishedMissions;
    progress->_onRequestedChangeCoin = e.coin;
    progress->_onRequestedChangeEvergy = e.heart;
    progress->_onRequestedChangeGem = e.gem;

    // Added even when the mode has no inventory: its handlers check for the container and then do
    // nothing. The finished event is the one the breeder in BuildBreeding is given, so a completed
    // breeding also removes the two parents here.
    auto* inventory = logic.AddComponent<MaterialFlowerContainerSynchronizer>();
    inventory->_container = s.inventory;
    inventory->_onDraggedFlowerToContainer = b.toContainer;
    inventory->_onFinishedFlowerFusion = e.fusionFinished;
    inventory->_onRequestedFlowerContainerSlot = e.slot;
    inventory->_onTwoObjectsMerged = b.merged;

    // The tagger compares what the customers want with the objects on the board and keeps its
    // result in the shared full match list, which the panels receive through PanelAssets.
    auto* tagger = logic.AddComponent<RequirementTagger>();
    tagger->_customerProgress = s.customers;
    tagger->_fullMatchObjects = s.fullMatch;
    tagger->_boardObjects = s.objects;
    tagger->_onMatchedObjectCountIncreased = e.matched;
    // The scan runs once a frame at most, a frame after the change (the model has it by then).
    engine::Ref<RequirementTagger> scanning(tagger);
    // Entries that are null are skipped, so the caller may leave out a board event. The handlers
    // share one key and one owner; the Ref turns a late event into a no-op once the tagger is
    // gone.
    for (const auto& change : b.boardChanges)
        if (change)
            change->Subcribe(GameEvent::Action(tagger, "ScanAndTag", [scanning](const auto&) {
                if (RequirementTagger* t = scanning.get()) t->ScanAndTag();
            }));

    BuildHeartRefill(logic, s);
    auto* seeds = logic.AddComponent<Board::SeedGenerator>();
    seeds->_boardDescriptions = s.boards;
    seeds->_userBoardLevel = s.boardLevel;
    // The generator reads the same object list as the sale handler below, so both see the board as
    // it is at the time of the call.
    seeds->_presenceList = s.objects;
    seeds->_upgradeGraph = s.graph;
    seeds->_greenHeart = s.energy;
    seeds->_seedGenerationBoost = Int("Merge/SeedGenerationBoost");
    // A boost below 1 is raised to 1, the lowest level; a higher value left in the shared variable
    // is kept.
    if (seeds->_seedGenerationBoost->Value() < 1) seeds->_seedGenerationBoost->SetValue(1);
    seeds->_maxBoostLevel = Int("Merge/MaxBoostLevel");
    // One boost level per level of the generator's branch.
    int levels = 0;
    // Counts upward from level 1 until a node is missing. If the branch has nodes for levels 1 to
    // 5, the lookup of level 6 fails and levels ends at 5. A gap ends the count too, and without a
    // graph it stays 0.
    while (s.graph && s.graph->GetNode(MergeBoardPanels::kSeedGeneratorBranch, levels + 1))
        ++levels;
    // The count is used only when no usable maximum is set yet, so a value of 1 or more in the
    // variable wins. std::max keeps the maximum at 1 when the branch has no nodes or there is no
    // graph.
    if (seeds->_maxBoostLevel->Value() < 1) seeds->_maxBoostLevel->SetValue(std::max(levels, 1));
    seeds->_onOutOfGreenHeart = e.outOfHearts;
    seeds->_onNoSpaceForNewObject = e.noSpace;
    seeds->_onNewObjectGenerated = b.generated;
    if (s.graph)
        seeds->_referenceSeedGeneratorNode =
            s.graph->GetNode(MergeBoardPanels::kSeedGeneratorBranch, 1);

    // A sale takes the selected object off the board.
    const auto model = s.objects;
    // The handler captures the shared model and cell variable, not their present content, so it
    // sells whatever is selected at the moment the event is raised.
    const auto selected = b.selectedCell;
    engine::Ref<GameObject> alive(&logic);
    e.sell->Subcribe(
        GameEvent::Action(&logic, "SellSelected", [alive, model, selected](const auto&) {
            // The event can be raised after this board has closed. The logic object stands for the
            // board's life here: once it is gone, nothing may be sold, even though the captured
            // model still exists.
            if (!alive || !model || !selected) return;
            const auto record = model->GetBoardObjectPresenceAt(selected->Value());
            // An empty cell gives no record, and a record may have no object on the board; in both
            // cases the sale does nothing.
            if (Board::BoardObject* object = record ? record->referenceBoardObject.get() : nullptr)
                object->SellSelected();
        }));
    return seeds;
}

GameObject* BuildSeedGenerator(engine::Transform& canvas, const MergeModeState& s,
                               Board::SeedGenerator* seeds, Board::BoardObjectSpawner* spawner) {
    SeedGenerationUI* look = MergeInfoPanelLayouts::BuildSeedGenerator(canvas);
    GameObject& button = look->gameObject();
    // The button is kept inactive until its variables, click handlers and references are in place,
    // and is shown at the end of this function.
    button.SetActive(false);
    look->_currentBoostLevel = seeds->_seedGenerationBoost;
    look->_userBoardLevel = s.boardLevel;
    look->_spaceNeedToUnlockBoostButton =
        SharedAsset<IntegerVariable>("Merge/SpaceNeedToUnlockBoostButton");
    look->_boardObjects = s.objects;
    look->_boardsDescription = s.boards;
    engine::Ref<Board::SeedGenerator> held(seeds);
    // The click handler belongs to the button but acts on a component of the logic object. The two
    // may go at different times, so it holds a Ref and not the plain pointer.
    button.GetComponent<engine::ui::Button>()->onClick.AddListener(&button, [held] {
        if (Board::SeedGenerator* g = held.get()) g->GenerateSeedFromUI();
    });
    if (GameObject* boost = look->_boostButton.get())
        boost->GetComponent<engine::ui::Button>()->onClick.AddListener(boost, [held] {
            if (Board::SeedGenerator* g = held.get()) g->Boost(1);
        });
    UIInforGetter::instance()->_seedGenerator = &button;
    // New seeds start their flight at the generator.
    if (spawner) spawner->_seedGenerator = &button;
    button.SetActive(true);
    // Handed back for the debug panel, which gets the same boost button. It may be null, and
    // BuildCheat allows for that.
    return look->_boostButton.get();
}

OutOfEngergyPanel* BuildEnergyPanel(engine::Transform& canvas, const MergeModeState& s,
                                    const Events& e) {
    OutOfEngergyPanel* energy = MergeInfoPanelLayouts::BuildOutOfEngergyPanel(canvas);
    // Prices, gains and daily counters come from the mode state as shared variables, so a purchase
    // counted here is seen by the other holders of that state.
    energy->_userGem = s.gem;
    energy->_dailyEnergyPurchaseCount = s.dailyEnergyPurchases;
    energy->_energyGemCost = s.energyGemCost;
    energy->_energyExtraGemCost = s.energyGemExtraCost;
    energy->_enegyGemCostCap = s.energyGemCostCap;
    energy->_engergyGemGain = s.energyGemGain;
    energy->_energyAdGain = s.energyAdGain;
    energy->_energyPerYorlanLevel = s.energyPerLevel;
    energy->_freeEnergyClaimCount = s.freeEnergyClaims;
    // The panel is given the same gem and heart events as the currency component in BuildLogic,
    // which is how a purchase can reach the balances.
    energy->_onInsufficientGem = e.insufficientGem;
    energy->_onRequestedChangeGem = e.gem;
    energy->_onRequestedChangedEnergy = e.heart;
    // The tile level starts under the board: the board leaves with it.
    if (!energy->_playYorlanGroup.empty())
        if (GameObject* play = energy->_playYorlanGroup[0].get())
            if (auto* button = play->GetComponent<engine::ui::Button>())
                button->onClick.AddListener(button, [] {
                    // The board is looked up at the click, not when the panel is built, so a board
                    // that no longer exists is simply not found.
                    if (auto* board = engine::FindObjectOfType<MergeBoardRoot>()) board->Leave();
                });
    return energy;
}

std::shared_ptr<MergePanelAssets> PanelAssets(const MergeModeState& s, const Events& e) {
    // One bundle is shared by the panels built from it. What one panel writes to a variable, such
    // as the selected flower indexes, the others read from the same object.
    auto a = std::make_shared<MergePanelAssets>();
    a->upgradeGraph = s.graph;
    a->customers = s.customers;
    a->objectPresences = s.objects;
    a->fullMatchObjects = s.fullMatch;
    a->rewardConfigs = s.rewards;
    a->tutorialMainStep = s.mainStep;
    a->tutorialSubStep = s.subStep;
    a->flowerContainer = s.inventory;
    a->collection = s.collection;
    a->userGem = s.gem;
    a->selectedLeft = Int("Merge/SelectedMaterialLeft");
    a->selectedRight = Int("Merge/SelectedMaterialRight");
    // Nothing is chosen for breeding when the board opens.
    a->selectedLeft->SetValue(-1);
    a->selectedRight->SetValue(-1);
    a->inspectingFlower = Own<SoSystem::StringVariable>("Merge/InspectingFlower");
    // Made new for this bundle and not stored under a name. BuildBreeding gives this same object
    // to the breeder, so a flower's picture reaches the panels only through this pointer.
    a->fusedFlowerSprite = std::make_shared<SpriteVariable>();
    a->textureContainer = Own<FusionFlowerTextureContainer>("Merge/FusionFlowerTextureContainer");
    a->textureContainer->_onFinishFusion = e.fusionFinished;
    a->onServedCustomer = e.served;
    a->onStartedFlowerFusion = e.fusionStarted;
    a->onOutOfCollectionSlot = e.outOfAlbumSlot;
    a->onInsufficientGem = e.insufficientGem;
    a->onNoInternet = e.noInternet;
    a->onRequestedFlowerContainerSlot = e.slot;
    a->onRequestedChangeGem = e.gem;
    a->openInspectingPanelCommand = e.inspect;
    return a;
}

// Finds the UIPanel on the same object as the given component. It passes a null component through
// as null, so callers can chain it and test only the result.
UIPanel* StackOf(engine::Component* c) { return c ? c->GetComponent<UIPanel>() : nullptr; }

// The day's missions in full, opened from the customer panel's notebook.
UIPanel* BuildDailyMissions(engine::Transform& canvas, const MergeModeState& s,
                            CustomerPanel& customers) {
    DailyMissionPanel* daily = MergePanelLayouts::BuildDailyMissionPanel(canvas);
    daily->_customerProgress = s.customers;
    daily->_rewardConfigs = s.rewards;
    engine::Ref<UIPanel> stack(StackOf(daily));
    GameObject* notebook = customers._missionNoteGroup.get();
    // Without a notebook, or without a button on it, only the way to open the panel is dropped;
    // the panel itself is still built and returned for the controller's list.
    if (auto* button = notebook ? notebook->GetComponent<engine::ui::Button>() : nullptr)
        button->onClick.AddListener(button, [stack] {
            if (UIPanel* p = stack.get()) p->Open();
        });
    return stack.get();
}

// The debug panel (debug builds only) over the mode's currencies, boost and buttons.
UIPanel* BuildCheat(engine::Transform& canvas, const MergeModeState& s,
                    const MergeShellPanelLayouts::OpenButtons& open, GameObject* boost) {
    CheatPanel* cheat = MergeInfoPanelLayouts::BuildCheatPanel(canvas);
    // No panel is built outside debug builds. The null goes back to Build, which then leaves it
    // out of the list of popups.
    if (!cheat) return nullptr;
    // Without a graph the node keeps its default; the currencies and buttons below are still
    // connected.
    if (s.graph) cheat->_level6Node = s.graph->GetNode(kCheatFlowerStem, 6);
    cheat->_energy = s.energy;
    cheat->_gem = s.gem;
    cheat->_coin = SharedAsset<IntegerVariable>(MergeSceneWiring::kUserCoin);
    cheat->_maxBoostLevel = Int("Merge/MaxBoostLevel");
    cheat->_container = s.inventory;
    // Turns an object that may be missing into its button or null. Without an inventory both open
    // buttons are null, and the boost button may be null as well.
    auto buttonOf = [](GameObject* go) {
        return go ? go->GetComponent<engine::ui::Button>() : nullptr;
    };
    cheat->_openContainerButton =
        buttonOf(open.container ? open.container->_button.get() : nullptr);
    cheat->_openCollectionButton =
        buttonOf(open.collection ? open.collection->_button.get() : nullptr);
    cheat->_boostButton = buttonOf(boost);
    return StackOf(cheat);
}

// Calls fn on the owner each time the event is raised, while the owner lives (the events
// outlive the board).
template <class Owner>
void When(const std::shared_ptr<GameEvent>& event, Owner* owner, const char* key,
          void (*fn)(Owner&)) {
    // fn is a plain function pointer, so the lambdas passed in cannot capture anything and must
    // reach their data through the owner or a singleton. Callers name the owner type because it
    // cannot be worked out from a lambda.
    engine::Ref<Owner> held(owner);
    event->Subcribe(GameEvent::Action(owner, key, [held, fn](const auto&) {
        if (Owner* o = held.get()) fn(*o);
    }));
}

// The album, opened by its button, and the inspect panel its entries open; the inspect panel's
// album button goes back to the album.
void BuildAlbum(engine::Transform& canvas, OpenFlowerCollectionButton* open,
                const std::shared_ptr<MergePanelAssets>& a, const Events& e,
                std::vector<engine::Ref<UIPanel>>& popups) {
    FlowerCollectionPageContainer* album =
        MergeShellPanelLayouts::BuildFlowerCollectionPanel(canvas, a);
    FusionFlowerInspecPanel* inspect =
        MergeShellPanelLayouts::BuildFusionFlowerInspecPanel(canvas, a, true);
    UIInforGetter* ui = UIInforGetter::instance();
    // Published for code outside this function: the finished handler in BuildBreeding reads the
    // inspect panel from here. BuildAlbum must therefore run before a breeding can finish.
    ui->_flowerCollectionPageContainer = album;
    ui->_fusionFlowerInspecPanel = inspect;
    // The handlers below work with the panels' UIPanel parts, since opening, closing and switching
    // go through those and not through the page components.
    engine::Ref<UIPanel> albumStack(StackOf(album)), inspectStack(StackOf(inspect));
    popups.push_back(albumStack);
    popups.push_back(inspectStack);
    // Both the button holder and its button may be missing. The album then has no button to open
    // it, but it can still be reached from the inspect panel.
    if (GameObject* button = open ? open->_button.get() : nullptr) {
        button->rectTransform()->SetAnchoredPosition({465, -410});
        button->GetComponent<engine::ui::Button>()->onClick.AddListener(button, [albumStack] {
            if (UIPanel* p = albumStack.get()) p->Open();
        });
    }
    // An album entry does not know the inspect panel: it raises the command held in the shared
    // assets, and this handler opens the panel.
    e.inspect->Subcribe(GameEvent::Action(inspect, "OpenInspectPanel", [inspectStack](const auto&) {
        if (UIPanel* p = inspectStack.get()) p->Open();
    }));
    if (engine::ui::Button* back = inspect->GetViewAlbumButton())
        back->onClick.AddListener(back, [albumStack, inspectStack] {
            if (UIPanel* p = inspectStack.get()) p->CloseAndOpenOther(albumStack.get());
        });
}

// The inventory's breed button: the breeder (its cloud steps, the album's record of the new
// flower) and the process panel that shows it running, failed or done.
UIPanel* BuildBreeding(engine::Transform& canvas, GameObject& logic, const MergeModeState& s,
                       const std::shared_ptr<MergePanelAssets>& a, const Events& e) {
    // The mode flag and the user id are loaded once and given to both the breeder and the album
    // component, so the two cannot work for different users or in different modes.
    const auto dependent = SharedAsset<SoSystem::BoolVariable>(kDependentModeAsset);
    const auto userId = Own<SoSystem::StringVariable>(MergeSceneWiring::kUserId);
    auto* fuser = logic.AddComponent<FlowerFuser>();
    fuser->_dependentMode = dependent;
    fuser->_userId = userId;
    fuser->_token = Own<SoSystem::StringVariable>("Merge/Token");
    fuser->_apiList = Own<ApiList>("Merge/ApiList");
    fuser->_collection = s.collection;
    fuser->_userGem = s.gem;
    // These are the variables PanelAssets reset to -1. The panels get them through the shared
    // assets, so a choice made there is what the breeder sees.
    fuser->_leftMaterialIndex = a->selectedLeft;
    fuser->_rightMaterialIndex = a->selectedRight;
    fuser->_fusedFlowerSprite = a->fusedFlowerSprite;
    fuser->_fusedFlowerTexture = std::make_shared<TextureVariable>();
    fuser->_onStartedFlowerFusion = e.fusionStarted;
    fuser->_onFailedToFuseFlowers = e.fusionFailed;
    fuser->_onFinishedFusion = e.fusionFinished;
    fuser->_onRequestedChangeGem = e.gem;
    fuser->_onInsufficientGem = e.insufficientGem;
    // The album component listens to the breeder's finished event instead of being called by it,
    // and both hold the same collection.
    auto* album = logic.AddComponent<FlowerCollectionSynchronizer>();
    album->_dependentMode = dependent;
    album->_userId = userId;
    album->_flowerCollection = s.collection;
    album->_onFinishFlowerFusion = e.fusionFinished;

    FlowerFusionProcessPanel* process =
        MergeShellPanelLayouts::BuildFlowerFusionProcessPanel(canvas, a);
    // The panel is reset and switched to its loading state before it opens, so it does not come up
    // showing the end of the previous breeding.
    When<FlowerFusionProcessPanel>(e.fusionStarted, process, "ShowBreeding",
                                   [](FlowerFusionProcessPanel& p) {
                                       p.SetUp();
                                       p.SetUpLoadingGroupForBreeding();
                                       if (UIPanel* stack = StackOf(&p)) stack->Open();
                                   });
    // A failure changes only the content: the panel was already opened by the started event and
    // stays open so the player can read the message.
    When<FlowerFusionProcessPanel>(
        e.fusionFailed, process, "ShowFailure",
        [](FlowerFusionProcessPanel& p) { p.SetUpFailBreddingLoadingGroup(); });
    // Only a failure frees the process panel's close button: the flower just bred goes on to
    // the inspect panel, whose album button leads on.
    When<FlowerFusionProcessPanel>(
        e.fusionFinished, process, "ShowFlower", [](FlowerFusionProcessPanel& p) {
            // The sprite is set before the switch to the inspect panel. The inspect panel comes
            // from the singleton because this function cannot capture it; if it is missing, the
            // process panel stays open instead of closing onto nothing.
            p.SetUpFusedFlowerSprite();
            UIPanel* inspect = StackOf(UIInforGetter::instance()->_fusionFlowerInspecPanel.get());
            if (UIPanel* stack = StackOf(&p); stack && inspect) stack->CloseAndOpenOther(inspect);
        });
    return StackOf(process);
}

}  // namespace

// The canvas and the logic object must exist, as they are used without a check; the spawner may be
// null. The order matters: BuildLogic makes the seed generator that the button needs, PanelAssets
// makes the bundle the panels share, and the debug panel comes after the buttons it refers to.
void MergeBoardPanels::Build(const MergeModeState& s, const BoardParts& b) {
    const Events e;
    engine::Transform& canvas = *b.canvas;
    BuildHud(canvas, s);
    Board::SeedGenerator* seeds = BuildLogic(*b.logic, s, b, e);
    const auto assets = PanelAssets(s, e);

    CustomerPanel* customers = MergeShellPanelLayouts::BuildCustomerPanel(canvas, assets);
    UIInforGetter::instance()->_customerPanel = customers;
    // The day's grand reward flies from the notebook to the top bar. (The claim-all popup would
    // hand the rewards to the live events' reward handling a second time.)
    When<CustomerPanel>(e.finishedMissions, customers, "PresentGrandReward",
                        [](CustomerPanel& p) { p.RunDailyMissionRewardClaimed(); });
    // Kept only for BuildCheat further down, which needs the finished boost button.
    GameObject* boost = BuildSeedGenerator(canvas, s, seeds, b.spawner);

    // Collects the panels the controller will manage. StackOf may add empty entries here; they are
    // skipped when the panels are initialised.
    std::vector<engine::Ref<UIPanel>> popups;
    popups.emplace_back(BuildDailyMissions(canvas, s, *customers));
    // The braces set both pointers to null, which BuildCheat relies on when there is no inventory.
    MergeShellPanelLayouts::OpenButtons open{};
    // Album, inventory and breeding depend on stored flowers, so without an inventory none of
    // their panels or buttons are made. The rest of the board works without them.
    if (s.inventory) {
        open = MergeShellPanelLayouts::BuildOpenButtons(canvas, assets);
        BuildAlbum(canvas, open.collection, assets, e, popups);
        FlowerContainerPanel* inventory =
            MergeShellPanelLayouts::BuildFlowerContainerPanel(canvas, assets);
        UIInforGetter::instance()->_flowerContainerPanel = inventory;
        popups.emplace_back(StackOf(inventory));
        popups.emplace_back(BuildBreeding(canvas, *b.logic, s, assets, e));
        // The handler keeps a Ref to the panel, since the button and the panel are separate
        // objects.
        engine::Ref<UIPanel> held(StackOf(inventory));
        if (GameObject* button = open.container->_button.get()) {
            button->rectTransform()->SetAnchoredPosition({465, -560});
            button->GetComponent<engine::ui::Button>()->onClick.AddListener(button, [held] {
                if (UIPanel* p = held.get()) p->Open();
            });
        }
    }

    ItemInfoPanel* info = MergeInfoPanelLayouts::BuildItemInfoPanel(canvas);
    GameObject& bar = info->gameObject();
    // Hidden while it is set up, and shown again only after its info button can open the branch
    // panel, so the bar does not start with references missing.
    bar.SetActive(false);
    info->_userGoal = s.goal;
    info->_upgradeGraph = s.graph;
    info->_objectPresences = s.objects;
    info->_selectedCell = b.selectedCell;
    info->_onRequestSellSelectedObject = e.sell;
    info->_onRequestUndoSoldObject = e.undo;
    Place(info, {0, -830});
    // The bar and the spawner must hold the same undo event: the bar asks for the undo and the
    // spawner answers it. Without a spawner a request has no receiver here.
    if (b.spawner) b.spawner->_onRequestUndoSoldObject = e.undo;

    BranchInfoPanel* branch = MergeInfoPanelLayouts::BuildBranchInfoPanel(canvas);
    branch->_upgradeGraph = s.graph;
    // The branch panel follows the same selected cell as the item bar, so it needs no argument
    // when the info button opens it.
    branch->_boardObjects = s.objects;
    branch->_selectedCell = b.selectedCell;
    popups.emplace_back(StackOf(branch));
    engine::Ref<UIPanel> branchStack(StackOf(branch));
    if (engine::ui::Button* more = info->_infoButton.get())
        more->onClick.AddListener(more, [branchStack] {
            if (UIPanel* p = branchStack.get()) p->Open();
        });
    bar.SetActive(true);

    OutOfEngergyPanel* energy = BuildEnergyPanel(canvas, s, e);
    popups.emplace_back(StackOf(energy));
    engine::Ref<UIPanel> energyStack(StackOf(energy));
    // The seed generator was given this same event in BuildLogic. Running out of hearts therefore
    // opens the offer without the generator knowing about the panel.
    e.outOfHearts->Subcribe(
        GameEvent::Action(energy, "OpenOutOfEnergy", [energyStack](const auto&) {
            if (UIPanel* p = energyStack.get()) p->Open();
        }));

    // The cheat panel is added only if it exists, so a build without it has no empty entry at the
    // end of the list.
    if (UIPanel* cheat = BuildCheat(canvas, s, open, boost)) popups.emplace_back(cheat);

    auto* controller = canvas.gameObject().AddComponent<UIController>();
    controller->_showInitUIFromStart = false;
    // The customer panel goes to the front although the others were collected first. With an
    // inventory the list reads customers, missions, album, inspect, inventory, breeding, branch,
    // energy and perhaps cheat; without one, customers, missions, branch, energy and perhaps
    // cheat.
    popups.emplace(popups.begin(), StackOf(customers));
    controller->_UIPanels = popups;
    // Runs after the list is complete and stored in the controller, so no panel is initialised
    // against a partial list. Each one receives the same controller.
    for (const auto& p : popups)
        if (UIPanel* panel = p.get()) panel->Init(controller);

    // The component sits on the canvas and connects the customer panel to the two things that
    // change it: the customer queue and the count of matched objects.
    auto* screen = canvas.gameObject().AddComponent<MergeBoardScreen>();
    screen->_customerPanel = customers;
    screen->_customers = s.customers;
    screen->_onMatchedObjectCountIncreased = e.matched;
}

void MergeBoardScreen::Start() {
    // Asked once from here; the subscriptions in OnEnable lead only to Refresh. The panel itself
    // decides whether it has a reason to open.
    if (CustomerPanel* panel = _customerPanel.get()) panel->OpenCustomerPanelIfNeeded();
}

void MergeBoardScreen::Refresh() {
    // Both subscriptions end here. The panel may be destroyed before the last notification
    // arrives, so it is checked each time.
    if (CustomerPanel* panel = _customerPanel.get()) panel->Refresh();
}

void MergeBoardScreen::OnEnable() {
    // The two sources are checked separately, so a screen with only one of them still follows that
    // one.
    if (_customers)
        _customers->OnQueueChanged.Subscribe(
            SoSystem::Handler<>::Bind(this, &MergeBoardScreen::Refresh, "RefreshCustomers"));
    // The lambda captures this directly, without a Ref. That holds only because OnDisable takes
    // the action off again, so each subscription here needs its counterpart there.
    if (_onMatchedObjectCountIncreased)
        _onMatchedObjectCountIncreased->Subcribe(
            GameEvent::Action(this, "RefreshCustomers", [this](const auto&) { Refresh(); }));
}

void MergeBoardScreen::OnDisable() {
    // The handler and the action are built anew for the removal, and two lambdas cannot be
    // compared. Owner and key "RefreshCustomers" must therefore match those in OnEnable; if one
    // side is renamed, the old subscription stays behind.
    if (_customers)
        _customers->OnQueueChanged.Unsubscribe(
            SoSystem::Handler<>::Bind(this, &MergeBoardScreen::Refresh, "RefreshCustomers"));
    if (_onMatchedObjectCountIncreased)
        _onMatchedObjectCountIncreased->Unsubcribe(
            GameEvent::Action(this, "RefreshCustomers", [this](const auto&) { Refresh(); }));
}

}  // namespace MergeGame
