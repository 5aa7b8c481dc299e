// The linking scene's removal effects, booster objects, booster bar and booster tutorial,
// built in code.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/LinkingGameScene.h"
#include "game/minigames/linking/MiniBallController.h"
#include "game/minigames/linking/NewItemBooster.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/TutorialBoosterPopup.h"

namespace {

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

// One slot for each pooled object the boosters use, empty until Made() fills it. The struct is
// reached through PerEngine and not a plain static, so the templates go with an engine and not
// with the whole process.
struct BoosterTemplates {
    GPoolManager::Template explosion, miniBall, cardBurst, hammer, broom, fan, shuffle, glow;
};
BoosterTemplates& B() { return engine::PerEngine<BoosterTemplates>(); }

// Makes a child object with one picture that takes no taps. BuildItem and BuildTutorial rely on
// this: the pictures lie over a button or over the full-screen shade, and the press has to reach
// what is underneath.
ui::Image* Picture(Transform& parent, const char* name, const std::string& sprite,
                   engine::Vec2 size) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    go->rectTransform()->sizeDelta = size;
    auto* image = go->AddComponent<ui::Image>();
    image->sprite.path = sprite;
    image->raycastTarget = false;
    return image;
}

// An object of board units showing one picture, as the booster objects are.
GPoolManager::Template PictureTemplate(const char* name, const std::string& sprite, float size) {
    // The builder is kept in the prefab and can run after this function has returned, so it
    // captures the sprite path and the size by value. A captured reference to the string would
    // dangle.
    return std::make_shared<engine::Prefab>(
        name,
        [sprite, size](GameObject& root) {
            root.rectTransform()->sizeDelta = {size, size};
            Picture(root.transform(), "Picture", sprite, {size, size});
        },
        true);
}

// Two scales meet here: the root is sized in board units (1.15) while its picture is 90 in screen
// units. The picture starts with no sprite, so the look of the ball has to be set on each use.
void BuildMiniBall(GameObject& root) {
    root.rectTransform()->sizeDelta = {LinkingGameScene::kDotSize, LinkingGameScene::kDotSize};
    root.AddComponent<engine::ParticleSystem>()->main.loop = false;
    root.AddComponent<MiniBallController>();
    // Flies in the screen's space: one board unit is about a dot of 110 pixels.
    Picture(root.transform(), "Ball", "", {90, 90});
}

// Emits for 0.2 s without looping and gives each particle 0.4 s to live, so the last one is gone
// about 0.6 s after the start. Whatever takes the burst back sooner than that cuts it short.
void BuildCardBurst(GameObject& root) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main.duration = 0.2f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.4f;
}

// Runs `make` only while the slot is empty and returns the slot itself, so later calls get the
// same template and their `make` is ignored. The glow shows it: the first of the four BuildItem
// calls makes it, the other three share it.
const GPoolManager::Template& Made(GPoolManager::Template& slot,
                                   const std::function<GPoolManager::Template()>& make) {
    if (!slot) slot = make();
    return slot;
}

using ShopOpener = void (GameUIManager::*)(GameObject*);

