#pragma once
// An element of the event list: an event folder or one sound event asset (event folder + name +
// ".asset"), loaded on first use and kept.

#include <memory>
#include <string>

#include "sound/sound_enums.h"
#include "sound/tree_element.h"

namespace QVLibraryUnitySound {

class SoundEvent;

class EventElement : public TreeElement {
 public:
  EventElement() = default;
  EventElement(std::shared_ptr<SoundEvent> event, SoundEventType type, std::string name, int depth, int id);

  std::string fullPath;                          // run time
  std::shared_ptr<SoundEvent> m_ReferenceEvent;  // run time
  SoundEventType soundEventType = SoundEventType::EventFolder;

  // The event, loaded from the element's path on first use; none for a folder or when it cannot
  // be loaded. A cached event of another name is loaded again.
  std::shared_ptr<SoundEvent> referenceEvent();
  void RefreshFullPath();

  template <class V>
  void VisitFields(V& v) {
    TreeElement::VisitFields(v);
    v("soundEventType", soundEventType);
  }
};

}  // namespace QVLibraryUnitySound
