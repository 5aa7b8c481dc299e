#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiLayoutTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 1000);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        root = GameObject::CreateUI("Root", &canvas->transform());
        root->rectTransform()->sizeDelta = {400, 300};
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // Children with preferred sizes (via LayoutElement), width x height each.
    std::vector<RectTransform*> AddChildren(std::vector<Vec2> preferred) {
        std::vector<RectTransform*> out;
        for (Vec2 p : preferred) {
            GameObject* c = GameObject::CreateUI("Child", &root->transform());
            auto* e = c->AddComponent<LayoutElement>();
            e->preferredWidth = p.x;
            e->preferredHeight = p.y;
            c->rectTransform()->sizeDelta = p;
            out.push_back(c->rectTransform());
        }
        return out;
    }
    // The child's rect in the parent's rect space, measured from the parent's top-left, y down.
    Rect FromTopLeft(const RectTransform& child) {
        Vec3 c[4], p[4];
        child.GetWorldCorners(c);
        root->rectTransform()->GetWorldCorners(p);
        return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    GameObject* canvas = nullptr;
    GameObject* root = nullptr;
};

void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

TEST_F(UiLayoutTest, HorizontalGroupPlacesChildrenByAlignmentPaddingAndSpacing) {
    struct Case {
        const char* what;
        bool control, expand;
        TextAnchor align;
        std::vector<Rect> want;  // from the top-left, y down
    };
    // Root 400x300, padding left 10 right 20 top 5 bottom 15, spacing 10; children 100x50, 60x80.
    const Case cases[] = {
        {"sizes kept, packed top-left",
         false,
         false,
         TextAnchor::UpperLeft,
         {{10, 5, 100, 50}, {120, 5, 60, 80}}},
        {"centred as a block",
         false,
         false,
         TextAnchor::MiddleCenter,
         // Spare width 400 - 30 - 170 = 200, half on the left; heights centred in 280.
         {{110, 5 + 115, 100, 50}, {220, 5 + 100, 60, 80}}},
        {"lower right",
         false,
         false,
         TextAnchor::LowerRight,
         {{210, 235, 100, 50}, {320, 205, 60, 80}}},
        {"controlled and expanded: spare room shared",
         true,
         true,
         TextAnchor::UpperLeft,
         // Width 370 - 10 spacing: 100 + 100 and 60 + 100; height fills 280.
         {{10, 5, 200, 280}, {220, 5, 160, 280}}},
        {"expanded but not controlled: cells grow, children keep size",
         false,
         true,
         TextAnchor::UpperCenter,
         {{10 + 50, 5, 100, 50}, {220 + 50, 5, 60, 80}}},
    };
    auto kids = AddChildren({{100, 50}, {60, 80}});
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 15};
    group->spacing = 10;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (size_t i = 0; i < kids.size(); ++i) {
            Vec2 size = i == 0 ? Vec2{100, 50} : Vec2{60, 80};
            kids[i]->sizeDelta = size;
        }
        group->childControlWidth = group->childControlHeight = k.control;
        group->childForceExpandWidth = group->childForceExpandHeight = k.expand;
        group->childAlignment = k.align;
        Step();
        for (size_t i = 0; i < kids.size(); ++i) ExpectRect(FromTopLeft(*kids[i]), k.want[i]);
    }
}

TEST_F(UiLayoutTest, VerticalGroupWithFitterGrowsToItsChildren) {
    auto kids = AddChildren({{100, 40}, {100, 60}, {100, 30}});
    GameObject* ignored = GameObject::CreateUI("Badge", &root->transform());
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;
    ignored->rectTransform()->anchoredPosition = {7, 7};
    GameObject* hidden = GameObject::CreateUI("Hidden", &root->transform());
    hidden->SetActive(false);
    auto* group = root->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    auto* fitter = root->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    EXPECT_FLOAT_EQ(root->rectTransform()->rect().height, 10 + 40 + 5 + 60 + 5 + 30 + 10);
    EXPECT_FLOAT_EQ(root->rectTransform()->rect().width, 400);  // unconstrained
    ExpectRect(FromTopLeft(*kids[0]), {0, 10, 400, 40});
    ExpectRect(FromTopLeft(*kids[1]), {0, 55, 400, 60});
    ExpectRect(FromTopLeft(*kids[2]), {0, 120, 400, 30});
    EXPECT_EQ(ignored->rectTransform()->anchoredPosition, (Vec2{7, 7}));

    // A child switched on later joins at the next layout pass, or at once when asked.
    hidden->AddComponent<LayoutElement>()->preferredHeight = 20;
    hidden->SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root->rectTransform());
    EXPECT_FLOAT_EQ(root->rectTransform()->rect().height, 160 + 20 + 5);
}