// One item of the bar: the slot, the picture that rises when armed, the count badge or the
// plus sign, and the lock over it all while the booster is locked. A press on a slot that
// shows the plus (none left) also opens the booster's shop.
NewItemBooster* BuildItem(Transform& bar, NewUIListBooster& list, NewItemBooster::TypeBooster type,
                          const char* name, const std::string& sprite, float x, Transform& effects,
                          ShopOpener openShop) {
    // No handler is passed here, because the listeners need the item and the plus sign, which do
    // not exist yet. Both are added further down.
    ui::Button* button = UiLayout::Button(bar, name, "", {x, 0}, {200, 200}, nullptr);
    GameObject& go = button->gameObject();
    if (auto* image = go.GetComponent<ui::Image>()) {
        image->sprite.path = "Sprites/UI/booster_slot";
        image->flatColour = false;
    }
    auto* item = go.AddComponent<NewItemBooster>();
    item->m_TypeBooster = type;
    item->m_NewUIListBooster = &list;
    // What belongs to the booster itself hangs under this one object, which the item gets as
    // m_CanvasUI. The lock is a child of the slot instead, so moving or hiding the content leaves
    // it in place.
    GameObject* content = UiLayout::Create("Content", go.transform(), {0.5f, 0.5f}, {}, {200, 200});
    item->m_CanvasUI = content;
    item->m_ImageBooster = Picture(content->transform(), "Booster", sprite, {150, 150});
    // Badge and plus share one place and size, since the item shows one or the other. Centred at
    // 65 with a half width of 40 they reach 105, just past the slot's edge at 100.
    ui::Image* badge = Picture(content->transform(), "Count", "Sprites/UI/BoosterBadge", {80, 80});
    badge->rectTransform()->SetAnchoredPosition({65, -65});
    item->m_ImageCount = &badge->gameObject();
    item->m_TextCountBooster =
        UiLayout::Label(badge->transform(), "Text", "5", {0, 0}, {80, 80}, 44);
    ui::Image* plus = Picture(content->transform(), "Plus", "Sprites/UI/BoosterBuy", {80, 80});
    plus->rectTransform()->SetAnchoredPosition({65, -65});
    item->m_ImagePlus = &plus->gameObject();
    item->m_Lock = &Picture(go.transform(), "Lock", "Sprites/UI/lock", {120, 120})->gameObject();
    item->m_ParentEffect = &effects;
    item->m_Effect = Made(B().glow, [] {
        return PictureTemplate("LinkingBoosterGlow", "Sprites/Linking/Boosters/Glow", 260);
    });
    // The type is settled when the slot is built, so the press only has to branch: shuffle goes to
    // its own method, the other three to onSelect.
    const bool shuffle = type == NewItemBooster::TypeBooster::Shuffle;
    // The listener holds a Ref and tests it at each press, so a press that comes after the item is
    // gone does nothing.
    engine::Ref<NewItemBooster> ref(item);
    button->onClick.AddListener([ref, shuffle] {
        if (NewItemBooster* i = ref.get()) shuffle ? i->onSelectUseShuffle() : i->onSelect();
    });
    // The screen is looked up once, now. The list's board and that board's m_GameUIManager must
    // therefore be set before this call; otherwise the Ref stays empty and this slot never opens
    // its shop.
    engine::Ref<GameUIManager> screen(list.board ? list.board->m_GameUIManager.get() : nullptr);
    engine::Ref<GameObject> plusRef(&plus->gameObject());
    // Runs on every press, after the listener above, whatever the count is. It hands over the plus
    // object and leaves the decision to the screen's method.
    button->onClick.AddListener([screen, plusRef, openShop] {
        if (GameUIManager* s = screen.get()) (s->*openShop)(plusRef.get());
    });
    // BuildTutorial finds the items through this list, so each one has to be in it before the
    // tutorial is built.
    list.m_ListNewItemBoosters.emplace_back(item);
    return item;
}

// Needs the four items of the bar to be in `list` already: the pointers found for them are
// followed below without a null test.
void BuildTutorial(Transform& top, NewUIListBooster& list) {
    GameObject* go = UiLayout::Create("TutorialBooster", top, {0.5f, 0.5f}, {}, {0, 0});
    UiLayout::Stretch(*go);
    auto* popup = go->AddComponent<TutorialBoosterPopup>();
    // The whole screen takes the tap: it arms the booster once the ring has shrunk.
    ui::Image* shade = UiLayout::Shade(*go, 0.45f);
    // The shade is the surface that catches the tap for the button on the same object. The ring
    // and the hand take no taps, so pressing on them counts as well.
    shade->raycastTarget = true;
    auto* tap = go->AddComponent<ui::Button>();
    engine::Ref<TutorialBoosterPopup> ref(popup);
    tap->onClick.AddListener([ref] {
        if (TutorialBoosterPopup* p = ref.get()) p->onClickTut();
    });
    ui::Image* ring = Picture(go->transform(), "Circle", "Sprites/UI/round_back", {240, 240});
    ring->color = {1, 1, 1, 0.35f};
    popup->m_Circle = &ring->transform();
    ui::Text* text = UiLayout::Label(go->transform(), "Instruction", "", {0, 570}, {1000, 150}, 54);
    popup->m_InstructionText = text;
    popup->m_Tut = &Picture(go->transform(), "Hand", "Sprites/UI/hand", {160, 160})->transform();
    auto item = [&list](NewItemBooster::TypeBooster t) { return list.findItemBooster(t); };
    using T = NewItemBooster::TypeBooster;
    popup->m_Hammer = item(T::Hammer);
    popup->m_Broom = item(T::Broom);
    popup->m_Shuffle = item(T::Shuffle);
    popup->m_Fan = item(T::Fan);
    popup->m_PositionHammer = &popup->m_Hammer->transform();
    popup->m_PositionBroom = &popup->m_Broom->transform();
    popup->m_PositionShuffle = &popup->m_Shuffle->transform();
    popup->m_PositionFan = &popup->m_Fan->transform();
    // The hand starts above and beside its booster.
    auto handAt = [](const char* name, Transform& itemAt, float dx) {
        // The mark is a child of its item, so it keeps its offset from the booster wherever the
        // bar is laid out.
        GameObject* mark = GameObject::CreateUI(name, &itemAt);
        mark->rectTransform()->SetAnchoredPosition({dx, 120});
        return &mark->transform();
    };
    popup->m_PositionTutHammer = handAt("TutHammer", *popup->m_PositionHammer, 60);
    popup->m_PositionTutBroom = handAt("TutBroom", *popup->m_PositionBroom, 60);
    popup->m_PositionTutShuffle = handAt("TutShuffle", *popup->m_PositionShuffle, 60);
    // The fan is the rightmost item, so its mark leans left: 360 - 60 = 300 in the bar, mirroring
    // the hammer's -360 + 60 = -300.
    popup->m_PositionTutFan = handAt("TutFan", *popup->m_PositionFan, -60);
    go->SetActive(false);
    PopupController* popups = top.gameObject().AddComponent<PopupController>();
    popups->SetPopup(PopupController::PopupName::TutorialBooster, popup);
}

}  // namespace

