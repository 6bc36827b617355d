/*
 * Ties a node of the container tree to its container asset by name. The getters all go through
 * referenceContainer, which returns the cached container or loads it from a path built from the
 * current name, so any of them may trigger a load. When there is no container they fall back to 1
 * or to an empty result, which lets callers read the root or a missing asset without a special
 * case.
 */
#include "sound/container_tree_element.h"

#include "sound/container_base.h"
#include "sound/sound_file_util.h"
#include "sound/sound_log.h"
#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {

ContainerTreeElement::ContainerTreeElement(std::shared_ptr<ContainerBase> container, std::string name,
                                           int depth, int id, ContainerType type)
    : AudioTreeElement(std::move(name), depth, id),
      containerType(type),
      m_ReferenceContainer(std::move(container)) {
  // A base class member cannot be set in this constructor's initialiser list, so the tree type is
  // assigned in the body.
  audioTreeType = AudioTreeType::Containers;
}

ContainerTreeElement::ContainerTreeElement(std::shared_ptr<ContainerBase> container, int index,
                                           std::string name, int depth, int id, ContainerType type)
    : ContainerTreeElement(std::move(container), std::move(name), depth, id, type) {
  subTreeIndex = index;
}

ContainerTreeElement::ContainerTreeElement(std::string name, int depth, int id, ContainerType type)
    : AudioTreeElement(std::move(name), depth, id), containerType(type) {}

std::shared_ptr<ContainerBase> ContainerTreeElement::referenceContainer() {
  if (containerType == ContainerType::Root) return nullptr;
  if (m_ReferenceContainer) {
    // The name doubles as the cache key: after the element is renamed, the old container no longer
    // matches, is released, and the path is rebuilt before loading.
    if (m_ReferenceContainer->GetName() == m_Name) return m_ReferenceContainer;
    m_ReferenceContainer.reset();
  }
  RefreshFullPath();
  // A failed load leaves the cache empty, so the next call tries again and logs again.
  m_ReferenceContainer = SoundManager::LoadAsset<ContainerBase>(fullPath);
  if (!m_ReferenceContainer)
    SoundLog::Log("容器根据路径" + fullPath + "未加载到,将自动从TreeAsset中删除", LogTag::SystemLog, this);
  return m_ReferenceContainer;
}

void ContainerTreeElement::RefreshFullPath() {
  // An element named "Rain" gets the container folder followed by "Rain.asset"; the root has no
  // asset and gets an empty path.
  fullPath = containerType == ContainerType::Root ? std::string()
                                                  : SoundFileUtil::GetContainerFolder() + m_Name + ".asset";
}

bool ContainerTreeElement::IsNormalContainer(ContainerType type) {
  // SoundEmpty does not count as normal, and neither do the grouping types.
  return type == ContainerType::SoundSFX || type == ContainerType::SoundVoice || type == ContainerType::BGM;
}

std::optional<AudioLimitBox> ContainerTreeElement::GetAudioLimitBox() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  if (!container) return std::nullopt;
  return container->mSoundSourceConfig.GetAudioLimitBox();
}

float ContainerTreeElement::GetVolume() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  return container ? container->GetVolumeNew() : 1.0f;
}

float ContainerTreeElement::GetPitch() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  return container ? container->GetPitchNew() : 1.0f;
}

float ContainerTreeElement::GetVolumeAdd() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  // Every call makes a new draw: an authored volume of 0.8 with a draw of 0.1 gives 0.9, and the
  // next call may differ. Keep the result where one play needs a single value.
  return container ? container->GetVolumeAddNew() : 1.0f;
}

float ContainerTreeElement::GetPitchAdd() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  return container ? container->GetPitchAddNew() : 1.0f;
}

std::shared_ptr<const AdditionBasicData> ContainerTreeElement::GetVolumeAddData() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  if (!container) return nullptr;
  // This shared_ptr points at the field but shares ownership of the container, so the record stays
  // valid for as long as the caller holds it, even if the element drops its container.
  return std::shared_ptr<const AdditionBasicData>(container, &container->mSoundSourceConfig.volumeAdd);
}

std::shared_ptr<const AdditionBasicData> ContainerTreeElement::GetPitchAddData() {
  std::shared_ptr<ContainerBase> container = referenceContainer();
  if (!container) return nullptr;
  return std::shared_ptr<const AdditionBasicData>(container, &container->mSoundSourceConfig.pitchAdd);
}

std::shared_ptr<TreeElement> ContainerTreeElement::Clone() const {
  // The cached container and its path are not carried over; the copy finds its container by name
  // on first use.
  auto copy = std::make_shared<ContainerTreeElement>();
  CopyAudioFieldsTo(*copy);
  copy->containerType = containerType;
  return copy;
}

}  // namespace QVLibraryUnitySound
