#include "game/screens/components/FakeShadowText.h"

#include "engine/ui/Text.h"

void FakeShadowText::SetText(const std::string& content) {
    if (shadowText2) shadowText2->text = content;
    if (mainText) mainText->text = content;
}

std::string FakeShadowText::GetText() const { return mainText ? mainText->text : std::string(); }