// Gives the board its templates first, then builds the bar and last the tutorial, which points
// into the bar. The board's m_GameUIManager has to be set before this is called, because the slots
// read it for their shops.
void LinkingGameScene::BuildBoosters(GameObject& root, Transform& safeArea,
                                     PellarinManager& board) {
    auto& b = B();
    board.m_ExplosionParticle = Made(b.explosion, [] {
        // 1.15 x 1.4 = 1.61 board units, a little more than a cell in both directions (1.25 x
        // 1.45), so the flash covers the whole cell of the dot.
        return PictureTemplate("LinkingBreak", "Sprites/UI/round_back", kDotSize * 1.4f);
    });
    board.m_ListMiniBall = {Made(b.miniBall, [] {
        return std::make_shared<engine::Prefab>("LinkingMiniBall", BuildMiniBall, true);
    })};
    board.goalCardParticle = Made(b.cardBurst, [] {
        return std::make_shared<engine::Prefab>("LinkingCardBurst", BuildCardBurst, true);
    });
    board.m_HammerTemplate = Made(b.hammer, [] {
        return PictureTemplate("LinkingHammer", "Sprites/Linking/Boosters/Hammer", 1.6f);
    });
    board.m_BroomTemplate = Made(b.broom, [] {
        return PictureTemplate("LinkingBroom", "Sprites/Linking/Boosters/Broom", 1.8f);
    });
    board.m_FanTemplate = Made(
        b.fan, [] { return PictureTemplate("LinkingFan", "Sprites/Linking/Boosters/Fan", 2.0f); });
    board.m_ShuffleTemplate = Made(b.shuffle, [] {
        return PictureTemplate("LinkingShuffle", "Sprites/Linking/Boosters/Shuffle", 2.4f);
    });
    Transform& top = root.transform();
    board.m_TopLevel = &top;

    GameObject* bar = UiLayout::Create("BoosterBar", safeArea, {0.5f, 0}, {0, 170}, {1000, 220});
    auto* list = bar->AddComponent<NewUIListBooster>();
    // Set before the BuildItem calls, which go through list.board to find the screen.
    list->board = &board;
    GameObject* effects = UiLayout::Create("Effects", bar->transform(), {0.5f, 0.5f}, {}, {0, 0});
    using T = NewItemBooster::TypeBooster;
    using S = GameUIManager;
    // The slots stand 240 apart and are 200 wide, which leaves gaps of 40. The outer ones end at
    // 360 + 100 = 460, inside the bar's half width of 500; a fifth slot would need new positions.
    BuildItem(bar->transform(), *list, T::Hammer, "Hammer", "Sprites/Linking/Boosters/Hammer", -360,
              effects->transform(), &S::onClickCheckShowHammerShopBooster);
    BuildItem(bar->transform(), *list, T::Broom, "Broom", "Sprites/Linking/Boosters/Broom", -120,
              effects->transform(), &S::onClickCheckShowBroomShopBooster);
    BuildItem(bar->transform(), *list, T::Shuffle, "Shuffle", "Sprites/Linking/Boosters/Shuffle",
              120, effects->transform(), &S::onClickCheckShowShuffleShopBooster);
    BuildItem(bar->transform(), *list, T::Fan, "Fan", "Sprites/Linking/Boosters/Fan", 360,
              effects->transform(), &S::onClickCheckShowFanShopBooster);
    // The glow sits behind the pictures.
    effects->transform().SetAsFirstSibling();
    board.m_NewUIListBooster = list;
    BuildTutorial(top, *list);
}