TEST_F(UiLayoutTest, FlexibleChildTakesTheRestAndMinSizesHoldWhenShort) {
    auto kids = AddChildren({{100, 10}, {100, 10}});
    auto* flex = kids[1]->gameObject().GetComponent<LayoutElement>();
    flex->flexibleWidth = 1;
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    Step();
    EXPECT_FLOAT_EQ(kids[0]->rect().width, 100);
    EXPECT_FLOAT_EQ(kids[1]->rect().width, 300);

    // Too narrow for the preferred sizes: between min and preferred.
    flex->flexibleWidth = -1;
    for (auto* k : kids) k->gameObject().GetComponent<LayoutElement>()->minWidth = 50;
    root->rectTransform()->sizeDelta = {150, 300};
    Step();
    EXPECT_FLOAT_EQ(kids[0]->rect().width, 75);
    EXPECT_FLOAT_EQ(kids[1]->rect().width, 75);
}

TEST_F(UiLayoutTest, GridFillsCellsFromItsStartCorner) {
    auto kids = AddChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 5, 0};
    Step();
    // 400 wide fits 3 columns: (5 + 3*110 - 10 = 325).
    ExpectRect(FromTopLeft(*kids[0]), {5, 5, 100, 50});
    ExpectRect(FromTopLeft(*kids[2]), {225, 5, 100, 50});
    ExpectRect(FromTopLeft(*kids[3]), {5, 75, 100, 50});

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Step();
    ExpectRect(FromTopLeft(*kids[0]), {115, 5, 100, 50});
    ExpectRect(FromTopLeft(*kids[1]), {5, 5, 100, 50});
    ExpectRect(FromTopLeft(*kids[4]), {115, 145, 100, 50});
    EXPECT_FLOAT_EQ(LayoutRebuilder::GetPreferredSize(*root->rectTransform(), 1), 5 + 3 * 70 - 20);
}

}  // namespace

// The pass goes only down branches holding an enabled group: one deep under plain objects, one
// moved to another branch and one switched back on must still be laid out; a disabled one not.
TEST_F(UiLayoutTest, EachPassReachesEveryEnabledGroupWhereverItSits) {
    GameObject* a = GameObject::CreateUI("A", &canvas->transform());
    GameObject* b = GameObject::CreateUI("B", &a->transform());
    GameObject* other = GameObject::CreateUI("Other", &canvas->transform());
    auto* otherCanvas = other->AddComponent<Canvas>();
    root->transform().SetParent(&b->transform(), false);
    auto kids = AddChildren({{100, 50}});
    HorizontalLayoutGroup* group = nullptr;
    auto makeGroup = [&] {
        group = root->AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 0, 5, 0};
        group->childControlWidth = group->childControlHeight = false;
        group->childForceExpandWidth = group->childForceExpandHeight = false;
    };
    makeGroup();
    const Rect placed{10, 5, 100, 50};
    const Rect byHand{150, 150, 100, 50};
    auto moveByHand = [&] {
        kids[0]->anchorMin = kids[0]->anchorMax = {0, 1};
        kids[0]->pivot = {0, 1};
        kids[0]->anchoredPosition = {byHand.x, -byHand.y};
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        Rect want;
    };
    const Case cases[] = {
        {"three plain levels down", [] {}, placed},
        {"group disabled", [&] { group->SetEnabled(false); }, byHand},
        {"group enabled again", [&] { group->SetEnabled(true); }, placed},
        {"its branch deactivated", [&] { a->SetActive(false); }, byHand},
        {"moved to an active branch",
         [&] { root->transform().SetParent(&other->transform(), false); }, placed},
        // A hidden canvas is laid out once it shows, before it is drawn.
        {"its canvas switched off", [&] { otherCanvas->SetEnabled(false); }, byHand},
        {"its canvas switched on", [&] { otherCanvas->SetEnabled(true); }, placed},
        {"its object destroyed and a new group made",
         [&] {
             GameObject::Destroy(root);
             Step();
             root = GameObject::CreateUI("Root2", &b->transform());
             root->rectTransform()->sizeDelta = {400, 300};
             a->SetActive(true);
             kids = AddChildren({{100, 50}});
             makeGroup();
         },
         placed},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        moveByHand();
        k.change();
        Step();
        ExpectRect(FromTopLeft(*kids[0]), k.want);
    }
}

