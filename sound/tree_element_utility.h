#pragma once
// Rebuilding tree links from a flat depth-first list with depths, and flattening a tree back.
// Works on any list of shared pointers to one element kind.

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sound/sound_log.h"
#include "sound/tree_element.h"

namespace QVLibraryUnitySound {

class TreeElementUtility {
 public:
  // The pre-order walk of the tree under root, children in their order; depths are not changed.
  template <class Ptr>
  static void TreeToList(const Ptr& root, std::vector<Ptr>& result) {
    using Element = typename Ptr::element_type;
    result.clear();
    if (!root) return;
    std::vector<std::shared_ptr<TreeElement>> stack{root};
    while (!stack.empty()) {
      std::shared_ptr<TreeElement> current = stack.back();
      stack.pop_back();
      auto typed = std::dynamic_pointer_cast<Element>(current);
      if (!typed) continue;
      result.push_back(Ptr(typed));
      const auto& children = current->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
  }

  // Validates a full tree (hidden root at depth -1), rebuilds the links and returns element 0.
  // Bad depths throw std::invalid_argument with the validation message.
  template <class Ptr>
  static Ptr ListToTree(std::vector<Ptr>& list) {
    ValidateDepthValues(list);
    Link(list);
    return list[0];
  }

  // As ListToTree for a sub-tree, whose root's depth is free.
  template <class Ptr>
  static Ptr ListToSubTree(std::vector<Ptr>& list) {
    SoundLog::Log("将列表数据序列化到资源树", LogTag::SystemLog);
    ValidateSubTreeDepthValues(list);
    Link(list);
    return list[0];
  }

  template <class Ptr>
  static void ValidateDepthValues(const std::vector<Ptr>& list) {
    ThrowIfEmpty(list);
    if (list[0]->m_Depth != -1)
      throw std::invalid_argument(
          "list item at index 0 should have a depth of -1 (since this should be the hidden root of the "
          "tree). "
          "Depth is: " +
          std::to_string(list[0]->m_Depth));
    ThrowIfDepthJumps(list);
    for (size_t i = 1; i < list.size(); ++i) {
      if (list[i]->m_Depth < 0)
        throw std::invalid_argument(
            fmt::format("Invalid depth value for item at index {}. Only the first item (the root) should "
                        "have depth below 0.{}  {}",
                        i, list[i]->m_Name, list[i]->m_ID));
    }
  }

  template <class Ptr>
  static void ValidateSubTreeDepthValues(const std::vector<Ptr>& list) {
    ThrowIfEmpty(list);
    ThrowIfDepthJumps(list);
    for (size_t i = 1; i < list.size(); ++i) {
      if (list[i]->m_Depth < 0)
        throw std::invalid_argument(
            fmt::format("Invalid depth value for item at index {}. Only the first item (the root) should "
                        "have depth below 0.",
                        i));
    }
  }

 private:
  template <class Ptr>
  static void ThrowIfEmpty(const std::vector<Ptr>& list) {
    if (list.empty())
      throw std::invalid_argument(
          "list should have items, count is 0, check before calling ValidateDepthValues");
  }

  template <class Ptr>
  static void ThrowIfDepthJumps(const std::vector<Ptr>& list) {
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      int depth = list[i]->m_Depth;
      int next = list[i + 1]->m_Depth;
      if (next > depth + 1)
        throw std::invalid_argument(
            fmt::format("Invalid depth info in input list. Depth cannot increase more than 1 per row. Index "
                        "{0} has depth {1} "
                        "while index {2} has depth {3}",
                        i, depth, i + 1, next));
    }
  }

  // Each element's children are the following elements one level deeper, up to the next element
  // at its own depth or above.
  template <class Ptr>
  static void Link(std::vector<Ptr>& list) {
    for (Ptr& element : list) {
      element->SetParent(nullptr);
      element->ClearChildren();
    }
    for (size_t i = 0; i < list.size(); ++i) {
      int depth = list[i]->m_Depth;
      size_t count = 0;
      for (size_t j = i + 1; j < list.size(); ++j) {
        if (list[j]->m_Depth == depth + 1) ++count;
        if (list[j]->m_Depth <= depth) break;
      }
      if (count == 0) continue;
      auto& children = list[i]->MutableChildren();
      children.reserve(count);
      for (size_t j = i + 1; j < list.size(); ++j) {
        if (list[j]->m_Depth == depth + 1) {
          list[j]->SetParent(list[i]);
          children.push_back(list[j]);
        }
        if (list[j]->m_Depth <= depth) break;
      }
    }
  }
};

}  // namespace QVLibraryUnitySound
