#pragma once
// The container tree: every container under the root "Audio_Mixer", stored as a flat depth-first
// list. The building operations serve the authoring tool and behave the same in the game.

#include <memory>
#include <string>
#include <vector>

#include "sound/container_tree_element.h"
#include "sound/serialized_shared.h"
#include "sound/sound_asset.h"

namespace QVLibraryUnitySound {

class TreeAsset : public SoundAsset, public INeedInitSerialize {
 public:
  static constexpr const char* kRootName = "Audio_Mixer";

  std::vector<SerializedShared<ContainerTreeElement>> treeElements;

  std::shared_ptr<ContainerTreeElement> RootItem() const;
  // A list holding only the root, with a new id from the root asset's counter.
  void Init() override;
  void ListToTree();
  void TreeToList();
  void SerializeTreeAssetStruct();
  void RefreshModel();
  // Raises OnDataChange_Container for the authoring views.
  void RefreshContainer();
  void OnDataChangeNeedBroadcast() { RefreshContainer(); }
  void DeleteAllContainerAssets();

  std::shared_ptr<ContainerTreeElement> AddContainerInRoot(ContainerType type, const std::string& name);
  // A new container of the type, named from `name` (or the type's default name), under parent.
  std::shared_ptr<ContainerTreeElement> AddContainer(const std::shared_ptr<ContainerTreeElement>& parent,
                                                     ContainerType type, const std::string& name);
  // A new, initialised container asset for types 1 to 9; none for the others.
  static std::shared_ptr<ContainerBase> CreateScriptableObject(ContainerType type, const std::string& path);
  void DeleteContainer(const std::shared_ptr<ContainerTreeElement>& element);
  void DeleteContainers(const std::vector<std::shared_ptr<ContainerTreeElement>>& elements,
                        bool deleteAssets);
  void DeleteElement(const std::shared_ptr<ContainerTreeElement>& element);
  static int GetContainerDepth(const std::shared_ptr<TreeElement>& parent);

  std::shared_ptr<ContainerTreeElement> GetElementByID(int id) const;
  std::shared_ptr<ContainerTreeElement> GetContainerTreeElementByName(const std::string& name) const;
  std::shared_ptr<ContainerTreeElement> GetContainerTreeElementByContainer(
      const std::shared_ptr<ContainerBase>& container) const;
  bool IsRepeatName(const std::string& name) const;  // exact comparison
  int GetCurMaxID() const;                           // INT_MIN for an empty list
  // The authoring listing of an element's descendants: grouping elements copied, normal leaves
  // expanded into one AudioClipContainer row per clip.
  std::vector<std::shared_ptr<ContainerTreeElement>> GetSubTreeByElement(
      const std::shared_ptr<ContainerTreeElement>& element) const;
  // Appends a copy of element at depth 0 and its descendants below it; the element and its
  // children take consecutive ids after refId.
  static void AddSubTreeByElement(std::vector<std::shared_ptr<ContainerTreeElement>>& list,
                                  const std::shared_ptr<ContainerTreeElement>& element, int& refId);

  template <class V>
  void VisitFields(V& v) {
    v("treeElements", treeElements);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }

 private:
  void Unlink(const std::shared_ptr<ContainerTreeElement>& element);
};

}  // namespace QVLibraryUnitySound
