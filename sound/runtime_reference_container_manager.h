#pragma once
// Resolves container tree element ids for the sub-events through one cache kept for the run: the
// tree is searched once per found id; a miss is reported and searched again next time.

#include <map>
#include <memory>

namespace QVLibraryUnitySound {

class ContainerTreeElement;

class RunTimeReferenceContainerManager {
 public:
  static RunTimeReferenceContainerManager& Instance();
  // Drops the cache (a new asset loader was installed).
  static void ResetInstance();

  std::shared_ptr<ContainerTreeElement> GetElementByID(int id);  // none for a negative id
  std::shared_ptr<ContainerTreeElement> FindInCacheDic(int id);
  std::shared_ptr<ContainerTreeElement> FindInTreeAsset(int id);

 private:
  std::map<int, std::shared_ptr<ContainerTreeElement>> cacheTreeElementDic;
};

}  // namespace QVLibraryUnitySound
