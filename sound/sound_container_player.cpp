/*
 * Plays one leaf through an audio object obtained from the host. PlayContainer checks the clip,
 * chooses the parent, spawns the object and hands it the data before starting it. The end comes
 * back through a callback into AudioObjectOver, while every early exit reports the end directly
 * through CurPlayOver.
 */
#include "sound/sound_container_player.h"

#include "sound/audio_object_interface.h"
#include "sound/container_tree_element.h"
#include "sound/qv_sound_config.h"
#include "sound/runtime_utils.h"
#include "sound/sound_environment.h"
#include "sound/sound_player_host.h"

namespace QVLibraryUnitySound {

float SoundContainerPlayer::ContainerPlayerTimeLength() const {
  // The length is 0 before an object is spawned and again after it has ended.
  return mAudioObject ? mAudioObject->GetAudioPlayLengthRemain() : 0.0f;
}

void SoundContainerPlayer::PlayContainer() {
  std::shared_ptr<QVSoundConfig> config =
      mElement ? std::dynamic_pointer_cast<QVSoundConfig>(mElement->referenceContainer()) : nullptr;
  if (!config || !mHost) {
    CurPlayOver();
    return;
  }
  // A plain test: here the text "null" counts as a clip name.
  if (auto* clips = dynamic_cast<ICanGetClipInfo*>(config.get()); clips && clips->GetClipName().empty()) {
    // HasEnglishVoice comes last because it may switch the container to its English voice, which
    // must not happen outside play or for a player kept under the host.
    bool english = !mAlwaysUnderHost && SoundEnvironment::IsPlaying() &&
                   RuntimeUtils::HasEnglishVoice(containerName_, config.get());
    if (!english) {
      CurPlayOver();
      return;
    }
  }
  engine::Ref<engine::Transform> parent;
  if (!mAlwaysUnderHost && containerPlayerCallBackArgs.findTransformCallBack)
    parent = containerPlayerCallBackArgs.findTransformCallBack(containerName_, ContainerCacheID);
  // Both a transform and a 3D container are needed; a 2D sound drops the transform found for it.
  bool outside = parent && config->GetIs3DSound();
  if (!outside) parent = nullptr;
  mAudioObject = mHost->SpawnAudioObject(parent, outside);
  if (!mAudioObject) {
    CurPlayOver();
    return;
  }
  // The released object goes back to the pool and may soon play for another player: this player
  // lets go of it before it reports its end.
  mAudioObject->SetAudioObjectInfo(
      mElement, config,
      [weak = weak_from_this()] {
        // The weak pointer keeps the audio object from prolonging this player's life, and an end
        // that arrives after the player is gone is ignored.
        if (std::shared_ptr<ContainerPlayerBase> self = weak.lock())
          std::static_pointer_cast<SoundContainerPlayer>(self)->AudioObjectOver();
      },
      mGameSaveCache);
  mAudioObject->SetSubEventFadeInfo(mSubEventDataInArg);
  mAudioObject->Play();
}

void SoundContainerPlayer::AudioObjectOver() {
  mAudioObject.reset();
  CurPlayOver();
}

void SoundContainerPlayer::StopContainer(const SubEventDataArg& arg) {
  // With an audio object present, the end is not reported here but by the callback, once the
  // object is over.
  mIsStop = true;
  if (mAudioObject)
    mAudioObject->FadeStop(arg);
  else
    CurPlayOver();
}

void SoundContainerPlayer::OnUpdate(float) {
  if (mAudioObject) mAudioObject->OnUpdate();
}

}  // namespace QVLibraryUnitySound
