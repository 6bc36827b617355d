#pragma once
// An element of the mixer list: one mixer group of the mixer asset.

#include <memory>
#include <string>

#include "engine/audio/audio_mixer_group.h"
#include "sound/audio_tree_element.h"

namespace QVLibraryUnitySound {

class MixerTreeElement : public AudioTreeElement {
 public:
  MixerTreeElement() = default;
  MixerTreeElement(std::string name, int depth, int id, AudioMixerType mixerType);

  AudioMixerType audioMixerType = AudioMixerType::Root;
  std::string fullPath;                                   // run time: the mixer asset's path
  std::shared_ptr<engine::AudioMixerGroup> m_AudioGroup;  // run time

  void RefreshFullPath();
  std::shared_ptr<TreeElement> Clone() const override;

  template <class V>
  void VisitFields(V& v) {
    AudioTreeElement::VisitFields(v);
    v("audioMixerType", audioMixerType);
  }
};

}  // namespace QVLibraryUnitySound
