#pragma once
// The ordered object ids of an in-scene list, kept in step with the recycling list's data: both
// hold the same ids in the same order, each id at most once. Changed only through InsertObjectID
// and RemoveObjectID.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scroll/recycling_list_adaptor.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"

namespace engine {
class ScrollRect;
}

namespace Sandbox {

class SandboxDragTrigger;
class SandboxScrollListItem;
class SandboxSlot;
struct SandboxScrollListItemData;

class SandboxScrollListAdaptor : public engine::RecyclingListAdaptor, public ISandboxScrollList {
 public:
  void InsertObjectID(int index, const std::string& objID, bool isInPlace) override;
  void RemoveObjectID(const std::string& objID) override;

  const std::vector<std::string>& objectList() const override { return _objectList; }
  // A copy of the list's data in list order.
  std::vector<std::shared_ptr<SandboxScrollListItemData>> datas() const;
  // The cells under the adaptor that are active and enabled, in no particular order.
  std::vector<SandboxScrollListItem*> activeItems() const;
  std::vector<VisibleCell> VisibleCells() const override;
  bool scrollsHorizontally() const override { return scrollDirection == ScrollDirection::Horizontal; }
  SandboxSlot* slot() const { return _slot.Get(); }
  engine::ScrollRect* scrollRect() const override { return _scrollRect.Get(); }

  // Passes the begin, drag and end of `trigger`'s gestures to `scroll`.
  static void ForwardDrags(SandboxDragTrigger& trigger, engine::Ref<engine::ScrollRect> scroll);

  void Start() override;

 private:
  engine::Ref<SandboxSlot> _slot;
  engine::Ref<engine::ScrollRect> _scrollRect;
  std::vector<std::string> _objectList;
};

}  // namespace Sandbox
