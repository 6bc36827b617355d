#pragma once
// The mixer list: the mixer groups under a root whose first child is "Master".

#include <memory>
#include <string>
#include <vector>

#include "sound/mixer_tree_element.h"
#include "sound/serialized_shared.h"
#include "sound/sound_asset.h"

namespace QVLibraryUnitySound {

class MixerListAsset : public SoundAsset, public INeedInitSerialize {
 public:
  std::vector<SerializedShared<MixerTreeElement>> mixerList;

  std::shared_ptr<MixerTreeElement> RootItem() const;
  void Init() override {}
  void TreeToList();
  void ListToTree();
  // Raises OnDataChange_MixerListAsset for the authoring views.
  void OnDataChangeNeedBroadcast();
  void DeleteMixerElement(const std::shared_ptr<MixerTreeElement>& element);
  // The id of "Master" at depth 1 in second place; -1 otherwise.
  int GetMasterID() const;
  static int GetContainerDepth(const std::shared_ptr<TreeElement>& parent);
  // A hidden "Root" row followed by copies of every descendant, depths counted from 0, ids kept.
  std::vector<std::shared_ptr<MixerTreeElement>> GetSubTreeByElement(
      const std::shared_ptr<MixerTreeElement>& element) const;
  static void AddRecursionContainer(std::vector<std::shared_ptr<MixerTreeElement>>& list,
                                    const std::shared_ptr<TreeElement>& element, int depth);
  bool IsRepeatName(const std::string& name) const;  // case-insensitive
  std::shared_ptr<MixerTreeElement> GetElementByID(int id) const;

  template <class V>
  void VisitFields(V& v) {
    v("mixerList", mixerList);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
