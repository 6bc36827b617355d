// The drag trigger: each drag step the event system delivers to its object reaches every handler
// of its action with that step's pointer event; the other pointer events are not its.

#include "flow/drag_trigger.h"

#include <vector>

#include "engine/ui/execute_events.h"
#include "flow/tests/flow_fixture.h"

namespace flow_test {
namespace {

class DragTriggerTest : public FlowTest {};

TEST_F(DragTriggerTest, EachDragStepReachesEveryHandlerWithItsPointerEvent) {
  GameObject* barrel = GameObject::Create("Barrel");
  auto* trigger = barrel->AddComponent<DragTrigger>();
  std::vector<engine::Vector2> first, second;
  trigger->onDrag.Add([&](engine::PointerEventData& e) { first.push_back(e.position); });
  trigger->onDrag.Add([&](engine::PointerEventData& e) { second.push_back(e.position); });
  for (engine::Vector2 at : {engine::Vector2(10, 10), engine::Vector2(30, 12)}) {
    std::shared_ptr<engine::PointerEventData> pointer = Pointer(0, at);
    engine::ExecuteEvents::Execute(barrel, *pointer, engine::ExecuteEvents::dragHandler);
    engine::ExecuteEvents::Execute(barrel, *pointer, engine::ExecuteEvents::pointerClickHandler);
  }
  EXPECT_EQ(first, (std::vector<engine::Vector2>{{10, 10}, {30, 12}}));
  EXPECT_EQ(second, first);
  EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(barrel), nullptr);
}

}  // namespace
}  // namespace flow_test
