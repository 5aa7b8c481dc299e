#include "game/merge/shell/MergeBoardTemplate.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/Vector3Variable.h"
#include "game/core/ui/UiLayout.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardExtras.h"
#include "game/merge/core/board/BoardInteraction.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/core/toolkit/SpawnedObjectParentGetter.h"
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"
#include "game/merge/shell/MergeBoardPanels.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/MergeModeState.h"
#include "game/merge/shell/MergeSceneWiring.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/merge/shell/UserInputHandler.h"

namespace MergeGame {

namespace {

using engine::GameObject;
using SoSystem::GameEvent;
using namespace Board;

constexpr const char* kCellSprite = "Sprites/Merge/Board/Cell";
constexpr const char* kSelectionSprite = "Sprites/Merge/Board/Selection";

// The board's own shared objects: no built-in data stands behind them, so none is looked up.
template <class T>
std::shared_ptr<T> Shared(const char* name) {
    if (SoSystem::AssetLibrary::Has(name)) return SoSystem::AssetLibrary::Load<T>(name);
    return SoSystem::AssetLibrary::Create<T>(name);
}

std::shared_ptr<GameEvent> Event(const char* name) { return Shared<GameEvent>(name); }

// The board's selection before the first press: no cell, so that a first press on cell (0, 0)
// is a change that its listeners hear.
std::shared_ptr<BoardCoordinateVariable> NoCellSelected() {
    auto cell = std::make_shared<BoardCoordinateVariable>();
    cell->SetValueWithoutNotify(BoardCoordinate::InvalidCoordinate());
    return cell;
}

// Takes a board object off the board when it merges or disappears: switched off, it is free
// for its pool again. A merging object first slides onto its partner's cell; the partner
// leaves with it, the merge result having appeared on that cell meanwhile.
class BoardObjectLeaving : public engine::Behaviour {
public:
    void Awake() override {
        BoardObject* object = GetComponent<BoardObject>();
        if (!object) return;
        const float slide = object->_moveDuration;
        object->_onMerge.AddListener(this, [this, slide] {
            engine::Tweens::DelayedCall(this, slide, [this] { gameObject().SetActive(false); });
        });
        object->_onDisappear.AddListener(this, [this] { gameObject().SetActive(false); });
    }
};

}  // namespace

MergeBoardTemplate::BoardAssets MergeBoardTemplate::SharedAssets() {
    BoardAssets a;
    a.state = MergeModeState::Shared();
    a.boards = a.state.boards;
    a.graph = a.state.graph;
    a.model = ObjectPresences();
    a.level = a.state.boardLevel;
    a.goal = a.state.goal;
    a.container = Shared<SoSystem::Vector3Variable>("Merge/ContainerPosition");
    a.press = Shared<SoSystem::Vector3Variable>("Merge/PressPointerPosition");
    a.pointer = Shared<SoSystem::Vector3Variable>("Merge/CurrentPointerPosition");
    a.selectedCell = NoCellSelected();
    a.appeared = Event("Merge/OnBoardObjectAppeared");
    a.moved = Event("Merge/OnBoardObjectMoved");
    a.disappeared = Event("Merge/OnBoardObjectDisappeared");
    a.merged = Event("Merge/OnTwoObjectMerged");
    a.toContainer = Event("Merge/OnDraggedToContainer");
    a.containerFull = Event("Merge/OnContainerFull");
    a.generated = Event("Merge/OnNewObjectGenerated");
    a.fromBush = Event("Merge/OnSpawnedFromBush");
    a.mergedSpawned = Event(MergeSceneWiring::kOnMergedObjectSpawned);
    a.selectedACell = Event("Merge/OnSelectedACell");
    a.pointerDown = Event("Merge/OnPointerDown");
    a.startDrag = Event("Merge/OnStartDrag");
    a.drag = Event("Merge/OnDrag");
    a.endDrag = Event("Merge/OnEndDrag");
    a.pointerUp = Event("Merge/OnPointerUp");
    a.served = Event(MergeBoardPanels::kOnServedCustomer);
    return a;
}

GameObject* MergeBoardTemplate::ObjectTemplate(engine::Transform* parent, const std::string& name,
                                               bool blocker, const BoardAssets& a) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetActive(false);
    GameObject* image = GameObject::Create("Image", &root->transform());
    auto* renderer = image->AddComponent<engine::SpriteRenderer>();
    // One cell wide at the image's scale, which the object sets to the board's cell size.
    renderer->size = {1, 1};
    auto* object = root->AddComponent<BoardObject>();
    object->_boardDescriptionList = a.boards;
    object->_userBoardLevel = a.level;
    object->_upgradeGraph = a.graph;
    object->_containerPosition = a.container;
    object->_selectedCell = a.selectedCell;
    object->_fullMatchObjects = a.state.fullMatch;
    object->_onServedCustomer = a.served;
    object->_onAppeared = a.appeared;
    object->_onMoved = a.moved;
    object->_onDisappeared = a.disappeared;
    object->_onMergedWithOther = a.merged;
    object->_onDraggedToContainer = a.toContainer;
    object->_onContainerFull = a.containerFull;
    object->_rootTransform = &root->transform();
    object->_spriteRenderer = renderer;
    object->_spriteTransformCorrection = &image->transform();
    object->_moveDistanceRange = {2, 8};
    object->_moveDuration = 0.25f;
    root->AddComponent<BoardObjectLeaving>();
    if (blocker) {
        auto* goalBlocker = root->AddComponent<GoalBlocker>();
        goalBlocker->_userGoalCount = a.goal;
        goalBlocker->_onSpawnedFromBush = a.fromBush;
        goalBlocker->_referenceBoardObject = object;
        return root;
    }
    auto* draggable = root->AddComponent<BoardDraggable>();
    draggable->_currentPointerPosition = a.pointer;
    for (BoardObjectInteractable* c :
         {static_cast<BoardObjectInteractable*>(draggable),
          static_cast<BoardObjectInteractable*>(root->AddComponent<BoardSelectable>()),
          static_cast<BoardObjectInteractable*>(root->AddComponent<BoardTappable>())}) {
        c->_boardDescriptions = a.boards;
        c->_userBoardLevel = a.level;
        c->_boardObjectPresences = a.model;
    }
    return root;
}

