/*
 * Drives UI controls with simulated clicks, pointer moves and direct setter calls, then checks
 * their values, their visuals and the notifications they send. The fixture gives each test a 1000
 * by 1000 screen with one canvas, and pointer coordinates in the tests are worked out from that
 * size. Listeners append to local vectors, which are cleared between phases so that a comparison
 * covers just the latest action. Injected input is followed by Step, because the controls react
 * when a frame runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEvent.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiControlsTest : public testing_support::EngineFixture {
protected:
    // The base fixture is set up first, since the canvas is built from engine objects. The fixed
    // screen size puts the canvas centre at (500, 500), which the literal pointer positions in the
    // slider and scroll tests depend on.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1000, 1000);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }
    // Undoes SetUp in reverse order. The screen size is set through static calls, so without the
    // reset it would carry over into later tests.
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // Makes a control directly under the canvas, placed by its offset from the canvas centre: at
    // {0, 0} with size {400, 40} it covers x 300..700 and y 480..520. The Image gives it a graphic
    // for the pointer to hit. Objects that must sit inside another control are created with
    // CreateUI instead, because the parent here is always the canvas.
    GameObject* MakeUI(const char* name, Vec2 at, Vec2 size) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->anchoredPosition = at;
        go->rectTransform()->sizeDelta = size;
        go->AddComponent<Image>();
        return go;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UiControlsTest, ToggleGroupKeepsOneOnAndReportsChanges) {
    GameObject* groupObj = GameObject::CreateUI("Tabs", &canvas->transform());
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        // Offsets of -300, 0 and 300 with a width of 200 keep the tabs 100 apart, so a click on
        // one cannot land on its neighbour.
        GameObject* go = MakeUI("Tab", {-300.0f + 300.0f * i, 0}, {200, 100});
        auto* t = go->AddComponent<Toggle>();
        // Turned off before joining the group, so that all three start off and the group itself
        // has to pick one.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
        tabs.push_back(t);
    }
    Step();  // Start: a group that may not be empty switches its first toggle on
    EXPECT_TRUE(tabs[0]->isOn());
    // Drops anything reported during start-up, leaving just the effects of the click below.
    changes.clear();

    ClickObject(tabs[2]->gameObject());
    Step(2);
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    // The order matters: the tab that loses its place reports before the clicked one does.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));

    // Clicking the one that is on does not switch it off...
    changes.clear();
    ClickObject(tabs[2]->gameObject());
    Step(2);
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_TRUE(changes.empty());
    // ...unless the group allows it.
    group->allowSwitchOff = true;
    ClickObject(tabs[2]->gameObject());
    Step(2);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{2, false}}));

    changes.clear();
    // The silent setter skips the listeners, yet the group still counts the toggle as active.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));
}

TEST_F(UiControlsTest, ToggleCheckMarkShowsOnlyWhileOn) {
    GameObject* go = MakeUI("Sound", {}, {100, 100});
    auto* check = MakeUI("Check", {}, {50, 50})->GetComponent<Image>();
    // The check is a sibling of the toggle, made later and centred on the same point, so as a
    // raycast target it would lie over the toggle and take the click.
    check->raycastTarget = false;
    auto* toggle = go->AddComponent<Toggle>();
    toggle->graphic = check;
    toggle->SetIsOn(false);
    EXPECT_EQ(check->tint().a, 0);
    ClickObject(*go);
    Step(2);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(check->tint().a, 1);
}

TEST_F(UiControlsTest, DropdownClicksThroughItsOptionsAndKeepsItsValueAmongThem) {
    GameObject* go = MakeUI("Flowers", {}, {200, 60});
    auto* caption = GameObject::CreateUI("Caption", &go->transform())->AddComponent<Text>();
    // Keeps the caption, which lies inside the dropdown, from being what the pointer hits.
    caption->raycastTarget = false;
    auto* dropdown = go->AddComponent<Dropdown>();
    dropdown->captionText = caption;
    std::vector<int> told;
    dropdown->onValueChanged.AddListener([&told](int v) { told.push_back(v); });
    ASSERT_TRUE(ClickObject(*go));  // no options: nothing to choose
    Step(2);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");

    dropdown->AddOptions({"Rose", "Tulip", "Daisy"});
    EXPECT_EQ(caption->text, "Rose");
    for (int i = 0; i < 3; ++i) {
        ClickObject(*go);
        Step(2);
    }
    // Each click moves on by one option and notifies: 0 to 1, 1 to 2, then round to 0.
    EXPECT_EQ(told, (std::vector<int>{1, 2, 0}));  // after the last, the first
    // With three options the last index is 2, so 7 is clamped to 2 and listeners hear the clamped
    // value, not the one asked for.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->selectedText(), "Daisy");
    EXPECT_EQ(caption->text, "Daisy");
    // -1 is clamped to 0 without a notification, which is why the list still ends with 2.
    dropdown->SetValueWithoutNotify(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(told, (std::vector<int>{1, 2, 0, 2}));
    dropdown->SetValue(1);
    // Clearing the options while 1 is selected drops the value to 0, empties the caption and
    // notifies, which adds the final 0 to the list.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
    EXPECT_EQ(told, (std::vector<int>{1, 2, 0, 2, 1, 0}));
}

TEST_F(UiControlsTest, SliderClampsRoundsAndNotifies) {
    auto* slider = MakeUI("Volume", {}, {400, 40})->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    };
    // One slider runs through all the cases, so each row sets both limits and the rounding mode
    // before its value. Values outside the range land on the nearer limit (3 in 0..1 gives 1, 0 in
    // 5..10 gives 5), and whole numbers round to the nearest (3.4 to 3, 3.6 to 4).
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 3, 1},    {0, 1, false, -2, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {5, 10, true, 0, 5},
        {-1, 1, false, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        slider->SetMinValue(k.min);
        slider->SetMaxValue(k.max);
        slider->SetWholeNumbers(k.whole);
        slider->SetValue(k.set);
        EXPECT_FLOAT_EQ(slider->value(), k.want) << k.min << ".." << k.max << " set " << k.set;
    }
    // Narrowing the range pulls the value in and says so.
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetValue(8);
    // Forgets the notifications from the cases and from setting 8, so the single 6 below can come
    // only from lowering the maximum.
    seen.clear();
    slider->SetMaxValue(6);
    EXPECT_FLOAT_EQ(slider->value(), 6);
    EXPECT_EQ(seen, (std::vector<float>{6}));
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 2.0f / 6);
}

TEST_F(UiControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    GameObject* go = MakeUI("Progress", {}, {400, 40});  // spans x 300..700
    auto* slider = go->AddComponent<Slider>();
    GameObject* fill = GameObject::CreateUI("Fill", &go->transform());
    slider->fillRect = fill->rectTransform();
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);

    // The press alone sets the value: 400 is 100 into a width of 400, a quarter of the way, hence
    // 25 of 100. The fill's right anchor takes the same fraction.
    InputInjector::PointerDown({400, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 25);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax.x, 0.25f);
    // (650 - 300) / 400 is 0.875, or 87.5 before rounding.
    InputInjector::PointerMove({650, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 88);    // 87.5 rounds up
    InputInjector::PointerMove({900, 500});  // past the end
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 100);
    InputInjector::PointerUp();
    Step();

    slider->SetInteractable(false);
    // A press on the left end would give 0 if the slider still reacted, so a value that stays at
    // 100 shows the press was ignored.
    InputInjector::PointerDown({300, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 100);
}

TEST_F(UiControlsTest, ScrollNormalizedPositionMapsContentEdgesToView) {
    GameObject* view = MakeUI("View", {}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", &view->transform());
    // The content is stretched across the view's width and hung from its top edge by a top pivot.
    // Its y offset is therefore the distance scrolled: (1 - position) * 1000, which gives 0 at
    // position 1, 750 at 0.25 and 1000 at 0.
    content->rectTransform()->anchorMin = {0, 1};
    content->rectTransform()->anchorMax = {1, 1};
    content->rectTransform()->pivot = {0.5f, 1};
    content->rectTransform()->sizeDelta = {0, 1400};  // 1000 taller than the view
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    std::vector<Vec2> seen;
    scroll->onValueChanged.AddListener([&](Vec2 p) { seen.push_back(p); });

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // top in view
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 1000, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 750, 1e-3f);
    // One notification for each of the two position changes, and none for the reads.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.back().y, 0.25f, 1e-4f);

    // A drag past the top edge stops at it.
    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(1);
    InputInjector::PointerDown({500, 500});
    Step();
    // Screen y grows upwards, so this pulls the content down by 200. Its offset would become -200
    // and open a gap above the content, but it is held at 0.
    InputInjector::PointerMove({500, 300});
    Step();
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 0, 1e-3f);
    InputInjector::PointerUp();
    Step();
}

TEST_F(UiControlsTest, TextKeepsRichTagsAndStripsThemForMeasuring) {
    auto* text = GameObject::CreateUI("Label", &canvas->transform())->AddComponent<Text>();
    // The last two characters look like the start of a tag but never close, so they count as
    // ordinary text. That leaves 11 visible characters, each half the font size wide, for a width
    // of 110.
    text->text = "<color=#fff>Level</color> <b>12</b> <3";
    text->fontSize = 20;
    EXPECT_EQ(text->text, "<color=#fff>Level</color> <b>12</b> <3");
    EXPECT_EQ(text->visibleText(), "Level 12 <3");
    EXPECT_EQ(Text::StripTags("<size=40>Big</size><i>x</i><unknown>"), "Bigx<unknown>");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 11 * 10);
    text->richText = false;
    EXPECT_EQ(text->visibleText(), text->text);
}

TEST_F(UiControlsTest, TextColourTagsCutWhatIsSeenIntoRunsOfOneColour) {
    const Color gold{0xE6 / 255.0f, 0xD4 / 255.0f, 0x27 / 255.0f, 1};
    const Color red{1, 0, 0, 1};
    struct Expected {
        std::string text;
        bool coloured;
        Color color;
    };
    struct Case {
        const char* text;
        std::vector<Expected> runs;
    };
    // A closing tag returns to the enclosing colour, so nested tags give red, gold, red.
    // Three-digit hex, eight-digit hex with alpha, quoted values and colour names are all
    // accepted. An unrecognised colour leaves its text uncoloured, and neighbouring pieces that
    // look alike merge into one run, as in "xyz". A stray closing tag vanishes, and empty text has
    // no runs at all.
    const Case cases[] = {
        {"Tap <color=#E6D427>3</color> tiles",
         {{"Tap ", false, {}}, {"3", true, gold}, {" tiles", false, {}}}},
        {"<color=#f00>a<color=#E6D427>b</color>c</color>d",
         {{"a", true, red}, {"b", true, gold}, {"c", true, red}, {"d", false, {}}}},
        {"<color=#ff000080>half</color>", {{"half", true, {1, 0, 0, 128 / 255.0f}}}},
        {"<color=\"#FF0000\">q</color>", {{"q", true, red}}},
        {"<b>x</b><color=nonsense>y</color>z", {{"xyz", false, {}}}},
        {"Drag <color=yellow>flowers</color>",
         {{"Drag ", false, {}}, {"flowers", true, {1, 1, 0, 1}}}},
        {"<color='red'>a<color=#E6D427>b</color>c</color>",
         {{"a", true, red}, {"b", true, gold}, {"c", true, red}}},
        {"<color=yellowish>y</color>", {{"y", false, {}}}},
        {"</color>x<3", {{"x<3", false, {}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Text::Run> runs = Text::ColourRuns(c.text);
        // The loop below indexes both lists by the same i, so a difference in length has to end
        // the test here.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].coloured, c.runs[i].coloured);
            // Uncoloured rows carry only a placeholder colour, so there is nothing to compare.
            if (!c.runs[i].coloured) continue;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-4f);
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-4f);
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-4f);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-4f);
        }
    }
    auto* label = GameObject::CreateUI("Plain", &canvas->transform())->AddComponent<Text>();
    label->text = "<color=#f00>x</color>";
    label->richText = false;
    ASSERT_EQ(label->visibleRuns().size(), 1u);
    EXPECT_EQ(label->visibleRuns()[0].text, label->text);
    EXPECT_FALSE(label->visibleRuns()[0].coloured);
}

TEST_F(UiControlsTest, SpriteTagsAreMeasuredAsIconsOfTheirAssetAndOtherwiseDropped) {
    // A character is half the font size (10), a line 1.2 of it (24): an icon of unknown size is
    // a line square, a known one keeps its shape.
    auto icons = std::make_shared<SpriteAsset>();
    icons->sprites["C"] = {"ui/coin", {}};
    icons->sprites["W"] = {"ui/wide", {64, 32}};
    auto* text = GameObject::CreateUI("Label", &canvas->transform())->AddComponent<Text>();
    text->fontSize = 20;
    text->spriteAsset = icons;
    struct Case {
        const char* text;
        float width, height;
        size_t icons;
    };
    // Widths add icons and letters, spaces included: " +100" is 5 characters, so 50 beside a 24
    // wide coin. A sprite tag with an unknown name or none takes no room. In the last row the
    // first line is the wider one, 24 + 50 + 24 + 30 = 128 against 48, and two lines of 24 make
    // the height 48.
    const Case cases[] = {
        {"+100", 40, 24, 0},
        {"<sprite name=C> +100", 24 + 50, 24, 1},
        {"<sprite name=\"W\">x", 48 + 10, 24, 1},
        {"<sprite name=Nope> +100", 50, 24, 0},
        {"<sprite name=C>", 24, 24, 1},
        {"<sprite name=Nope><sprite>", 0, 0, 0},
        {"<sprite name=C> +1  <sprite name=C> +2\n<sprite name=W>", 24 + 50 + 24 + 30, 48, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->text = c.text;
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height);
        size_t shown = 0;
        for (const Text::Run& run : text->visibleRuns()) {
            if (run.icon.empty()) continue;
            ++shown;
            EXPECT_TRUE(run.text.empty()) << "an icon run holds no letters";
        }
        EXPECT_EQ(shown, c.icons);
        EXPECT_EQ(text->visibleText().find("sprite"), std::string::npos) << "a tag shows raw";
    }
    // An icon stays where its tag is, between the letters and inside their colour.
    const std::vector<Text::Run> runs =
        Text::ColourRuns("<color=#f00>a<sprite name=C>b</color>", icons.get());
    // The icon splits the letters into two runs even though the colour around it does not change.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].icon.path, "ui/coin");
    EXPECT_EQ(runs[2].text, "b");
    EXPECT_TRUE(runs[2].coloured);

    // Without an asset of its own the text uses the default one; with neither, tags are dropped.
    text->text = "<sprite name=C> +100";
    text->spriteAsset = nullptr;
    EXPECT_EQ(text->usedSpriteAsset(), nullptr);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 50);
    auto fallback = std::make_shared<SpriteAsset>();
    // The same name with another shape tells the two assets apart: 32 by 16 measures 48 wide,
    // while the coin of unknown size in the text's own asset measures 24.
    fallback->sprites["C"] = {"ui/coin", {32, 16}};
    Text::SetDefaultSpriteAsset(fallback);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 48 + 50);
    text->spriteAsset = icons;
    EXPECT_EQ(text->usedSpriteAsset(), icons.get());
    EXPECT_FLOAT_EQ(text->preferredWidth(), 24 + 50);
    // The default is static and shared by all texts, so it is removed before it can affect other
    // tests.
    Text::SetDefaultSpriteAsset(nullptr);
    // Plain text shows its tags as written.
    text->richText = false;
    // Shown raw, the tag's 15 characters and the 5 after it are all measured as letters.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20 * 10);
    EXPECT_EQ(Text::StripTags("<sprite name=C> +1"), " +1");
}

TEST_F(UiControlsTest, ImageFillClampsAndNativeSizeNeedsAKnownSprite) {
    GameObject* go = MakeUI("Icon", {}, {10, 10});
    auto* image = go->GetComponent<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-1);
    EXPECT_EQ(image->fillAmount(), 0);
    image->sprite = {"ui/coin", {}};
    // Without a known size the call returns false and leaves the rectangle at 10 by 10.
    EXPECT_FALSE(image->SetNativeSize());
    EXPECT_EQ(go->rectTransform()->sizeDelta, (Vec2{10, 10}));
    image->sprite.size = {64, 32};
    EXPECT_TRUE(image->SetNativeSize());
    EXPECT_EQ(go->rectTransform()->rect().width, 64);
    EXPECT_EQ(go->rectTransform()->rect().height, 32);
}

}  // namespace

TEST_F(UiControlsTest, EventListenerWithAnOwnerGoesWithTheOwner) {
    // A screen listens with itself as owner; once it is destroyed its listener must neither run
    // nor count, while a listener without an owner and one of a living owner go on.
    UiEvent<int> event;
    GameObject* doomed = MakeUI("Doomed", {0, 0}, {10, 10});
    GameObject* kept = MakeUI("Kept", {0, 0}, {10, 10});
    std::vector<std::string> heard;
    // The owner may be a component, as here, or a whole GameObject, as in the next call.
    // Destroying the object also ends the listeners owned by its components.
    event.AddListener(doomed->GetComponent<Image>(),
                      [&](int v) { heard.push_back("doomed" + std::to_string(v)); });
    event.AddListener(kept, [&](int v) { heard.push_back("kept" + std::to_string(v)); });
    event.AddListener([&](int v) { heard.push_back("free" + std::to_string(v)); });
    event.Invoke(1);
    // Listeners run in the order they were added, with or without an owner.
    EXPECT_EQ(heard, (std::vector<std::string>{"doomed1", "kept1", "free1"}));
    EXPECT_EQ(event.listenerCount(), 3);

    GameObject::Destroy(doomed);
    // Destroy is given a frame to take effect, unlike DestroyImmediate further down, which acts
    // within the call.
    Step();
    heard.clear();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept2", "free2"}));
    EXPECT_EQ(event.listenerCount(), 2);

    // A listener that destroys a later one's owner mid-call: the later one is not called.
    UiEvent<> chain;
    GameObject* victim = MakeUI("Victim", {0, 0}, {10, 10});
    bool victimHeard = false;
    // The victim is alive when Invoke starts and gone when its listener's turn comes, so the owner
    // has to be checked just before each call, not once at the beginning.
    chain.AddListener([&] { GameObject::DestroyImmediate(victim); });
    chain.AddListener(victim, [&] { victimHeard = true; });
    chain.Invoke();
    EXPECT_FALSE(victimHeard);
}
