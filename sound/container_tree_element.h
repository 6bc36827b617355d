#pragma once
// An element of the container tree: names one container asset (container folder + name + ".asset"),
// which it loads on first use and keeps.

#include <memory>
#include <optional>
#include <string>

#include "sound/audio_tree_element.h"
#include "sound/sound_source_config.h"

namespace QVLibraryUnitySound {

class ContainerBase;

class ContainerTreeElement : public AudioTreeElement {
 public:
  ContainerTreeElement() = default;
  ContainerTreeElement(std::shared_ptr<ContainerBase> container, std::string name, int depth, int id,
                       ContainerType type);
  // A listing row for clip `index` of a leaf.
  ContainerTreeElement(std::shared_ptr<ContainerBase> container, int index, std::string name, int depth,
                       int id, ContainerType type);
  // An element without container (audioTreeType stays Root).
  ContainerTreeElement(std::string name, int depth, int id, ContainerType type);

  ContainerType containerType = ContainerType::Root;
  std::shared_ptr<ContainerBase> m_ReferenceContainer;  // run time
  std::string fullPath;                                 // run time
  int subTreeIndex = 0;
  bool ignoreStopEvent = false;  // run-time mark set while a stop sub-event skips this container

  // The container, loaded from the element's path on first use; none for the root or when it
  // cannot be loaded. A cached container of another name is loaded again.
  std::shared_ptr<ContainerBase> referenceContainer();
  void RefreshFullPath();
  static bool IsNormalContainer(ContainerType type);

  std::optional<AudioLimitBox> GetAudioLimitBox();
  float GetVolume();  // the authored volume; 1 without container
  float GetPitch();
  float GetVolumeAdd();  // the authored volume plus one draw of its addition; 1 without container
  float GetPitchAdd();
  // The container's own addition record; none without container.
  std::shared_ptr<const AdditionBasicData> GetVolumeAddData();
  std::shared_ptr<const AdditionBasicData> GetPitchAddData();

  std::shared_ptr<TreeElement> Clone() const override;

  template <class V>
  void VisitFields(V& v) {
    AudioTreeElement::VisitFields(v);
    v("containerType", containerType);
    v("subTreeIndex", subTreeIndex);
    v("ignoreStopEvent", ignoreStopEvent);
  }
};

}  // namespace QVLibraryUnitySound
