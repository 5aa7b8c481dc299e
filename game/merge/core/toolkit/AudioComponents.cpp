#include "game/merge/core/toolkit/AudioComponents.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/data/GameData.h"
#include "game/core/so/Handler.h"
#include "game/merge/shell/BoardObjectPresence.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame {

void AudioGroupManager::OnEnable() { gameObject().SetActive(GameData::GetIsSound()); }

namespace {
SoSystem::GameEvent::Action MergeSoundAction(MergeSoundPlayer* player) {
    return SoSystem::GameEvent::Action::Bind(player, &MergeSoundPlayer::PlayMergeSound,
                                             "PlayMergeSound");
}
}  // namespace

void MergeSoundPlayer::OnEnable() {
    if (_onMergedObjectSpawn) _onMergedObjectSpawn->Subcribe(MergeSoundAction(this));
}

void MergeSoundPlayer::OnDisable() {
    if (_onMergedObjectSpawn) _onMergedObjectSpawn->Unsubcribe(MergeSoundAction(this));
}

int MergeSoundPlayer::SoundIndex(int level, int soundCount) {
    if (soundCount <= 0) return -1;
    const int i = static_cast<int>((static_cast<int64_t>(level) - 1) % soundCount);
    return i < 0 ? i + soundCount : i;
}

void MergeSoundPlayer::PlayMergeSound(const std::optional<SoSystem::EventArgs>& args) {
    using Record = std::shared_ptr<Board::BoardObjectPresence>;
    const Record* record = Sync::Arg<Record>(args, 0);
    engine::AudioSource* source = _audioSource.get();
    if (!record || !*record || !source) return;
    const int index = SoundIndex((*record)->Level(), static_cast<int>(_mergeSounds.size()));
    if (index < 0) return;
    source->PlayOneShot(_mergeSounds[index]);
}

void AudioTweener::FadeInPlay(std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    _tweener.Kill(false);
    source->volume = 0;
    source->clip = std::move(clip);
    source->Play();
    engine::Ref<engine::AudioSource> ref(source);
    _tweener = engine::Tweens::To(
                   source, [ref] { return ref ? ref->volume : 0.0f; },
                   [ref](float v) {
                       if (ref) ref->volume = v;
                   },
                   1.0f, _fadeDuration)
                   .Ease(_fadeInEase);
}

void AudioTweener::FadeOutThenStop() {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    _tweener.Kill(false);
    engine::Ref<engine::AudioSource> ref(source);
    _tweener = engine::Tweens::To(
                   source, [ref] { return ref ? ref->volume : 0.0f; },
                   [ref](float v) {
                       if (ref) ref->volume = v;
                   },
                   0.0f, _fadeDuration)
                   .Ease(_fadeOutEase)
                   .OnComplete([ref] {
                       if (ref) ref->Stop();
                   });
}

}  // namespace MergeGame
