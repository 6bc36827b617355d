/*
 * Checks the helpers that attach callbacks to an EventTrigger, and the component that fits a
 * layer's scale to a canvas scaler. Each helper appends an entry that pairs an event kind with a
 * callback, and the entry runs when an event of that kind reaches the object. Callbacks either
 * take no argument or receive the event data. The tests raise events through simulated touch and
 * frame steps, or by executing a handler directly.
 */
#include "foundation/ui_ext_fun.h"

#include "engine/ui/execute_events.h"
#include "foundation/native2d_layer_scaler.h"
#include "foundation/tests/ui_fixture.h"

using engine::EventTrigger;
using engine::EventTriggerType;
using engine::GameObject;
using engine::Input;
using namespace ui_test;

namespace {

using UIExtFunTest = UiTest;

}  // namespace

TEST_F(UIExtFunTest, EveryOperationAddsAnEntryOfItsKind) {
  auto* trigger = GameObject::Create("Go")->AddComponent<EventTrigger>();
  using Add = void (*)(EventTrigger*, UIExtFun::Call);
  struct Case {
    // AddOnMove accepts both Call and DataCall; the exact pointer type of this member selects the
    // Call form for each row.
    Add add;
    EventTriggerType kind;
  };
  const Case cases[] = {
      {UIExtFun::AddOnPointerEnter, EventTriggerType::PointerEnter},
      {UIExtFun::AddOnPointerExit, EventTriggerType::PointerExit},
      {UIExtFun::AddOnPointerDown, EventTriggerType::PointerDown},
      {UIExtFun::AddOnPointerUp, EventTriggerType::PointerUp},
      {UIExtFun::AddOnPointerClick, EventTriggerType::PointerClick},
      {UIExtFun::AddOnDrag, EventTriggerType::Drag},
      {UIExtFun::AddOnDrop, EventTriggerType::Drop},
      {UIExtFun::AddOnScroll, EventTriggerType::Scroll},
      {UIExtFun::AddOnSelect, EventTriggerType::Select},
      {UIExtFun::AddOnUpdateSelect, EventTriggerType::UpdateSelected},
      {UIExtFun::AddOnDeselect, EventTriggerType::Deselect},
      {UIExtFun::AddOnMove, EventTriggerType::Move},
      {UIExtFun::AddOnInitializePotentialDrag, EventTriggerType::InitializePotentialDrag},
      {UIExtFun::AddOnBeginDrag, EventTriggerType::BeginDrag},
      {UIExtFun::AddOnEndDrag, EventTriggerType::EndDrag},
      {UIExtFun::AddOnSubmit, EventTriggerType::Submit},
      {UIExtFun::AddOnCancel, EventTriggerType::Cancel},
  };
  // All kinds go onto one trigger in table order, which is what lets the loop below compare
  // entries by index.
  for (const Case& c : cases) c.add(trigger, [] {});
  // This has to be an ASSERT: with fewer entries than rows, the indexing below would run past the
  // end of the list.
  ASSERT_EQ(trigger->triggers.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(trigger->triggers[i].eventID, cases[i].kind) << i;
}

TEST_F(UIExtFunTest, AHandlerAddedTwiceRunsTwicePerPress) {
  auto* element = Element("Panel", 100, 100, 200, 200);
  auto* trigger = element->gameObject()->AddComponent<EventTrigger>();
  int downs = 0;
  // The same callable is added twice. Entries are not merged, so one press runs both and downs
  // ends at 2; code that attaches handlers repeatedly gets repeated calls.
  UIExtFun::Call onDown = [&downs] { ++downs; };
  UIExtFun::AddOnPointerDown(trigger, onDown);
  UIExtFun::AddOnPointerDown(trigger, onDown);
  EXPECT_EQ(trigger->triggers.size(), 2u);
  host.Step();
  // The press is handled in the following frame step, so the count is read only after it.
  Input::TouchDown(0, {200, 200});
  host.Step();
  EXPECT_EQ(downs, 2);
}

TEST_F(UIExtFunTest, NullHandlersAddNothingAndTheDataFormPassesTheEventOn) {
  auto* trigger = GameObject::Create("Go")->AddComponent<EventTrigger>();
  // Empty callables of both forms and a plain nullptr are dropped on adding, so no entry is left
  // that would call an empty function when its event fires.
  UIExtFun::AddOnMove(trigger, UIExtFun::Call());
  UIExtFun::AddOnMove(trigger, UIExtFun::DataCall());
  UIExtFun::AddOnPointerClick(trigger, nullptr);
  EXPECT_TRUE(trigger->triggers.empty());
  // The callback receives the base type. The cast and the address comparison together show that
  // the sender's own object arrives by reference, not a copy cut down to the base.
  engine::AxisEventData* seen = nullptr;
  UIExtFun::AddOnMove(trigger,
                      [&seen](engine::BaseEventData& d) { seen = dynamic_cast<engine::AxisEventData*>(&d); });
  engine::AxisEventData move(eventSystem);
  move.moveDir = engine::MoveDirection::Left;
  engine::ExecuteEvents::Execute(trigger->gameObject(), move, engine::ExecuteEvents::moveHandler);
  EXPECT_EQ(seen, &move);
}

TEST_F(UIExtFunTest, LayerScalerFollowsTheCanvasScalerOnce) {
  auto* scaler = GameObject::Create("Scaler")->AddComponent<engine::CanvasScaler>();
  scaler->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  GameObject* layer = GameObject::Create("Layer");
  // The canvas is assigned before the first step, because the component takes its scale only once.
  layer->AddComponent<Native2DLayerScaler>()->referenceCanvas = scaler;
  GameObject* plain = GameObject::Create("Plain");
  // A scale other than 1 makes an unwanted write visible: a component without a canvas must leave
  // it at 3.
  plain->transform()->SetLocalScale({3, 3, 3});
  plain->AddComponent<Native2DLayerScaler>();
  host.Step();
  EXPECT_NEAR(layer->transform()->LocalScale().x, 1.0f, 1e-6f);
  EXPECT_NEAR(layer->transform()->LocalScale().z, 1.0f, 1e-6f);
  EXPECT_EQ(plain->transform()->LocalScale(), engine::Vector3(3, 3, 3)) << "no canvas, no change";
  // Doubling the canvas scale after that first step leaves the layer at 1, so code that rescales
  // the canvas later cannot count on the layer to follow.
  scaler->transform()->SetLocalScale({0.02f, 0.02f, 0.02f});
  host.Step();
  EXPECT_NEAR(layer->transform()->LocalScale().x, 1.0f, 1e-6f) << "later changes are not followed";
}