namespace {

// Calls fn on the interaction each time the event is raised, while the interaction lives (the
// events outlive the board).
void When(const std::shared_ptr<GameEvent>& event, BoardObjectInteraction* interaction,
          const char* key, void (BoardObjectInteraction::*fn)()) {
    engine::Ref<BoardObjectInteraction> held(interaction);
    event->Subcribe(GameEvent::Action(interaction, key, [held, fn](const auto&) {
        if (BoardObjectInteraction* i = held.get()) (i->*fn)();
    }));
}

// The frame that follows the selected cell while an object stands on it. It is drawn over the
// resting objects (a clear middle leaves them whole) and hidden until the first selection.
GameObject* SelectionFrame(engine::Transform& parent, const MergeBoardTemplate::BoardAssets& a) {
    GameObject* square = GameObject::Create("SelectionSquare", &parent);
    GameObject* frame = GameObject::Create("Frame", &square->transform());
    auto* picture = frame->AddComponent<engine::SpriteRenderer>();
    picture->sprite.path = kSelectionSprite;
    picture->size = {1, 1};
    picture->sortingOrder = BoardObject::kMovingOrder;
    picture->SetEnabled(false);
    auto* selection = square->AddComponent<SelectionSquare>();
    selection->_boards = a.boards;
    selection->_userBoardLevel = a.level;
    selection->_boardObjects = a.model;
    selection->_selectedCell = a.selectedCell;
    selection->_rootTransform = &square->transform();
    selection->_transformCorrection = &frame->transform();
    selection->_squareSprite = picture;
    return square;
}

void SetLayerOfAll(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerOfAll(*t.GetChild(i), layer);
}

}  // namespace

std::shared_ptr<BoardObjectPresenceList> MergeBoardTemplate::ObjectPresences() {
    if (auto serializer = MergeGameDataSerializer::Registered())
        if (serializer->_boardObjects) return serializer->_boardObjects;
    return Shared<BoardObjectPresenceList>(kObjectPresencesAsset);
}

BoardObjectPresenceSynchronizer* MergeBoardTemplate::AddSynchronizer(GameObject& logic,
                                                                     const BoardAssets& a) {
    auto* sync = logic.AddComponent<BoardObjectPresenceSynchronizer>();
    sync->_boardObjectPresenceList = a.model;
    sync->_onBoardObjectAppeared = a.appeared;
    sync->_onBoardObjectMoved = a.moved;
    sync->_onBoardObjectDisappeared = a.disappeared;
    sync->_onTwoObjectMerged = a.merged;
    sync->_onCustomerServed = a.served;
    return sync;
}

BoardObjectSpawner* MergeBoardTemplate::AddSpawner(GameObject& logic, const BoardAssets& a,
                                                   GameObject* standard, GameObject* blocker) {
    auto* spawner = logic.AddComponent<BoardObjectSpawner>();
    spawner->_upgradeGraph = a.graph;
    spawner->_boardDescriptions = a.boards;
    spawner->_userBoardLevel = a.level;
    spawner->_objectPresences = a.model;
    spawner->_onTwoObjectsMerged = a.merged;
    spawner->_onNewObjectGenerated = a.generated;
    spawner->_onSpawnedFromBush = a.fromBush;
    spawner->_onMergedObjectSpawned = a.mergedSpawned;
    spawner->_standardBoardObject = standard;
    spawner->_goalBlocker = blocker;
    return spawner;
}

