#pragma once
// Copies of tree elements for the authoring views.

#include <memory>
#include <vector>

#include "sound/tree_element.h"

namespace QVLibraryUnitySound {

class TreeElementExtension {
 public:
  // A copy of each element (empty for an empty list).
  template <class Ptr>
  static std::vector<std::shared_ptr<TreeElement>> GetCloneList(const std::vector<Ptr>& list) {
    std::vector<std::shared_ptr<TreeElement>> copies;
    copies.reserve(list.size());
    for (const Ptr& element : list) copies.push_back(GetCloneTreeElement(element));
    return copies;
  }
  // None for none and for elements that are neither audio nor event elements (reported), else the
  // element's copy (none when its kind has none).
  static std::shared_ptr<TreeElement> GetCloneTreeElement(const std::shared_ptr<TreeElement>& element);
};

}  // namespace QVLibraryUnitySound
