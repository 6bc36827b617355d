/*
 * Fills in mixer list elements, looks up their asset path and copies them.
 */
#include "sound/mixer_tree_element.h"

#include "sound/sound_file_util.h"

namespace QVLibraryUnitySound {

MixerTreeElement::MixerTreeElement(std::string name, int depth, int id, AudioMixerType mixerType)
    : AudioTreeElement(std::move(name), depth, id), audioMixerType(mixerType) {
  audioTreeType = AudioTreeType::Mixers;
}

void MixerTreeElement::RefreshFullPath() { fullPath = SoundFileUtil::SoundMixerPath(); }

// Copies the shared audio fields and the mixer type; fullPath and m_AudioGroup are left for the
// copy's user to fill.
std::shared_ptr<TreeElement> MixerTreeElement::Clone() const {
  auto copy = std::make_shared<MixerTreeElement>();
  CopyAudioFieldsTo(*copy);
  copy->audioMixerType = audioMixerType;
  return copy;
}

}  // namespace QVLibraryUnitySound