BoardObjectInteraction* MergeBoardTemplate::AddInteraction(GameObject& logic,
                                                           const BoardAssets& a) {
    auto* interaction = logic.AddComponent<BoardObjectInteraction>();
    interaction->_boardDescriptions = a.boards;
    interaction->_boardObjectPresences = a.model;
    interaction->_userBoardLevel = a.level;
    interaction->_pressPointerPosition = a.press;
    interaction->_currentPointerPosition = a.pointer;
    interaction->_selectedCell = a.selectedCell;
    interaction->_onSelectedACell = a.selectedACell;
    return interaction;
}

void MergeBoardTemplate::Register(const std::string& resourceName) {
    engine::Resources::RegisterPrefab(resourceName, engine::Prefab("MergeBoard", &Build));
}

void MergeBoardTemplate::Build(GameObject& root) {
    BoardAssets a = SharedAssets();
    // A player who never played the mode is on the first board.
    if (a.level->Value() < 1) a.level->SetValueWithoutNotify(1);
    engine::Transform& t = root.transform();

    GameObject* cameraObject = GameObject::Create("BoardCamera", &t);
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kCameraSize;
    // The tile game's world stays in the scene under the board: the camera sees the board only.
    camera->cullingMask = 1u << kBoardLayer;
    auto* adjuster = cameraObject->AddComponent<WorldCamerasAdjuster>();
    adjuster->_adjustedCameras = {engine::Ref<engine::Camera>(camera)};
    adjuster->_referenceSize = kCameraSize;
    // The board's input and objects project through it while the board shows.
    CameraGetter* cameras = CameraGetter::I();
    if (!cameras) cameras = cameraObject->AddComponent<CameraGetter>();
    cameras->_mainCam = camera;

    // Spawned objects go under the board, so its destruction takes them along. The scene's one
    // parent getter is reused when there is one (a second would destroy its own object).
    GameObject* objects = GameObject::Create("Objects", &t);
    SpawnedObjectParentGetter* getter = SpawnedObjectParentGetter::I();
    if (!getter) getter = objects->AddComponent<SpawnedObjectParentGetter>();
    getter->_root = &objects->transform();

    GameObject* templates = GameObject::Create("Templates", &t);
    templates->SetActive(false);
    GameObject* standard = ObjectTemplate(&templates->transform(), "Standard", false, a);
    GameObject* blocker = ObjectTemplate(&templates->transform(), "Blocker", true, a);

    // The board's cells under its objects (order 0, objects are at 4), tinted in the board's two
    // cell colours; laid before the objects on the board's first frame.
    GameObject* cell = GameObject::Create("Cell", &templates->transform());
    auto* cellPicture = cell->AddComponent<engine::SpriteRenderer>();
    cellPicture->sprite.path = kCellSprite;
    cellPicture->size = {1, 1};

    GameObject* logic = GameObject::Create("Logic", &t);
    auto* sync = AddSynchronizer(*logic, a);
    // Without the merge save (a board on its own) the board is read back from its local file,
    // so a board left and opened again is the same; with it, the save's model is the board and
    // a missing board file would clear it.
    sync->_useLocalData = Shared<SoSystem::BoolVariable>("Merge/UseLocalData");
    sync->_useLocalData->SetValueWithoutNotify(!MergeGameDataSerializer::Registered());

    auto* presenter = logic->AddComponent<BoardPresenter>();
    presenter->_userBoardLevel = a.level;
    presenter->_boardDescriptions = a.boards;
    presenter->_cellTemplateObject = cell;

    auto* spawner = AddSpawner(*logic, a, standard, blocker);

    auto* interaction = AddInteraction(*logic, a);
    When(a.pointerDown, interaction, "select", &BoardObjectInteraction::Select);
    When(a.startDrag, interaction, "startDrag", &BoardObjectInteraction::StartDrag);
    When(a.drag, interaction, "drag", &BoardObjectInteraction::Drag);
    When(a.endDrag, interaction, "endDrag", &BoardObjectInteraction::EndDrag);
    // A served order takes its objects off the board: the selection (and with it the info bar's
    // sale) does not stay on the cell one of them left.
    When(a.served, interaction, "resetSelection", &BoardObjectInteraction::ResetSelectedCell);

    GameObject* selection = SelectionFrame(t, a);
    for (GameObject* world : {cameraObject, objects, templates, logic, selection})
        SetLayerOfAll(world->transform(), kBoardLayer);

    auto* boardRoot = root.AddComponent<MergeBoardRoot>();
    boardRoot->_spawner = spawner;
    boardRoot->_presenter = presenter;
    boardRoot->_cameraAdjuster = adjuster;

    // The board's own screen: the input surface under everything, the exit at the top left.
    GameObject* canvasObject = GameObject::CreateUI("MergeCanvas", &t);
    UiLayout::Stretch(*canvasObject);
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kCanvasSize;
    // The whole 9:16 layout stays on screen. On a taller screen the camera keeps the width of
    // 9:16 and the canvas grows in height, on a wider one both keep their height: either way
    // one canvas unit stays the same share of a cell, so the board stays between its panels.
    scaler->screenMatchMode = engine::ui::ScreenMatchMode::Expand;
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    engine::Transform& ct = canvasObject->transform();

    GameObject* surface = GameObject::CreateUI("InputSurface", &ct);
    UiLayout::Stretch(*surface);
    UiLayout::HitArea(*surface);
    auto* input = surface->AddComponent<UserInputHandler>();
    input->_pressPointerPosition = a.press;
    input->_currentPointerPosition = a.pointer;
    input->_onPointerDown = a.pointerDown;
    input->_onStartDrag = a.startDrag;
    input->_onDrag = a.drag;
    input->_onEndDrag = a.endDrag;
    input->_onPointerUp = a.pointerUp;

    engine::Ref<MergeBoardRoot> held(boardRoot);
    UiLayout::Button(ct, "ExitButton", "Back", {-400, 840}, {220, 110}, [held] {
        if (MergeBoardRoot* r = held.get()) r->Leave();
    });

    // The panels over the board, and what answers them while the board shows.
    MergeBoardPanels::BoardParts parts;
    parts.canvas = &ct;
    parts.logic = logic;
    parts.spawner = spawner;
    parts.selectedCell = a.selectedCell;
    parts.merged = a.merged;
    parts.toContainer = a.toContainer;
    parts.generated = a.generated;
    parts.boardChanges = {a.appeared, a.moved, a.disappeared, a.merged};
    MergeBoardPanels::Build(a.state, parts);
}

