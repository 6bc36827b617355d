/*
 * Gives behaviour tests a set of scripted kinds whose reactions can be read back as lines of text.
 * The fixture registers the kinds, a test asks the manager for a behaviour on a slot and an
 * object, and the kind's script decides whether the pair is accepted. Entering, starting and
 * ending then write to the journal, which Take reads and empties. Journal, scripts and
 * registrations are shared by the whole process, so the destructor has to clear them for the next
 * test.
 */
#pragma once
// Behaviour kinds for tests that write what happens to them into one journal, on the sandbox
// fixture.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/core/log.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "sandbox/i_behaviour_hooks.h"
#include "state/sandbox_analytics.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "state/game_architecture.h"

namespace sandbox_test {

using engine::GameObject;
using engine::Json;
using engine::Vector2;
using Sandbox::BehaviourArgs;
using Sandbox::BehaviourStatus;
using Sandbox::BehaviourType;
using Sandbox::SandboxBehaviour;
using Sandbox::SandboxBehaviourManager;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using Tag = Sandbox::SandboxSlot::SlotTag;
using Lines = std::vector<std::string>;

// A static inside an inline function is one object for the whole program, so each test file that
// includes this header writes to the same journal.
inline Lines& Journal() {
  static Lines journal;
  return journal;
}
// Swapping empties the journal while returning it, so a check sees only what happened since the
// last Take.
inline Lines Take() {
  Lines lines;
  lines.swap(Journal());
  return lines;
}

// How a test kind answers, set per test.
struct KindScript {
  // Left empty, it accepts each pair.
  std::function<bool(SandboxSlot*, SandboxObject*)> filter;
  bool enabled = true;
  // Runs inside OnStart, after the start line has been written.
  std::function<void(SandboxBehaviour&)> onStart;
};
// Looking up a kind without a script creates a default one: enabled, accepting, with no extra
// start action.
inline std::map<BehaviourType, KindScript>& Scripts() {
  static std::map<BehaviourType, KindScript> scripts;
  return scripts;
}

template <BehaviourType K>
class ProbeKind : public SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;
  BehaviourType type() const override { return K; }
  // The script is read at the time of the call, so changing it also affects behaviours and
  // prototypes that already exist. Receiver and giver must be set before this is asked.
  bool Filter() override {
    const KindScript& s = Scripts()[K];
    return s.filter ? s.filter(receiver(), giver()) : true;
  }
  bool IsEnabled() override { return Scripts()[K].enabled; }

 protected:
  void OnEnter(const BehaviourArgs*) override { Note("enter"); }
  // The line is written first, so anything onStart adds to the journal follows it.
  void OnStart(const BehaviourArgs*) override {
    Note("start");
    if (Scripts()[K].onStart) Scripts()[K].onStart(*this);
  }
  void OnEnd() override { Note("end"); }
  // Writes the kind's name and the event, such as "Place.start".
  void Note(const std::string& what) const {
    Journal().push_back(std::string(Sandbox::BehaviourTypeName(K)) + "." + what);
  }
};

// The only test kind that can be dragged; each drag call adds "Drag.step".
class DragKind : public ProbeKind<BehaviourType::Drag>, public Sandbox::ISandboxBehaviourDrag {
 public:
  using ProbeKind::ProbeKind;
  void Drag(engine::PointerEventData&) override { Note("step"); }
};

// Hears what starts and ends on the objects its own object holds.
class HolderProbe : public engine::Behaviour, public Sandbox::IChildrenBehaviourStatusChanged {
 public:
  using engine::Behaviour::Start;
  // The using line above keeps the base class's Start visible, which this overload would otherwise
  // hide.
  void Start(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("start", r, g); }
  void End(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("end", r, g); }

 private:
  // Names the listening holder, the event, the receiver's object and the giver:
  // "Table.start:Tray<Cup" means the table heard the cup start on the tray.
  void Note(const char* what, SandboxSlot* r, SandboxObject* g) {
    Journal().push_back(gameObject()->Name() + "." + what + ":" + r->sandboxObject()->Name() + "<" + g->Name());
  }
};

