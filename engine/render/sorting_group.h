#pragma once
// Draws the renderers of its object and everything below it as one unit: among the other
// renderers the group is placed by its own sorting layer and order, and inside the group its
// members are sorted among themselves. Groups nest; a disabled or inactive group groups nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Renderer;

class SortingGroup final : public Behaviour {
 public:
  int SortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  // An unknown name selects "Default".
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The renderers in drawing order (first drawn first): at every level of grouping, loose
  // renderers and groups by sorting layer, then by sorting order; equals keep the order they
  // came in (a group counts from its first member).
  static std::vector<Renderer*> SortForDrawing(const std::vector<Renderer*>& renderers);

  template <class V>
  void VisitFields(V& v) {
    v("sortingLayerID", sortingLayerID_);
    v("sortingOrder", sortingOrder_);
  }

 private:
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
