/*
 * Forwards child searches to TransformUtility with the same arguments and returns its results
 * unchanged, so name comparison, result order and what counts as a match are decided there.
 * Nothing here tests the transform for null before passing it on.
 */
#pragma once
// The searches of TransformUtility as operations on the transform they start from.

#include <string_view>
#include <vector>

#include "foundation/transform_utility.h"

class TransformExtensions {
 public:
  static engine::Transform* GetChildByName(const engine::Transform* transform, std::string_view name) {
    return TransformUtility::GetChildByName(transform, name);
  }
  static engine::Transform* GetChildByNameRecursively(const engine::Transform* transform,
                                                      std::string_view name) {
    return TransformUtility::GetChildByNameRecursively(transform, name);
  }
  static std::vector<engine::Transform*> GetChildren(const engine::Transform* transform) {
    return TransformUtility::GetChildren(transform);
  }
  // The searches that return a list report a miss as an empty vector, where the single ones return
  // null.
  static std::vector<engine::Transform*> GetChildrenByName(const engine::Transform* transform,
                                                           std::string_view name) {
    return TransformUtility::GetChildrenByName(transform, name);
  }
  static std::vector<engine::Transform*> GetChildrenByNameRecursively(const engine::Transform* transform,
                                                                      std::string_view name) {
    return TransformUtility::GetChildrenByNameRecursively(transform, name);
  }
};
