// A recycling list scrolled end to end: the cells made stay at the number in view, and a frame
// costs the same whether the list holds a thousand items or a hundred thousand.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/scroll/recycling_list_adaptor.h"
#include "engine/scroll/recycling_list_cell.h"
#include "engine/testing/test_host.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace {

class BenchCell : public engine::RecyclingListCell {
 public:
  void Refresh(bool) override {
    RegisterDeferredBuild([] {});
  }
};

void BM_ScrollEndToEnd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::testing::TestHost host("scroll_list_bench");
  auto* cellTemplate = engine::GameObject::Create("Cell");
  cellTemplate->AddComponent<engine::RectTransform>()->SetSizeDelta({2, 2});
  cellTemplate->AddComponent<BenchCell>();
  cellTemplate->SetActive(false);
  auto* view = engine::GameObject::Create("List");
  view->AddComponent<engine::RectTransform>()->SetSizeDelta({20, 4});
  auto* content = engine::GameObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  auto* list = view->AddComponent<engine::RecyclingListAdaptor>();
  list->itemTemplate = cellTemplate;
  list->paddingLeft = list->paddingRight = list->horizontalGap = 0.5f;
  host.Step();
  for (int i = 0; i < count; ++i) list->Insert(i, std::make_shared<engine::RecyclingItemData>());
  host.Step();

  // Each frame moves the content by one and a half cells, wrapping at the end.
  const float end = list->ContentLength() - 20.0f;
  float x = 0.0f;
  int64_t frames = 0;
  for (auto _ : state) {
    x += 3.75f;
    if (x > end) x = 0.0f;
    content->SetAnchoredPosition({-x, 0});
    host.Step();
    ++frames;
  }
  state.SetItemsProcessed(frames);
  state.counters["cells_made"] = list->CellsCreated();
  state.counters["cells_live"] = list->LiveCellCount();
}

}  // namespace

BENCHMARK(BM_ScrollEndToEnd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
