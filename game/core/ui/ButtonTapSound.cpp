#include "game/core/ui/ButtonTapSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"

void ButtonTapSound::Awake() {
    auto* trigger = GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = gameObject().AddComponent<engine::ui::EventTrigger>();
    engine::ui::EventTrigger::Entry entry;
    entry.eventID = engine::ui::EventTriggerType::PointerDown;
    engine::Ref<ButtonTapSound> self = this;
    entry.callback.AddListener([self](engine::ui::PointerEventData&) {
        if (self) self->OnPress();
    });
    trigger->triggers.push_back(std::move(entry));
}

void ButtonTapSound::OnPress() {
    if (playSoundByDefault) AudioSystem::playEffect("Button2", 1.0f);
    // There is no haptics service apart from the vibration manager's; it checks the same switch.
    if (GameData::GetIsVibrate() && vibrateByDefault)
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
}
