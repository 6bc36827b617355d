#pragma once
// The sound library as the game runs it: the host "QV_Audio_2D" with real audio objects on engine
// scene objects, frames stepped by the engine's test host and the headless mixer rendering (and
// recording) each frame's audio before the frame, as a device pulls it.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "sound/audio_object.h"
#include "sound/container_player_base.h"
#include "sound/qv_sound_config.h"
#include "sound/qv_sound_script.h"
#include "sound/sound_enter_script.h"
#include "sound/sound_manager.h"
#include "sound/sound_sfx_container.h"
#include "sound_test_support.h"

namespace sound_test {

// A mono 48 kHz clip whose frame i holds value(i).
inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds,
                                                   const std::function<float(int)>& value) {
  int frames = static_cast<int>(std::lround(seconds * 48000.0f));
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Create(name, frames, 1, 48000);
  std::vector<float> data(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = value(i);
  clip->SetData(data, 0);
  return clip;
}

inline std::shared_ptr<engine::AudioClip> ConstantClip(const std::string& name, float seconds,
                                                       float value = 1.0f) {
  return MakeClip(name, seconds, [value](int) { return value; });
}

// Frame i holds (i + 1) / frames: every frame is told apart and none is silent.
inline std::shared_ptr<engine::AudioClip> RampClip(const std::string& name, float seconds) {
  int frames = static_cast<int>(std::lround(seconds * 48000.0f));
  return MakeClip(name, seconds, [frames](int i) { return static_cast<float>(i + 1) / frames; });
}

// The timing of a leaf's clip item (fades, loop points).
inline AudioClipInfo& ClipInfoOf(ContainerBase& container) {
  auto& item = dynamic_cast<SoundSfxContainer&>(container).mReferenceAudioClipBox.clipInfoList.back();
  if (!item.audioClipInfo) item.audioClipInfo = AudioClipInfo{};
  return *item.audioClipInfo;
}

inline void Loop(ContainerBase& container) {
  auto& config = dynamic_cast<QVSoundConfig&>(container);
  config.mLoopModeBox.mIsLoop = true;
  config.mLoopModeBox.mLoopsType = LoopsType::Inifinite;
}

class HostTest : public SoundTest {
 protected:
  static constexpr double kFrame = engine::testing::TestHost::kDefaultFrameTime;

  void SetUp() override {
    SoundTest::SetUp();
    output.SetRecording(true);
    for (const char* name : {"Master", "BGM", "SFX", "VO"}) loader->mixerGroups[name] = mixer.FindGroup(name);
    world = std::make_unique<SoundWorld>(*loader);
  }

  // The host, as the engine's load hook makes it at start.
  QVSoundScript& StartHost() {
    script = SoundEnterScript::SoundObjectInit();
    return *script;
  }

  // A leaf that plays `clip`.
  void AddLeaf(const std::string& parent, const std::string& name, std::shared_ptr<engine::AudioClip> clip,
               const std::function<void(ContainerBase&)>& configure = {},
               ContainerType type = ContainerType::SoundSFX) {
    world->AddSfx(parent, name, clip->length(), configure, type);
    loader->clips[SoundWorld::ClipPath(name)] = std::move(clip);
  }
  // An event of one sub-event, published under its own name.
  void Event(const std::string& name, const SubSoundEvent& sub) { world->AddEvent(name, {sub}); }

  std::optional<ExecuteSoundEventReturnData> Execute(const std::string& eventName,
                                                     const engine::Ref<engine::Transform>& parent = {},
                                                     const ExecuteSoundEventReturnData* data = nullptr) {
    return QVLibraryUnitySound::SoundManager::ExecuteEvent(eventName, parent, data);
  }

  void Frame() {
    AdvanceAudio(kFrame);
    engineHost.Step(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // Steps frames until the audio clock has reached `dspTime`.
  void RunUntil(double dspTime) {
    while (DspTime() < dspTime - 1e-9) Frame();
  }

  size_t Live(const std::string& container) const {
    std::shared_ptr<PlayContainerCache> set = script->ContainerManager()->FindPlayContainerCache(container);
    return set ? set->GetContainerListCacheData().size() : 0;
  }
  // The audio object of the newest instance of a leaf; none when it plays none.
  std::shared_ptr<AudioObject> AudioObjectOf(const std::string& container) const {
    std::shared_ptr<PlayContainerCache> set = script->ContainerManager()->FindPlayContainerCache(container);
    if (!set || set->GetContainerListCacheData().empty()) return nullptr;
    const auto& player = set->GetContainerListCacheData().back()->containerPlayerBase;
    return player ? std::dynamic_pointer_cast<AudioObject>(player->AudioObject()) : nullptr;
  }
  // When the newest instance of a leaf started sounding, on the audio clock.
  double StartOf(const std::string& container) const {
    std::shared_ptr<AudioObject> object = AudioObjectOf(container);
    EXPECT_TRUE(object && object->Fade()) << container;
    return object && object->Fade() ? object->Fade()->NextAudioPlayTime() : 0.0;
  }

  // The rendered sample at a time on the audio clock.
  float At(double dspTime) const { return output.Recording().at(FrameIndex(dspTime)); }
  size_t FrameIndex(double dspTime) const {
    return static_cast<size_t>(std::llround(dspTime * kRate) - output.RecordingStartFrame());
  }

  std::unique_ptr<SoundWorld> world;
  QVSoundScript* script = nullptr;
};

}  // namespace sound_test
