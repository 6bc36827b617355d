/*
 * Lets a test play a whole drag without a screen and read back what happened. The constructor
 * fills the behaviour registry, scripts which slot and object pairs the probe kinds accept, and
 * makes the pointer event that Lift and MoveTo share. A test typically builds an object with Toy,
 * presses it with Lift, moves it with MoveTo, then checks World, the journal, the log or the
 * recorded reactions. Lift comes before the first MoveTo, since each step is measured from the
 * last pointer position.
 */
#pragma once
// The sandbox behaviour fixture with the real drag, place and ground behaviours, a hover kind for
// holding whose overlap is the slot's event collider around the object, recording fakes of the
// custom-action hooks, and a finger driven in world units (one screen pixel a world unit).

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_drag.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_ground.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_place.h"
#include "sandbox/behaviours/objects/sandbox_drag_view.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace objects_test {

using namespace sandbox_test;
using Sandbox::SandboxBehaviourDrag;
using Sandbox::SandboxBehaviourGround;
using Sandbox::SandboxBehaviourPlace;

// One counter for all HoverKind instantiations and all tests of the program; the fixture's
// constructor sets it back to 0, so a test counts from its own start.
inline int& OverlapCalls() {
  static int calls = 0;
  return calls;
}

// Holding, as the characters' folders will build it: entered while the object lies in the slot.
template <BehaviourType K>
class HoverKind : public ProbeKind<K> {
 public:
  using ProbeKind<K>::ProbeKind;
  // The call is counted before the collider is looked at, so a slot without an event collider
  // still adds one and then answers false. What is tested is the object's position, not its
  // outline: a 1 x 1 collider centred on (0, 0) misses an object at (0.6, 0), even if that
  // object's own box reaches into it.
  bool Overlap() override {
    ++OverlapCalls();
    engine::Collider2D* c = this->receiver()->eventCollider();
    const engine::Vector3 p = this->giver()->transform()->Position();
    return c && c->OverlapPoint({p.x, p.y});
  }
};