// What a group reads from its children changes by plain writes and switches, not only through
// setters: each must show in the next frame's layout, nested groups included (the outer group
// sizes the row before the row places its label).
TEST_F(UiLayoutTest, EveryChangeAGroupReadsShowsInTheNextFrame) {
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    root->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto addText = [](const char* name, GameObject& parent, const char* text) {
        GameObject* go = GameObject::CreateUI(name, &parent.transform());
        auto* t = go->AddComponent<Text>();
        t->fontSize = 10;  // 5 wide a character
        t->text = text;
        return t;
    };
    Text* label = addText("Label", *root, "abcd");
    GameObject* box = GameObject::CreateUI("Box", &root->transform());
    auto* boxSize = box->AddComponent<LayoutElement>();
    boxSize->preferredWidth = 50;
    GameObject* row = GameObject::CreateUI("Row", &root->transform());
    row->AddComponent<HorizontalLayoutGroup>();
    Text* inner = addText("Inner", *row, "ab");

    struct Case {
        const char* what;
        std::function<void()> change;
        float width, boxX, rowWidth, height;
    };
    GameObject* added = nullptr;
    bool removing = false;
    const Case cases[] = {
        {"as built", [] {}, 20 + 50 + 10, 20, 10, 300},
        {"text", [&] { label->text = "abcdefgh"; }, 40 + 50 + 10, 40, 10, 300},
        {"font size", [&] { label->fontSize = 20; }, 80 + 50 + 10, 80, 10, 300},
        {"element size", [&] { boxSize->preferredWidth = 70; }, 80 + 70 + 10, 80, 10, 300},
        {"text in the nested row", [&] { inner->text = "abcdef"; }, 80 + 70 + 30, 80, 30, 300},
        {"rect size", [&] { root->rectTransform()->sizeDelta.y = 120; }, 180, 80, 30, 120},
        {"child switched off", [&] { label->gameObject().SetActive(false); }, 70 + 30, 0, 30, 120},
        {"child switched on", [&] { label->gameObject().SetActive(true); }, 180, 80, 30, 120},
        {"child added",
         [&] {
             added = GameObject::CreateUI("Added", &root->transform());
             added->AddComponent<LayoutElement>()->preferredWidth = 25;
         },
         205, 80, 30, 120},
        {"child moved first", [&] { added->transform().SetAsFirstSibling(); }, 205, 105, 30, 120},
        {"child removed",
         [&] {
             GameObject::Destroy(added);
             added = nullptr;  // freed at the end of the frame
             removing = true;
         },
         180, 80, 30, 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        Step();
        // A removed child leaves at the end of its frame, so it is gone from the next layout.
        if (removing) Step();
        removing = false;
        EXPECT_FLOAT_EQ(root->rectTransform()->rect().width, k.width);
        EXPECT_FLOAT_EQ(root->rectTransform()->rect().height, k.height);
        EXPECT_FLOAT_EQ(FromTopLeft(*box->rectTransform()).x, k.boxX);
        EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, k.rowWidth);
        // The row's own layout ran after the outer group gave it its size.
        EXPECT_FLOAT_EQ(inner->gameObject().rectTransform()->rect().width, k.rowWidth);
        EXPECT_FLOAT_EQ(inner->gameObject().rectTransform()->rect().height, k.height);
    }
}

