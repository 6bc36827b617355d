#pragma once
// How sub-events name their containers: by container tree element id, with the name and type kept
// beside it for display and renaming. Also the mutex and ignore entries of a sub-event.

#include <memory>
#include <string>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

class ContainerTreeElement;

struct ReferenceContainerBox {
  int referenceID = -1;
  std::string referenceName;
  ContainerType containerType = ContainerType::Root;

  void ClearReferenceContainerBox();
  // Copies the element's name, id and type; none clears the box.
  void RefreshReferenceContainerBox(const std::shared_ptr<ContainerTreeElement>& element);
  // None for a negative id, else the element the id resolves to.
  std::shared_ptr<ContainerTreeElement> GetContainerTreeElement() const;
  // Refreshes from the element the id resolves to; a box whose id no longer resolves is cleared.
  void RefreshInfo();

  template <class V>
  void VisitFields(V& v) {
    v("referenceID", referenceID);
    v("referenceName", referenceName);
    v("containerType", containerType);
  }
};

// A container whose recent play keeps a play sub-event from starting.
struct MutexContainerElement {
  ReferenceContainerBox referenceContainerBox;
  float mutexLength = 0.0f;  // seconds

  std::shared_ptr<ContainerTreeElement> containerTreeElement() const {
    return referenceContainerBox.GetContainerTreeElement();
  }

  template <class V>
  void VisitFields(V& v) {
    v("referenceContainerBox", referenceContainerBox);
    v("mutexLength", mutexLength);
  }
};

// A container (or a branch under a mixer) that a stop sub-event leaves playing.
struct IgnoreContainerElement {
  ReferenceContainerBox referenceContainerBox;

  std::shared_ptr<ContainerTreeElement> containerTreeElement() const {
    return referenceContainerBox.GetContainerTreeElement();
  }

  template <class V>
  void VisitFields(V& v) {
    v("referenceContainerBox", referenceContainerBox);
  }
};

}  // namespace QVLibraryUnitySound
