/*
 * Copies values between scene fields and shared game variables, one way when filled and the other
 * way on request. SetUp writes the current values and button states into the inputs and toggles;
 * Apply reads them back. In between, typing changes nothing in the game. The flower action works
 * apart from both, but needs the options that SetUp put into the dropdown.
 */
#include "game/merge/shell/CheatPanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "game/merge/shell/BoardObjectPresence.h"

namespace MergeGame {

namespace {
void Show(const std::shared_ptr<SoSystem::IntegerVariable>& v,
          const engine::Ref<engine::ui::InputField>& field) {
    if (v && field) field->SetText(std::to_string(v->Value()));
}

// Accepts the text only if the number uses it up to the last character: "12" gives 12, while
// "12a", " 12", "+12", an empty field and a number too large for int give nothing.
std::optional<int> WholeNumber(const engine::Ref<engine::ui::InputField>& field) {
    if (!field) return std::nullopt;
    const std::string& text = field->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

void Write(const std::shared_ptr<SoSystem::IntegerVariable>& v,
           const engine::Ref<engine::ui::InputField>& field, int low, int high) {
    if (!v) return;
    // A value out of range is pulled to the nearer bound, not refused: for the boost level, 12 is
    // stored as 7 and -3 as 0.
    if (const auto value = WholeNumber(field)) v->SetValue(std::clamp(*value, low, high));
}

bool Visible(const engine::Ref<engine::ui::Button>& button) {
    return button && button->gameObject().activeSelf();
}

void SetVisible(const engine::Ref<engine::ui::Button>& button,
                const engine::Ref<engine::ui::Toggle>& toggle) {
    if (button && toggle) button->gameObject().SetActive(toggle->isOn());
}

// Sets the toggle without notifying its listeners, so filling the panel does not count as a click.
void SetToggle(const engine::Ref<engine::ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}
}  // namespace

CheatPanel* CheatPanel::AddTo(engine::GameObject& go) {
#ifdef NDEBUG
    (void)go;
    return nullptr;
#else
    return go.AddComponent<CheatPanel>();
#endif
}

void CheatPanel::SetUp() {
    Show(_energy, _energyInput);
    Show(_gem, _gemInput);
    Show(_coin, _coinInput);
    Show(_maxBoostLevel, _maxBoostLevelInput);
    SetToggle(_containerToggle, Visible(_openContainerButton));
    SetToggle(_collectionToggle, Visible(_openCollectionButton));
    SetToggle(_boostToggle, Visible(_boostButton));
    if (!_flowerDropdown) return;
    _flowerDropdown->ClearOptions();
    std::vector<std::string> branches;
    if (_level6Node)
        for (const auto* next : _level6Node->GetNextUpgrades())
            if (next) branches.push_back(next->branchName);
    _flowerDropdown->AddOptions(branches);
}

void CheatPanel::AddToStorate() {
    if (!_container || !_flowerDropdown || _flowerDropdown->options().empty()) return;
    // The slot has to be opened before TryAdd, which would otherwise meet a full container.
    if (_container->IsFull()) _container->OpenNewSlot();
    auto flower = std::make_shared<Board::BoardObjectPresence>();
    flower->branchName = _flowerDropdown->selectedText();
    flower->level = kFlowerLevel;
    _container->TryAdd(flower);
}

void CheatPanel::Apply() {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    Write(_energy, _energyInput, kMin, kMax);
    Write(_gem, _gemInput, kMin, kMax);
    Write(_coin, _coinInput, kMin, kMax);
    Write(_maxBoostLevel, _maxBoostLevelInput, 0, kHighestBoostLevel);
    SetVisible(_openContainerButton, _containerToggle);
    SetVisible(_openCollectionButton, _collectionToggle);
    SetVisible(_boostButton, _boostToggle);
}

}  // namespace MergeGame