// The sandbox fixture with the registry's and the masking's hooks installed, the test kinds
// registered, the analytics recorded and a scene-wide surface.
class BehaviourFixture : public ::SandboxTest {
 protected:
  // Hooks and kinds are installed before any object is made, so that objects created by a test
  // already find them in place.
  BehaviourFixture() {
    SandboxBehaviourManager::InstallHooks();
    Sandbox::SandboxObjectMaskable::InstallHooks();
    using T = BehaviourType;
    Sandbox::SandboxBehaviourTypes::RegisterClass<DragKind>("SandboxBehaviourDrag");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Place>>("SandboxBehaviourPlace");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Swimming>>("SandboxBehaviourSwimming");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Ground>>("SandboxBehaviourGround");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Contact>>("SandboxBehaviourContact");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<T::Hold>>("SandboxBehaviourHold");
    // An event becomes one list with its name first and its values after it, in the order they
    // were sent.
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      Lines event{name};
      event.insert(event.end(), values.begin(), values.end());
      analytics.push_back(event);
    });
    world = GameObject::Create("World")->AddComponent<Sandbox::SandboxWorld>();
  }
  // The tracker captures this fixture, so it goes first. The rest empties the shared state that
  // would leak into the next test.
  ~BehaviourFixture() override {
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    SandboxBehaviourManager::ResetForTests();
    // The kinds were registered by their bare class name but are removed by the name with its
    // namespace. A kind added to the constructor must be added to this list too.
    for (const char* kind : {"Drag", "Place", "Swimming", "Ground", "Contact", "Hold"})
      Sandbox::SandboxBehaviourTypes::UnregisterClass(std::string("Sandbox.SandboxBehaviour") + kind);
    Scripts().clear();
    Take();
    engine::Tweens::Clear();
  }

  // A live object at `at` whose main slot ("Body", tagged `mainTag`) is a box of `size` at its origin.
  SandboxObject* MakeObject(const std::string& name, Vector2 at, Vector2 size = {1, 1}, Json objectFields = {},
                            engine::Transform* parent = nullptr, Tag mainTag = Tag::None) {
    Json fields = {{"_path", "Objects/" + name + ".prefab"}};
    // The given fields are merged last, so they win over the default path. Anything but a JSON
    // object is ignored.
    if (objectFields.is_object()) fields.update(objectFields);
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0.0f}, parent, fields);
    // The main slot is added before the object is activated, so the object comes to life with it
    // already there.
    NewSlot(obj, "Body", {0, 0, 0}, size, {{"_isMain", true}, {"_slotTag", static_cast<int>(mainTag)}});
    Activate(obj);
    return obj;
  }
  // A slot named `name` on a live object, a box of `size` at `localPos`, created once configured.
  SandboxSlot* MakeSlot(SandboxObject* obj, const std::string& name, Tag tag, Vector2 localPos, Vector2 size,
                        Json slotFields = {}) {
    GameObject* go = GameObject::Create(name, obj->transform());
    // Kept inactive while it is put together, so that the slot starts up with its collider,
    // position and fields complete.
    go->SetActive(false);
    go->transform()->SetLocalPosition({localPos.x, localPos.y, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* slot = go->AddComponent<SandboxSlot>();
    Json fields = {{"_slotTag", static_cast<int>(tag)}};
    if (slotFields.is_object()) fields.update(slotFields);
    Configure(slot, obj->gameObject(), fields);
    go->SetActive(true);
    return slot;
  }
  // Puts `obj` into `slot` as its parent would.
  static void Hold(SandboxSlot* slot, SandboxObject* obj) { slot->AddObject(obj, true); }

  engine::LogCapture log;
  // One entry per event in the order sent, each as the tracker above builds it.
  std::vector<Lines> analytics;
  Sandbox::SandboxWorld* world = nullptr;
};

}  // namespace sandbox_test
