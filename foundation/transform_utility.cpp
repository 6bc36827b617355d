/*
 * Walks the transform tree by child index and compares object names, starting from a given parent
 * or from the roots of the active scene. The scene-wide search collects the roots and hands each
 * to the depth-first search, while the recursive list search gathers its matches in one vector
 * passed down the recursion. A miss is null for single results and an empty vector for lists. The
 * parent is dereferenced untested, so it must not be null.
 */
#include "foundation/transform_utility.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

using engine::Transform;

Transform* TransformUtility::Find(std::string_view name) {
  std::vector<Transform*> roots = FindRoots();
  // The roots need a pass of their own because GetChildByNameRecursively never tests the transform
  // it starts from. With roots A, which holds a child X, and X, the root X is returned, not A's
  // child.
  for (Transform* root : roots)
    if (root->Name() == name) return root;
  for (Transform* root : roots)
    if (Transform* found = GetChildByNameRecursively(root, name)) return found;
  return nullptr;
}

std::vector<Transform*> TransformUtility::FindRoots() {
  std::vector<Transform*> roots;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    roots.push_back(go->transform());
  return roots;
}

Transform* TransformUtility::FindRoot(std::string_view name) {
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (go->Name() == name) return go->transform();
  return nullptr;
}

Transform* TransformUtility::GetChildByName(const Transform* parent, std::string_view name) {
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Transform* child = parent->GetChild(i);
    if (child->Name() == name) return child;
  }
  return nullptr;
}

// Each child is compared before its own subtree is searched, and a whole subtree is finished before
// the next sibling: a deep match under an early child beats a shallow one under a later child.
Transform* TransformUtility::GetChildByNameRecursively(const Transform* parent, std::string_view name) {
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Transform* child = parent->GetChild(i);
    if (child->Name() == name) return child;
    if (Transform* found = GetChildByNameRecursively(child, name)) return found;
  }
  return nullptr;
}

std::vector<Transform*> TransformUtility::GetChildren(const Transform* parent) {
  std::vector<Transform*> children;
  children.reserve(static_cast<size_t>(parent->ChildCount()));
  for (int i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->GetChild(i));
  return children;
}

std::vector<Transform*> TransformUtility::GetChildrenByName(const Transform* parent, std::string_view name) {
  std::vector<Transform*> children;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Transform* child = parent->GetChild(i);
    if (child->Name() == name) children.push_back(child);
  }
  return children;
}

std::vector<Transform*> TransformUtility::GetChildrenByNameRecursively(const Transform* parent,
                                                                       std::string_view name) {
  // The overload below only appends, so starting from a fresh vector keeps the result to this
  // search's matches.
  std::vector<Transform*> children;
  GetChildrenByNameRecursively(parent, name, children);
  return children;
}

void TransformUtility::GetChildrenByNameRecursively(const Transform* parent, std::string_view name,
                                                    std::vector<Transform*>& children) {
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Transform* child = parent->GetChild(i);
    // Adding before descending puts a match ahead of those beneath it: for X holding another X,
    // the outer one comes first.
    if (child->Name() == name) children.push_back(child);
    GetChildrenByNameRecursively(child, name, children);
  }
}
