#pragma once
// A recycling list on a scroll view: items are data only; cells exist only for the items in view
// and are reused as items scroll out and in. The adaptor sits on the scroll view's object and lays
// the items out in a row (horizontal) or a column (vertical) on the scroll view's content, each
// item as wide (tall) as its size: the item template's size until a cell measures its item with
// RecyclingListCell::SetSize.
//
// Once a frame (late update) the list lays out when its data or sizes changed, recycles the cells
// whose items left the view, shows cells for the items that entered it, runs one deferred build of
// its lazy queue and then the `onUpdate` callback. Finding the items in view is a binary search,
// so a frame costs the same for a thousand items as for a hundred thousand.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/scroll/lazy_load_queue.h"
#include "engine/scroll/recycling_item_data.h"

namespace engine {

class RecyclingListCell;
class RectTransform;
class ScrollRect;

class RecyclingListAdaptor : public Behaviour {
 public:
  enum class ScrollDirection { Horizontal = 0, Vertical = 1, Grid = 2 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  enum class ContentAnchor { UpperLeft = 0 };

  ScrollDirection scrollDirection = ScrollDirection::Horizontal;
  float paddingTop = 10.0f;
  float paddingBottom = 10.0f;
  float paddingLeft = 10.0f;
  float paddingRight = 10.0f;
  float horizontalGap = 10.0f;
  float verticalGap = 10.0f;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  // The cell template: a game object with a RectTransform and a RecyclingListCell (or a type
  // derived from it) on its root.
  Ref<GameObject> itemTemplate;
  ContentAnchor contentAnchor = ContentAnchor::UpperLeft;
  // Runs after each frame's step when set.
  std::function<void()> onUpdate;

  template <class V>
  void VisitFields(V& v) {
    v("scrollDirection", scrollDirection);
    v("paddingTop", paddingTop);
    v("paddingBottom", paddingBottom);
    v("paddingLeft", paddingLeft);
    v("paddingRight", paddingRight);
    v("horizontalGap", horizontalGap);
    v("verticalGap", verticalGap);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
    v("itemTemplate", itemTemplate);
  }

  // Data operations; the view follows in the next step.
  void Insert(int index, std::shared_ptr<RecyclingItemData> item);
  void RemoveAt(int index);
  std::vector<std::shared_ptr<RecyclingItemData>> Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Where item `index` starts along the list, from the content's start edge.
  float ItemStart(int index);
  // The content's length along the list, paddings included.
  float ContentLength();

  bool Built() const { return built_; }
  LazyLoadQueue& Queue() { return queue_; }
  // Cells showing an item now.
  int LiveCellCount() const { return static_cast<int>(live_.size()); }
  // Cells made from the template so far (live and pooled).
  int CellsCreated() const { return cellsCreated_; }
  // The live cell of item `index`, or none.
  RecyclingListCell* CellAt(int index) const;
  // Lays out and updates the cells now, as the next frame would.
  void Refresh();
  // Scrolls the content so that item `index` (clamped to the items) starts at the view's start, as
  // far as the content reaches, and shows its cell at once.
  void ScrollToIndex(int index);

  void Start() override;
  // Lays out before the scroll view's late update, so that it clamps to the current content size.
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  // The list calls these, in this order of declaration.
  virtual void OnSetup() {}
  virtual void OnAfterFrame() {
    if (onUpdate) onUpdate();
  }
  virtual std::vector<std::shared_ptr<RecyclingItemData>> InitialItems() { return {}; }
  virtual void OnItemRender(RecyclingListCell& cell, bool isRefresh);
  virtual void OnItemRecycled(RecyclingListCell& cell);
  virtual void OnListRefreshed() {}
  virtual void OnContentRebuilt() {}

 private:
  friend class RecyclingListCell;
  bool Horizontal() const { return scrollDirection != ScrollDirection::Vertical; }
  float Gap() const { return Horizontal() ? horizontalGap : verticalGap; }
  float LengthOf(Vector2 size) const { return Horizontal() ? size.x : size.y; }
  void SetItemSize(int index, Vector2 size);
  void Layout();
  void UpdateCells();
  void Recycle(int index);
  // Puts a live cell at its item's place, at its item's size.
  void Place(RecyclingListCell& cell, int index);
  RecyclingListCell* TakeCell();
  RectTransform* Content() const;
  float ViewStart() const;
  float ViewLength() const;

  Ref<ScrollRect> scrollRect_;
  std::vector<std::shared_ptr<RecyclingItemData>> items_;
  std::vector<Vector2> sizes_;
  std::vector<float> starts_;  // one per item and one past the end, valid when !dirty_
  bool dirty_ = true;
  bool built_ = false;
  Vector2 templateSize_{1.0f, 1.0f};
  std::unordered_map<int, Ref<RecyclingListCell>> live_;
  std::vector<Ref<RecyclingListCell>> pool_;
  int cellsCreated_ = 0;
  LazyLoadQueue queue_;
};

}  // namespace engine
