#pragma once
// An element of the combined audio tree (mixers and containers under one hidden root).

#include "sound/sound_enums.h"
#include "sound/tree_element.h"

namespace QVLibraryUnitySound {

class AudioTreeElement : public TreeElement {
 public:
  using TreeElement::TreeElement;

  AudioTreeType audioTreeType = AudioTreeType::Root;
  bool CanSelect = true;

  std::shared_ptr<TreeElement> Clone() const override;

  template <class V>
  void VisitFields(V& v) {
    TreeElement::VisitFields(v);
    v("audioTreeType", audioTreeType);
    v("CanSelect", CanSelect);
  }

 protected:
  // Name, id, depth, icon, search flags, search child count and tree type.
  void CopyAudioFieldsTo(AudioTreeElement& target) const;
};

}  // namespace QVLibraryUnitySound
