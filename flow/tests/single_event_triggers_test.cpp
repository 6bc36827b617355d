// The single-event triggers: each forwards its one pointer event of the event system to every
// handler of its action, with that event's data, and answers no other event.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/execute_events.h"
#include "flow/drag_trigger.h"
#include "flow/end_drag_trigger.h"
#include "flow/pointer_click_trigger.h"
#include "flow/pointer_up_trigger.h"
#include "flow/tests/flow_fixture.h"

namespace flow_test {
namespace {

class SingleEventTriggersTest : public FlowTest {};

using Recorder = std::function<void(engine::PointerEventData&)>;

// Sends every pointer event a trigger might answer and names the ones that reached a handler.
std::vector<std::string> SendAll(GameObject* target, engine::PointerEventData& pointer,
                                 std::vector<std::string>& heard) {
  heard.clear();
  engine::ExecuteEvents::Execute(target, pointer, engine::ExecuteEvents::pointerDownHandler);
  engine::ExecuteEvents::Execute(target, pointer, engine::ExecuteEvents::dragHandler);
  engine::ExecuteEvents::Execute(target, pointer, engine::ExecuteEvents::endDragHandler);
  engine::ExecuteEvents::Execute(target, pointer, engine::ExecuteEvents::pointerUpHandler);
  engine::ExecuteEvents::Execute(target, pointer, engine::ExecuteEvents::pointerClickHandler);
  return heard;
}

TEST_F(SingleEventTriggersTest, EachTriggerForwardsOnlyItsOwnEventToEveryHandler) {
  struct Case {
    std::string name;
    std::function<void(GameObject*, Recorder)> attach;
  };
  const std::vector<Case> cases = {
      {"click", [](GameObject* o, Recorder r) { o->AddComponent<PointerClickTrigger>()->onPointerClick.Add(r); }},
      {"up", [](GameObject* o, Recorder r) { o->AddComponent<PointerUpTrigger>()->onPointerUp.Add(r); }},
      {"end drag", [](GameObject* o, Recorder r) { o->AddComponent<EndDragTrigger>()->onEndDrag.Add(r); }},
      {"drag", [](GameObject* o, Recorder r) { o->AddComponent<DragTrigger>()->onDrag.Add(r); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* curtain = GameObject::Create("Curtain");
    std::vector<std::string> heard;
    std::vector<engine::Vector2> positions;
    c.attach(curtain, [&](engine::PointerEventData& e) {
      heard.push_back(c.name);
      positions.push_back(e.position);
    });
    std::shared_ptr<engine::PointerEventData> pointer = Pointer(2, {40, 25});
    EXPECT_EQ(SendAll(curtain, *pointer, heard), std::vector<std::string>{c.name});
    EXPECT_EQ(positions, std::vector<engine::Vector2>{engine::Vector2(40, 25)});
  }
}

}  // namespace
}  // namespace flow_test
