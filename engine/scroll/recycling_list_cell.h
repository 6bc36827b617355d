#pragma once
// One cell of a recycling list: shown for an item while that item is in view, taken out (inactive,
// kept for reuse) when it leaves. It knows its item, the item's index in the list's data and its
// size; a new size makes the list lay itself out again. A cell may register one deferred build
// with the list's lazy queue; recycling cancels it.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/scroll/lazy_load_queue.h"
#include "engine/scroll/recycling_item_data.h"

namespace engine {

class RecyclingListAdaptor;

class RecyclingListCell : public Behaviour {
 public:
  const std::shared_ptr<RecyclingItemData>& Data() const { return data_; }
  int DataIndex() const { return dataIndex_; }
  Vector2 Size() const { return size_; }
  // Sets this item's size in the list; the list lays out again in its next step.
  void SetSize(Vector2 size);
  RecyclingListAdaptor* List() const { return list_.Get(); }

  // Registers `build` to run in a later frame, replacing a pending one of this cell.
  void RegisterDeferredBuild(std::function<void()> build);
  bool HasPendingBuild() const { return ticket_ != 0; }

  // Once, when the list makes the cell from its template.
  virtual void OnCreated() {}
  // When the list shows the cell for an item (`isRefresh` when it shows the same item again).
  virtual void Refresh(bool isRefresh) { (void)isRefresh; }
  // When the list takes the cell out of view; cancels the pending deferred build.
  virtual void OnRecycled();

 private:
  friend class RecyclingListAdaptor;
  void Bind(std::shared_ptr<RecyclingItemData> data, int index, Vector2 size);

  Ref<RecyclingListAdaptor> list_;
  std::shared_ptr<RecyclingItemData> data_;
  int dataIndex_ = -1;
  Vector2 size_;
  LazyLoadQueue::Ticket ticket_ = 0;
};

}  // namespace engine
