/*
 * Looks an id up in the map of one lazily created manager, then in the tree asset reached through
 * the sound resources. Found elements are added to the map and kept alive by it until the manager
 * is reset.
 */
#include "sound/runtime_reference_container_manager.h"

#include <fmt/format.h>

#include "sound/qv_sound_resources.h"
#include "sound/sound_log.h"

namespace QVLibraryUnitySound {
namespace {

std::unique_ptr<RunTimeReferenceContainerManager>& TheInstance() {
  static std::unique_ptr<RunTimeReferenceContainerManager> instance;
  return instance;
}

}  // namespace

RunTimeReferenceContainerManager& RunTimeReferenceContainerManager::Instance() {
  auto& instance = TheInstance();
  if (!instance) instance = std::make_unique<RunTimeReferenceContainerManager>();
  return *instance;
}

// A reference taken from Instance() earlier dangles after this, so the manager has to be fetched
// anew.
void RunTimeReferenceContainerManager::ResetInstance() { TheInstance().reset(); }

std::shared_ptr<ContainerTreeElement> RunTimeReferenceContainerManager::GetElementByID(int id) {
  if (id < 0) return nullptr;
  return FindInCacheDic(id);
}

std::shared_ptr<ContainerTreeElement> RunTimeReferenceContainerManager::FindInCacheDic(int id) {
  auto it = cacheTreeElementDic.find(id);
  if (it != cacheTreeElementDic.end()) return it->second;
  std::shared_ptr<ContainerTreeElement> element = FindInTreeAsset(id);
  // A stored null would count as a hit and hide an element that the tree gains later.
  if (element) {
    cacheTreeElementDic.emplace(id, element);
    return element;
  }
  SoundLog::Log(fmt::format("通过id {0} 未能在TreeAsset中找到目标容器", id), LogTag::SystemLog);
  return nullptr;
}

std::shared_ptr<ContainerTreeElement> RunTimeReferenceContainerManager::FindInTreeAsset(int id) {
  // Absent resources, an absent tree and an unknown id all give null, so FindInCacheDic logs them
  // alike.
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  if (!resources) return nullptr;
  std::shared_ptr<TreeAsset> tree = resources->treeAsset();
  return tree ? tree->GetElementByID(id) : nullptr;
}

}  // namespace QVLibraryUnitySound
