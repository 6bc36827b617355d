/*
 * Clones an audio tree element through one shared field-copying helper, so that a derived
 * element's Clone only has to construct its own type and add its own fields.
 */
#include "sound/audio_tree_element.h"

namespace QVLibraryUnitySound {

std::shared_ptr<TreeElement> AudioTreeElement::Clone() const {
  auto copy = std::make_shared<AudioTreeElement>();
  CopyAudioFieldsTo(*copy);
  return copy;
}

void AudioTreeElement::CopyAudioFieldsTo(AudioTreeElement& target) const {
  target.m_Name = m_Name;
  target.m_ID = m_ID;
  target.m_Depth = m_Depth;
  target.mIconName = mIconName;
  target.searchData = searchData;
  target._searchChildCount = _searchChildCount;
  target.audioTreeType = audioTreeType;
}

}  // namespace QVLibraryUnitySound
