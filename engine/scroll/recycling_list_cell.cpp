/*
 * Ties a cell to its list: size changes go to the item it shows, and at most one deferred build
 * waits per cell, tracked by a ticket that is 0 when none does.
 */
#include "engine/scroll/recycling_list_cell.h"

#include <utility>

#include "engine/scroll/recycling_list_adaptor.h"

namespace engine {

void RecyclingListCell::SetSize(Vector2 size) {
  size_ = size;
  if (RecyclingListAdaptor* list = list_.Get(); list != nullptr && dataIndex_ >= 0) {
    list->SetItemSize(dataIndex_, size);
  }
}

void RecyclingListCell::RegisterDeferredBuild(std::function<void()> build) {
  RecyclingListAdaptor* list = list_.Get();
  if (list == nullptr) return;
  if (ticket_ != 0) list->Queue().Cancel(ticket_);
  Ref<RecyclingListCell> self(this);
  ticket_ = list->Queue().Request([self, build = std::move(build)] {
    // Cleared before the build runs, so that a follow-up registered by the build keeps its own
    // ticket.
    if (RecyclingListCell* cell = self.Get()) cell->ticket_ = 0;
    // A cell destroyed before its turn builds nothing.
    if (self) build();
  });
}

void RecyclingListCell::OnRecycled() {
  if (ticket_ != 0) {
    if (RecyclingListAdaptor* list = list_.Get()) list->Queue().Cancel(ticket_);
    ticket_ = 0;
  }
}

void RecyclingListCell::Bind(std::shared_ptr<RecyclingItemData> data, int index, Vector2 size) {
  data_ = std::move(data);
  dataIndex_ = index;
  size_ = size;
}

}  // namespace engine