MergeBoardTemplate::CameraFit MergeBoardTemplate::FitCamera(const BoardDescription& board) {
    const engine::Vec2 extent{board.cellSize.x * static_cast<float>(board.size.x),
                              board.cellSize.y * static_cast<float>(board.size.y)};
    CameraFit fit;
    if (extent.x <= 0 || extent.y <= 0) return fit;
    // Canvas units per world unit: the smaller of what the area's width and height allow.
    const float scale = std::min(kBoardAreaSize.x / extent.x, kBoardAreaSize.y / extent.y);
    fit.size = kCanvasSize.y / (2 * scale);
    // The camera sits off the board's centre by the area's offset from the canvas's centre.
    const engine::Vec2 centre{board.originWorldPos.x + extent.x / 2,
                              board.originWorldPos.y + extent.y / 2};
    fit.position = {centre.x - kBoardAreaCentre.x / scale, centre.y - kBoardAreaCentre.y / scale};
    return fit;
}

void MergeBoardRoot::Start() {
    if (Board::BoardPresenter* presenter = _presenter.get()) {
        // The board shown is the player's level's, as the presenter lays it.
        if (presenter->_boardDescriptions && presenter->_userBoardLevel)
            if (BoardDescription* board = presenter->_boardDescriptions->GetBoardDescription(
                    presenter->_userBoardLevel->Value()))
                FitCamera(*board);
        presenter->SetUpBoardEnvironment();
    }
    if (Board::BoardObjectSpawner* spawner = _spawner.get()) spawner->SpawnExistings();
}

void MergeBoardRoot::FitCamera(const BoardDescription& board) {
    WorldCamerasAdjuster* adjuster = _cameraAdjuster.get();
    if (!adjuster) return;
    const MergeBoardTemplate::CameraFit fit = MergeBoardTemplate::FitCamera(board);
    engine::Transform& camera = adjuster->transform();
    const engine::Vec3 at = camera.position();
    camera.SetPosition({fit.position.x, fit.position.y, at.z});
    adjuster->_referenceSize = fit.size;
    for (const auto& cam : adjuster->_adjustedCameras)
        if (engine::Camera* c = cam.get()) c->orthographicSize = fit.size;
    adjuster->AdaptCameraSizeWithScreen();
}

void MergeBoardRoot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Leave();
}

void MergeBoardRoot::Leave() {
    if (leaving_) return;
    MergeGameAccessor* accessor = engine::FindObjectOfType<MergeGameAccessor>(true);
    if (!accessor) return;
    leaving_ = true;
    accessor->Exit();
}

}  // namespace MergeGame
