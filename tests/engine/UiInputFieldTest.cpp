/*
 * Plays a user's clicks, text and key presses into an InputField and checks its text, focus,
 * placeholder, label and callbacks. Input goes in through InputInjector or ClickObject, and the
 * helpers then step frames before a test reads anything back. The field has to be focused first,
 * since typed text is dropped while no field has the keyboard. The keyboard's owner is state
 * shared between fields, so focusing one takes it from another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A field with its label and placeholder, and a plain picture elsewhere on the canvas.
class InputFieldTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // There is no scaler, so canvas units are pixels: the field covers y 650 to 750 and the
        // other picture y 150 to 250, and a click on one cannot land on the other.
        Screen::SetSize(1000, 1000);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        fieldObject = Picture("Field", {0, 200});
        label = GameObject::CreateUI("Text", &fieldObject->transform())->AddComponent<Text>();
        // Leaves clicks to the picture on the field itself instead of the label drawn over it.
        label->raycastTarget = false;
        hint = GameObject::CreateUI("Placeholder", &fieldObject->transform());
        field = fieldObject->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
        elsewhere = Picture("Elsewhere", {0, -300});
        Step();
    }
    void TearDown() override {
        Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    GameObject* Picture(const char* name, Vec2 at) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        go->rectTransform()->anchoredPosition = at;
        go->rectTransform()->sizeDelta = {400, 100};
        go->AddComponent<Image>();
        return go;
    }
    void Focus() {
        ClickObject(*fieldObject);
        Step(2);
        ASSERT_TRUE(field->isFocused());
    }
    // Each call runs one frame, which is why changes gets one entry for each call that altered the
    // text.
    void Type(const std::string& text) {
        InputInjector::Text(text);
        Step();
    }
    void Press(KeyCode key) {
        InputInjector::KeyDown(key);
        InputInjector::KeyUp(key);
        Step(2);
    }

    GameObject* canvas = nullptr;
    GameObject* fieldObject = nullptr;
    GameObject* hint = nullptr;
    GameObject* elsewhere = nullptr;
    Text* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, AClickGivesTheKeyboardAndTypedTextLandsAtTheEnd) {
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_TRUE(hint->activeSelf());
    Type("lost");
    EXPECT_EQ(field->text(), "") << "no field has the keyboard";

    Focus();
    EXPECT_TRUE(Input::textInputActive());
    EXPECT_FALSE(hint->activeSelf());
    Type("Hi ");
    Type("<b>there</b>");
    EXPECT_EQ(field->text(), "Hi <b>there</b>");
    EXPECT_FALSE(label->richText) << "typed tags are shown, not read";
    // rfind from position 0 is a prefix test: a caret may follow the text in the label.
    EXPECT_EQ(label->text.rfind(field->text(), 0), 0u);
    EXPECT_EQ(changes, (std::vector<std::string>{"Hi ", "Hi <b>there</b>"}));
}

TEST_F(InputFieldTest, BackspaceTakesOffWholeLettersAndTheLimitCountsLetters) {
    field->characterLimit = 4;
    Focus();
    // The four letters that fit are 1 + 2 + 4 + 1 = 8 bytes, so a limit that counted bytes would
    // cut earlier; two z are dropped.
    Type("a\xC3\xA9\xF0\x9F\x98\x80zzz");  // a, é, an emoji, then three z
    EXPECT_EQ(field->text(), "a\xC3\xA9\xF0\x9F\x98\x80z");
    Type("more");
    EXPECT_EQ(field->text(), "a\xC3\xA9\xF0\x9F\x98\x80z") << "full: nothing more is taken";
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a\xC3\xA9");
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    // SetText filters as well: the two bad bytes go and use up none of the limit, leaving three
    // letters and the space.
    field->SetText("bad\xFF\x01 byte and far too long");
    EXPECT_EQ(field->text(), "bad ");
}

TEST_F(InputFieldTest, TheByteLimitKeepsWholeLettersWithinItsBytes) {
    field->byteLimit = 6;
    Focus();
    Type("ab\xC3\xA9\xF0\x9F\x98\x80");  // 4 bytes, then an emoji of 4 that does not fit
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
    // The refused emoji does not close the field: the 2 bytes still free take these.
    Type("cd");
    // Split in two because a hex escape would run on through c and d, which are hex digits.
    const std::string full = std::string("ab\xC3\xA9") + "cd";  // six bytes
    EXPECT_EQ(field->text(), full);
    Type("e");
    EXPECT_EQ(field->text(), full) << "full: nothing more is taken";
    field->characterLimit = 2;
    field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9") << "the tighter of the two limits holds";
}

TEST_F(InputFieldTest, TheInputLayerDropsInvalidBytesAndControlCharacters) {
    Focus();
    // The byte C0 never occurs in valid UTF-8, and the newline, tab and 7F are control characters,
    // so three characters are left.
    Type("ok\xC0\xAF\n\t\x7F!");
    EXPECT_EQ(field->text(), "ok!");
    Type("\xFF\x02");
    EXPECT_EQ(field->text(), "ok!");
    EXPECT_EQ(changes.size(), 1u) << "nothing left to type is no change";
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
    Focus();
    Type("one");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(label->text, "one") << "no caret without the keyboard";
    Focus();
    ClickObject(*fieldObject);
    Step(2);
    EXPECT_TRUE(field->isFocused()) << "a press on the field keeps it";
    ClickObject(*elsewhere);
    Step(2);
    EXPECT_FALSE(field->isFocused());
    // One entry comes from Return and one from the press elsewhere; the second edit typed nothing
    // yet still reports, and the click on the field itself added none.
    EXPECT_EQ(ends, (std::vector<std::string>{"one", "one"}));
    field->SetText("");
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(InputFieldTest, TheCaretBlinksAndOneFieldHasTheKeyboardAtATime) {
    Focus();
    Type("x");
    EXPECT_EQ(label->text, std::string("x") + InputField::kCaret);
    StepSeconds(0.6);
    EXPECT_EQ(label->text, "x");
    StepSeconds(0.5);
    EXPECT_EQ(label->text, std::string("x") + InputField::kCaret);

    GameObject* secondObject = Picture("Second", {0, 0});
    auto* second = secondObject->AddComponent<InputField>();
    Step();
    ClickObject(*secondObject);
    Step(2);
    EXPECT_TRUE(second->isFocused());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(InputField::Focused(), second);
    // No frame runs after this, so switching the object off has to release the keyboard at once.
    secondObject->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::textInputActive());
}

}  // namespace
