/*
 * Sets a sorting group's order from the object's local height on even frames, adding the group at
 * start when none was assigned.
 */
#include "scenes/p104_sweets/dynamic_change_sortingorder.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "scenes/shared/toy_kit.h"

// A local y of 1.5 gives -150.
int DynamicChangeSortingorder::OrderOf(float localY) { return ToyKit::DecimalOrder(localY, 100); }

void DynamicChangeSortingorder::Start() {
  if (sort.Get() == nullptr) sort = gameObject()->GetOrAddComponent<engine::SortingGroup>();
}

void DynamicChangeSortingorder::Update() {
  if (engine::Time::FrameCount() % 2 != 0) return;
  if (engine::SortingGroup* group = sort.Get()) group->SetSortingOrder(OrderOf(transform()->LocalPosition().y));
}
