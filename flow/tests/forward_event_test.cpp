// Event forwarding to another object's handlers, by kind, and the end of a forwarded drag.

#include "flow/forward_event.h"

#include <string>
#include <vector>

#include "flow/tests/flow_fixture.h"

namespace flow_test {
namespace {

using Lines = std::vector<std::string>;

// Writes the events it gets, with its name.
class Receiver : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::ISubmitHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
  void OnSubmit(engine::BaseEventData&) override { Note("submit"); }

  std::string label;
  Lines* journal = nullptr;

 private:
  // Needs the journal to be set first, which the fixture does right after adding the component.
  void Note(const char* what) { journal->push_back(label + " " + what); }
};

class ForwardEventTest : public FlowTest {
 protected:
  // Two receivers sit on one target object to show that an event is handed to every handler there
  // and in which order. The forwarder sits on a different object, so nothing reaches the receivers
  // except through it.
  ForwardEventTest() {
    target = GameObject::Create("Target");
    for (const char* label : {"first", "second"}) {
      auto* receiver = target->AddComponent<Receiver>();
      receiver->label = label;
      receiver->journal = &journal;
    }
    forward = GameObject::Create("Cover")->AddComponent<ForwardEvent>();
    forward->target = target;
    pointer = Pointer(0, {10, 10});
  }
  Lines Take() { return std::exchange(journal, {}); }

  // Plain pointers to objects that the engine owns.
  GameObject* target;
  ForwardEvent* forward;
  std::shared_ptr<engine::PointerEventData> pointer;
  Lines journal;
};

// With forwardAll left at its default, no flag is needed for an event to pass. Once it is off,
// each kind needs its own flag: the pointer down is dropped because just onPointerClick is set.
TEST_F(ForwardEventTest, EveryKindReachesEachHandlerInComponentOrderOrOnlyTheFlaggedOnes) {
  forward->OnPointerDown(*pointer);
  forward->OnSubmit(*pointer);
  EXPECT_EQ(Take(), (Lines{"first down", "second down", "first submit", "second submit"}));

  forward->forwardAll = false;
  forward->onPointerClick = true;
  forward->OnPointerDown(*pointer);
  forward->OnPointerClick(*pointer);
  EXPECT_EQ(Take(), (Lines{"first click", "second click"}));
}

// The first drag step that finds the target inactive is turned into the end of the drag, so the
// receivers are not left in a half-finished one. The forwarder then remembers that the drag is
// over: the second step and the engine's own end send nothing more.
TEST_F(ForwardEventTest, ATargetSwitchedOffMidDragGetsOneEndDragAndNothingMore) {
  forward->OnBeginDrag(*pointer);
  forward->OnDrag(*pointer);
  target->SetActive(false);
  forward->OnDrag(*pointer);
  forward->OnDrag(*pointer);
  forward->OnEndDrag(*pointer);  // the engine's own end of the drag
  EXPECT_EQ(Take(),
            (Lines{"first begin", "second begin", "first drag", "second drag", "first end", "second end"}));

  // The next drag is forwarded again in full.
  target->SetActive(true);
  // A new begin clears that memory, so begin and end both pass again.
  forward->OnBeginDrag(*pointer);
  forward->OnEndDrag(*pointer);
  EXPECT_EQ(Take(), (Lines{"first begin", "second begin", "first end", "second end"}));
}

TEST_F(ForwardEventTest, DisablingTheForwarderMidDragEndsTheDragWithItsLastEvent) {
  forward->OnBeginDrag(*pointer);
  // No end event comes from outside here, so the forwarder sends it on being disabled, using the
  // pointer event it kept from the begin.
  forward->SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"first begin", "second begin", "first end", "second end"}));
  forward->SetEnabled(true);
  // Switching it back on does not take up the ended drag again or send a second end.
  EXPECT_EQ(Take(), Lines{});
}

}  // namespace
}  // namespace flow_test
