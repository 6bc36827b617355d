#pragma once
// Searches of the transform hierarchy by object name: one level, depth first, or the whole active
// scene. Names are compared whole and case-sensitively; a "/" is part of the name, not a path.

#include <string_view>
#include <vector>

#include "engine/core/transform.h"

class TransformUtility {
 public:
  // The first transform of the active scene with that name: the roots first, then their
  // descendants root by root; null when none has it.
  static engine::Transform* Find(std::string_view name);
  // The active scene's root transforms in root order.
  static std::vector<engine::Transform*> FindRoots();
  static engine::Transform* FindRoot(std::string_view name);

  // The first direct child with that name.
  static engine::Transform* GetChildByName(const engine::Transform* parent, std::string_view name);
  // The first descendant with that name in depth-first pre-order; parent itself is not tested.
  static engine::Transform* GetChildByNameRecursively(const engine::Transform* parent, std::string_view name);
  static std::vector<engine::Transform*> GetChildren(const engine::Transform* parent);
  static std::vector<engine::Transform*> GetChildrenByName(const engine::Transform* parent,
                                                           std::string_view name);
  // Every descendant with that name in depth-first pre-order, matches inside matches included.
  static std::vector<engine::Transform*> GetChildrenByNameRecursively(const engine::Transform* parent,
                                                                      std::string_view name);
  // Appends the matches to `children`.
  static void GetChildrenByNameRecursively(const engine::Transform* parent, std::string_view name,
                                           std::vector<engine::Transform*>& children);
};