namespace {

// Counts the passes that reach it, to tell a frame that laid out from one that did not.
struct CountingColumn : VerticalLayoutGroup {
    static inline int passes = 0;
    void SetLayout() override {
        ++passes;
        VerticalLayoutGroup::SetLayout();
    }
};

// The pass runs only when something it reads changed since a pass that changed nothing. Each
// kind of input, however it is written, must bring the layout a forced pass would give; a frame
// with no change, or a change to a rect no layout reads, must lay nothing out.
TEST_F(UiLayoutTest, LayoutRunsOnEveryChangeItReadsAndOnNoOther) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // A panel stretched over the canvas less a margin; a column filling it; in the column a
    // label, a picture sized by its sprite, a box sized by its element, and a grid of cells.
    GameObject* panel = GameObject::CreateUI("Panel", &canvas->transform());
    RectTransform* panelRt = panel->rectTransform();
    panelRt->anchorMin = {0, 0};
    panelRt->anchorMax = {1, 1};
    panelRt->sizeDelta = {-200, -200};
    GameObject* column = GameObject::CreateUI("Column", &panel->transform());
    column->rectTransform()->anchorMin = {0, 0};
    column->rectTransform()->anchorMax = {1, 1};
    column->rectTransform()->sizeDelta = {0, 0};
    auto* group = column->AddComponent<CountingColumn>();
    group->childForceExpandHeight = false;
    GameObject* label = GameObject::CreateUI("Label", &column->transform());
    auto* text = label->AddComponent<Text>();
    text->fontSize = 10;
    text->text = "<b>ab</b>";
    GameObject* picture = GameObject::CreateUI("Picture", &column->transform());
    auto* image = picture->AddComponent<Image>();
    image->sprite.size = {30, 40};
    GameObject* box = GameObject::CreateUI("Box", &column->transform());
    auto* element = box->AddComponent<LayoutElement>();
    element->preferredHeight = 50;
    GameObject* cells = GameObject::CreateUI("Cells", &column->transform());
    auto* grid = cells->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<GameObject*> cell;
    for (int i = 0; i < 3; ++i) cell.push_back(GameObject::CreateUI("Cell", &cells->transform()));
    // In the panel but in no group: a tag that a fitter will size to its text.
    GameObject* tag = GameObject::CreateUI("Tag", &panel->transform());
    Text* tagText = tag->AddComponent<Text>();
    tagText->fontSize = 10;
    tagText->text = "abc";
    // Beside the panel, in no layout: an animated badge.
    GameObject* badge = GameObject::CreateUI("Badge", &canvas->transform());

    auto corners = [&] {
        std::vector<float> out;
        panel->VisitHierarchy(true, [&](const GameObject& g) {
            Vec3 c[4];
            g.rectTransform()->GetWorldCorners(c);
            for (const Vec3& v : c) out.insert(out.end(), {v.x, v.y});
            return true;
        });
        return out;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool lays = true;  // the change is one the layout reads
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a rect in no layout", [&] { badge->rectTransform()->anchoredPosition.x += 7; }, false},
        {"screen size", [&] { Screen::SetSize(900, 1100); }},
        {"scaler factor", [&] { scaler->scaleFactor = 2; }},
        {"an ancestor's plain field", [&] { panelRt->sizeDelta.x = -300; }},
        {"the group's own anchors", [&] { column->rectTransform()->anchorMax.x = 0.5f; }},
        {"padding", [&] { group->padding.top = 12; }},
        {"spacing", [&] { group->spacing = 4; }},
        {"alignment", [&] { group->childAlignment = TextAnchor::LowerRight; }},
        {"expand flag", [&] { group->childForceExpandWidth = false; }},
        {"rich text off", [&] { text->richText = false; }},
        {"a child's own size, overwritten", [&] { box->rectTransform()->sizeDelta.y = 90; }},
        {"a child's pivot",
         [&] {
             label->rectTransform()->pivot = {0, 0};
         }},
        {"sprite size", [&] { image->sprite.size.y = 60; }},
        {"picture type", [&] { image->type = ImageType::Sliced; }},
        {"element switched off", [&] { element->SetEnabled(false); }},
        {"element switched on", [&] { element->SetEnabled(true); }},
        {"element ignores layout", [&] { element->ignoreLayout = true; }},
        {"element added", [&] { label->AddComponent<LayoutElement>()->preferredHeight = 33; }},
        {"grid cell size", [&] { grid->cellSize.x = 50; }},
        {"grid constraint", [&] { grid->constraintCount = 3; }},
        {"nested child off", [&] { cell[0]->SetActive(false); }},
        {"fitter added",
         [&] {
             tag->AddComponent<ContentSizeFitter>()->horizontalFit =
                 ContentSizeFitter::FitMode::PreferredSize;
         }},
        {"fitter mode",
         [&] {
             tag->GetComponent<ContentSizeFitter>()->horizontalFit =
                 ContentSizeFitter::FitMode::MinSize;
         }},
        {"sibling order", [&] { label->transform().SetAsLastSibling(); }},
    };
    Step(2);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Step();  // settles anything the last case left
        CountingColumn::passes = 0;
        Step();
        EXPECT_EQ(CountingColumn::passes, 0) << "a frame with nothing changed laid out";
        k.change();
        const std::vector<float> unlaid = corners();
        Step();
        const std::vector<float> after = corners();
        if (!k.lays) {
            EXPECT_EQ(CountingColumn::passes, 0);
            continue;
        }
        EXPECT_GT(CountingColumn::passes, 0);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panelRt);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panelRt);
        EXPECT_EQ(corners(), after) << "the frame's layout is not what a full pass gives";
        EXPECT_NE(after, unlaid) << "the case needs no layout to show";
    }
}

}  // namespace