// Writes every hook call as "<component's object>.<hook>:<receiver's object><<giver>".
class HookRecorder : public engine::Behaviour,
                     public Sandbox::ICustomActionDrag,
                     public Sandbox::ICustomActionWhenDrag,
                     public Sandbox::ICustomActionBeforePlace,
                     public Sandbox::ICustomActionAfterPlace,
                     public Sandbox::ICustomActionAfterGround,
                     public Sandbox::ICustomActionContact,
                     public Sandbox::ICustomActionAfterHang {
 public:
  void StartCustomActionDrag(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("dragStart", r, g); }
  void EndCustomActionDrag(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("dragEnd", r, g); }
  void Drag(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("dragStep", r, g); }
  void StartCustomActionBeforePlace(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("beforePlace", r, g);
  }
  void StartCustomActionAfterPlace(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("afterPlace", r, g);
  }
  void EndCustomActionAfterPlace(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("afterPlaceEnd", r, g);
  }
  void StartCustomActionAfterGround(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("afterGround", r, g);
  }
  void EndCustomActionAfterGround(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("afterGroundEnd", r, g);
  }
  void EnterCustomActionContact(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("contactEnter", r, g);
  }
  void StartCustomActionContact(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("contactStart", r, g);
  }
  void EndCustomActionContact(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("contactEnd", r, g);
  }
  void StartCustomActionAfterHang(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("afterHang", r, g);
  }
  void EndCustomActionAfterHang(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override {
    Note("afterHangEnd", r, g);
  }

 private:
  // With a recorder on Table and Cup placed into one of Table's slots, the line is
  // "Table.afterPlace:Table<Cup"; a recorder on Cup would begin its line with "Cup." instead. The
  // receiver is named by the object that owns the slot, so two slots of one object can't be told
  // apart here. Receiver and giver must both be non-null.
  void Note(const char* what, SandboxSlot* r, SandboxObject* g) {
    Journal().push_back(gameObject()->Name() + "." + what + ":" + r->sandboxObject()->Name() + "<" + g->Name());
  }
};

class ObjectBehaviourTest : public BehaviourFixture {
 protected:
  ObjectBehaviourTest() {
    Sandbox::SandboxObjectBehaviours::RegisterClasses();
    Sandbox::SandboxBehaviourTypes::RegisterClass<HoverKind<BehaviourType::Hold>>("SandboxBehaviourHold");
    // World and screen coincide: a finger at (3, 2) is at world (3, 2), and the optional second
    // argument is ignored.
    Sandbox::SandboxHooks::screenToWorld = [](Vector2 s, std::optional<engine::Vector3>) { return s; };
    // The kinds of the characters' folders, refusing every pair.
    using T = BehaviourType;
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Feed>>("SandboxBehaviourFeed");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Sit>>("SandboxBehaviourSit");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Sleep>>("SandboxBehaviourSleep");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Wear>>("SandboxBehaviourWear");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::PetWear>>("SandboxBehaviourPetWear");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Erase>>("SandboxBehaviourErase");
    // Comes after RegisterClasses, which has just registered the real scroll list under this same
    // name; the order is what lets the probe stand in for it.
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::ScrollList>>("SandboxBehaviourScrollList");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Hang>>("SandboxBehaviourHang");
    // Refusing by default keeps these kinds out of a drag test. The scripts are set before the
    // test body runs, so a test can replace the filter of the kind it wants to take part.
    for (T kind : {T::Feed, T::Sit, T::Sleep, T::Wear, T::PetWear, T::Erase, T::ScrollList, T::Hang, T::Swimming,
                   T::Contact})
      Scripts()[kind].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    // Holding is accepted by the slot's tag alone, whatever the object is; slots without the Hand
    // tag refuse it.
    Scripts()[T::Hold].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Hand; };
    OverlapCalls() = 0;
    pointer = std::make_shared<engine::PointerEventData>(nullptr);
  }
  // The hooks are static and outlive the fixture. Those set by RecordDollReactions capture `this`,
  // so if they stayed set, a later call would write into a destroyed object.
  ~ObjectBehaviourTest() override {
    Sandbox::SandboxHooks::screenToWorld = nullptr;
    Sandbox::SandboxDragView::viewCorners = nullptr;
    Sandbox::SandboxObjectBehaviourHooks::setBodyInt = nullptr;
    Sandbox::SandboxObjectBehaviourHooks::playVO = nullptr;
    Sandbox::SandboxObjectBehaviours::UnregisterClasses();
    for (const char* kind : {"Feed", "Sit", "Sleep", "Wear", "PetWear", "Erase", "ScrollList", "Hang"})
      Sandbox::SandboxBehaviourTypes::UnregisterClass(std::string("Sandbox.SandboxBehaviour") + kind);
  }

  // The merge is by top-level key: an entry such as "place" is added beside "drag", but a "drag"
  // entry in `more` replaces the default one whole, so it must carry isGiver itself.
  static Json Draggable(Json more = Json::object()) {
    Json fields = {{"_configs", {{"drag", {{"isGiver", true}}}}}};
    fields["_configs"].update(more);
    return fields;
  }
  SandboxObject* Toy(const std::string& name, Vector2 at, Json configs = Json::object(), Vector2 size = {1, 1}) {
    return MakeObject(name, at, size, Draggable(std::move(configs)));
  }
  // An object's drag pairs it with its own main slot as receiver. The result is null when the
  // behaviour found is of another class, and Lift uses it unchecked, so lift only objects that
  // have a drag.
  static SandboxBehaviourDrag* DragOf(SandboxObject* obj) {
    return dynamic_cast<SandboxBehaviourDrag*>(
        SandboxBehaviourManager::GetBehaviour(BehaviourType::Drag, obj->mainSlot(), obj));
  }
  // Presses on the object and lifts it with the finger at `at`.
  SandboxBehaviourDrag* Lift(SandboxObject* obj, Vector2 at) {
    pointer->position = at;
    // Clears the movement left by an earlier MoveTo, as the pointer event is reused from one lift
    // to the next.
    pointer->delta = {0, 0};
    BehaviourArgs args;
    args.pointerEventData = pointer;
    SandboxBehaviourDrag* drag = DragOf(obj);
    drag->Start(&args, nullptr);
    return drag;
  }
  // One drag step to `to`, then one frame.
  void MoveTo(SandboxBehaviourDrag* drag, Vector2 to) {
    // Taken before the position is overwritten: from (1, 1) to (4, 3) the delta is (3, 2), while
    // in the reverse order it would be zero at every step.
    pointer->delta = to - pointer->position;
    pointer->position = to;
    drag->Drag(*pointer);
    host.Step();
  }
  static Vector2 World(const SandboxObject* o) {
    const engine::Vector3 p = o->transform()->Position();
    return {p.x, p.y};
  }
  static HookRecorder* Record(SandboxObject* o) { return o->gameObject()->AddComponent<HookRecorder>(); }
  // The journal lines that contain `part`.
  static Lines With(const Lines& lines, const std::string& part) {
    // Matches anywhere in the line and respects case, keeping the journal's order: "drag" finds
    // dragStart, dragStep and dragEnd, but also any object with "drag" in its name.
    Lines out;
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }

  // How many log lines contain the text: "BelongSlotInfoTimestamp:" counts the saves of an object
  // in place, "SaveCameraPosition:" those of the camera.
  int Count(const std::string& text) const {
    // Adds one per matching entry, however often the text occurs within it. Entries logged earlier
    // in the test count too, so compare the figures before and after to judge a single step.
    int n = 0;
    for (const auto& e : log.Entries()) n += e.line.find(text) != std::string::npos;
    return n;
  }
  int Saves() const { return Count("BelongSlotInfoTimestamp:"); }
  // Records the dolls' body states and voices into `reactions`.
  void RecordDollReactions() {
    // A doll named Doll set to state 2 gives "Doll.body2", and a voice gives "Doll.voice"
    // whichever transform is passed.
    Sandbox::SandboxObjectBehaviourHooks::setBodyInt = [this](SandboxObject& o, int v) {
      reactions.push_back(o.Name() + ".body" + std::to_string(v));
    };
    Sandbox::SandboxObjectBehaviourHooks::playVO = [this](SandboxObject& o, engine::Transform*) {
      reactions.push_back(o.Name() + ".voice");
    };
  }

  // Kept apart from the journal, so the order of a reaction relative to a hook call isn't
  // recorded. Stays empty unless RecordDollReactions was called.
  Lines reactions;

  std::shared_ptr<engine::PointerEventData> pointer;
};

}  // namespace objects_test
