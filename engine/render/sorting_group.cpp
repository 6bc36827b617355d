/*
 * Sorts renderers for drawing by building a temporary tree and flattening it. Each renderer
 * becomes a leaf under the chain of groups above it, found by walking up its transforms. Every
 * level is then sorted by layer value and order, and a group's contents are written out together
 * at the group's place.
 */
#include "engine/render/sorting_group.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"

namespace engine {

// An id that names no current layer reads as "Default", matching the value 0 it sorts with.
std::string SortingGroup::SortingLayerName() const {
  std::string name = SortingLayer::IDToName(sortingLayerID_);
  return name.empty() ? "Default" : name;
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
  sortingLayerID_ = SortingLayer::NameToID(name);
}

namespace {

using SortKey = std::pair<int, int>;  // layer value, order

// One entry of a level: a loose renderer, or a group with the entries below it.
struct DrawNode {
  // Pairs compare the layer first: (0, 5) draws before (1, -3).
  SortKey key{};
  // Set on a leaf only; Flatten takes a node without a renderer for a group.
  Renderer* renderer = nullptr;
  const SortingGroup* group = nullptr;
  std::vector<std::unique_ptr<DrawNode>> children;
};

SortKey KeyOf(int layerID, int order) { return {SortingLayer::GetLayerValueFromID(layerID), order}; }

// The groups that hold the renderer, outermost first.
std::vector<const SortingGroup*> GroupsAbove(const Renderer& renderer) {
  std::vector<const SortingGroup*> chain;
  // The walk starts at the renderer's own object, so a group beside the renderer holds it too.
  for (Transform* t = renderer.transform(); t; t = t->Parent()) {
    const GameObject& go = *t->gameObject();
    for (size_t i = 0; i < go.ComponentCount(); ++i)
      if (const SortingGroup* g = go.GetComponentAt(i)->As<SortingGroup>(); g && g->IsActiveAndEnabled()) {
        chain.push_back(g);
        // One object contributes at most one group, the first active one.
        break;
      }
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// Finds the group's node at this level or appends it, so its first member fixes its place among
// equals. The reference survives later growth of `children`, which moves the owning pointers and
// not the nodes.
DrawNode& GroupNode(DrawNode& parent, const SortingGroup* group) {
  for (std::unique_ptr<DrawNode>& child : parent.children)
    if (child->group == group) return *child;
  auto node = std::make_unique<DrawNode>();
  node->group = group;
  node->key = KeyOf(group->SortingLayerID(), group->SortingOrder());
  parent.children.push_back(std::move(node));
  return *parent.children.back();
}

void Flatten(DrawNode& node, std::vector<Renderer*>& out) {
  // Stability keeps equal keys in the order they came in; a plain sort could swap them.
  std::stable_sort(
      node.children.begin(), node.children.end(),
      [](const std::unique_ptr<DrawNode>& a, const std::unique_ptr<DrawNode>& b) { return a->key < b->key; });
  for (std::unique_ptr<DrawNode>& child : node.children) {
    if (child->renderer)
      out.push_back(child->renderer);
    else
      Flatten(*child, out);
  }
}

}  // namespace

std::vector<Renderer*> SortingGroup::SortForDrawing(const std::vector<Renderer*>& renderers) {
  DrawNode root;
  for (Renderer* r : renderers) {
    if (!r) continue;
    DrawNode* level = &root;
    // Outermost first, each step goes one level down; a renderer with no group stays at the root.
    // Its own key then competes only within that level.
    for (const SortingGroup* g : GroupsAbove(*r)) level = &GroupNode(*level, g);
    auto leaf = std::make_unique<DrawNode>();
    leaf->renderer = r;
    leaf->key = KeyOf(r->SortingLayerID(), r->SortingOrder());
    level->children.push_back(std::move(leaf));
  }
  std::vector<Renderer*> out;
  out.reserve(renderers.size());
  Flatten(root, out);
  return out;
}

}  // namespace engine
