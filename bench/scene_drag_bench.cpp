// A page ten times the largest designed scene, 2,000 objects with 5,000 slots, during a drag: the
// frame with a drag step (the hover search runs on one frame in four) and the release (the last
// hover search, the decision and the drop cast), beside the same frame without a drag. The goal is
// frame logic within 5 % of a 16.7 ms frame (0.835 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/ref_json.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/testing/test_host.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_drag.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scene/sandbox_camera.h"
#include "scene/sandbox_camera_controller.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"

using namespace Sandbox;
using engine::GameObject;
using engine::Json;
using engine::Vector2;

namespace {

// The two counts steer the loop in Page that hands out extra slots; the width sizes the world, the
// floor and the view, and spaces the toys.
constexpr int kObjects = 2000;
constexpr int kSlots = 5000;
constexpr float kWorldWidth = 200.0f;

// The characters' kinds, not built in this benchmark: they refuse every pair.
template <BehaviourType K>
class Refusing : public SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;
  // The kind comes from the template argument, so one class body serves the eleven registrations
  // in Page; everything else is inherited from SandboxBehaviour.
  BehaviourType type() const override { return K; }
};

// Builds a child of the owner with a box collider and a slot. The child stays inactive until its
// size and serialized fields are set, so the slot is never active with half its values. The
// position is relative to the owner.
SandboxSlot* AddSlot(GameObject* owner, const std::string& name, SandboxSlot::SlotTag tag, Vector2 at, Vector2 size,
                     bool isMain) {
  GameObject* go = GameObject::Create(name, owner->transform());
  go->SetActive(false);
  go->transform()->SetLocalPosition({at.x, at.y, 0});
  go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  auto* slot = go->AddComponent<SandboxSlot>();
  // The tag travels as its integer value, under the serialized field names.
  engine::OverwriteFromJson(Json{{"_slotTag", static_cast<int>(tag)}, {"_isMain", isMain}}, *slot);
  go->SetActive(true);
  return slot;
}

// Needs a live SandboxWorld, because the new object is parented to its instance. The object stays
// inactive until its configuration and all its slots are in place, then everything comes up
// together.
SandboxObject* AddObject(const std::string& name, Vector2 at, int extraSlots, bool draggable) {
  GameObject* go = GameObject::Create(name, SandboxWorld::instance()->transform());
  go->SetActive(false);
  go->transform()->SetPosition({at.x, at.y, 0});
  auto* obj = go->AddComponent<SandboxObject>();
  engine::OverwriteFromJson(
      Json{{"_path", "Objects/" + name + ".prefab"}, {"_configs", {{"drag", {{"isGiver", draggable}}}}}}, *obj);
  AddSlot(go, "Body", SandboxSlot::SlotTag::None, {0, 0}, {1, 1}, true);
  // Extra slots stack upwards and alternate in tag: slot 0 is a Platform centred at y 0.5, slot 1
  // a Hand at 0.8. Each is 0.3 high, so neighbours touch at 0.65 without overlapping.
  for (int i = 0; i < extraSlots; ++i)
    AddSlot(go, "Top" + std::to_string(i), i % 2 ? SandboxSlot::SlotTag::Hand : SandboxSlot::SlotTag::Platform,
            {0, 0.5f + 0.3f * static_cast<float>(i)}, {1.2f, 0.3f}, false);
  go->SetActive(true);
  return obj;
}

struct Page {
  // Declared first so that it is built before, and destroyed after, the members that rely on a
  // running host.
  engine::testing::TestHost host;
  engine::LogCapture quiet;
  SandboxObject* toy = nullptr;
  std::shared_ptr<engine::PointerEventData> pointer = std::make_shared<engine::PointerEventData>(nullptr);
  // Horizontal pointer offset from 960. It carries on from one benchmark to the next, since Lift
  // does not reset it.
  float x = 0.0f;

  // Order matters here: behaviour classes are registered before any object exists, and the world
  // is made before AddObject asks for its instance.
  Page() {
    engine::Log::SetEnabled(false);
    Mossfold::Interface();
    MossfoldDHE::Interface();
    SandboxBehaviourManager::InstallHooks();
    SandboxObjectBehaviours::RegisterClasses();
    using T = BehaviourType;
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Hold>>("SandboxBehaviourHold");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Feed>>("SandboxBehaviourFeed");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Sit>>("SandboxBehaviourSit");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Sleep>>("SandboxBehaviourSleep");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Wear>>("SandboxBehaviourWear");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::PetWear>>("SandboxBehaviourPetWear");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Erase>>("SandboxBehaviourErase");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Swimming>>("SandboxBehaviourSwimming");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::ScrollList>>("SandboxBehaviourScrollList");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Contact>>("SandboxBehaviourContact");
    SandboxBehaviourTypes::RegisterClass<Refusing<T::Hang>>("SandboxBehaviourHang");

    GameObject* worldGo = GameObject::Create("World");
    worldGo->AddComponent<engine::RectTransform>()->SetSizeDelta({kWorldWidth, 10.8f});
    worldGo->AddComponent<SandboxWorld>();
    worldGo->transform()->SetPosition({0, -5.4f, 0});

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetActive(false);
    cam->transform()->SetPosition({0, 0, -10});
    // 5.4 is half of the world's height of 10.8.
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
    cam->AddComponent<SandboxCamera>();
    cam->SetActive(true);

    GameObject* ground = GameObject::Create("Ground", worldGo->transform());
    ground->SetActive(false);
    ground->transform()->SetPosition({0, -4.4f, 0});
    ground->AddComponent<SandboxObject>();
    SandboxSlot* floor = AddSlot(ground, "Body", SandboxSlot::SlotTag::Ground, {0, 0}, {kWorldWidth, 2}, true);
    // The ground is still inactive at this point, so the field is written before the floor becomes
    // active in the scene, although AddSlot has already switched the floor's own object on.
    engine::OverwriteFromJson(Json{{"_maxObjectCount", -1}}, *floor);
    ground->SetActive(true);

    // 2,000 objects with 5,000 slots among them (the ground's included), spread over the page.
    int slots = 1;
    // Even toys get a body and one extra slot, odd ones a body and two, so the count runs 1, 3, 6,
    // 8, 11 and each pair adds five. The comparison stops handing out extras once the remaining
    // slots are only enough for one body per remaining toy.
    for (int i = 0; i < kObjects - 1; ++i) {
      const int extra = (kSlots - slots) > (kObjects - 1 - i) ? (i % 2 ? 2 : 1) : 0;
      // Toys run from x = -100 for the first to about 99.9 for the last, while their height cycles
      // through five rows from -3 to 1.
      const float px = -kWorldWidth / 2 + kWorldWidth * static_cast<float>(i) / (kObjects - 1);
      AddObject("Toy" + std::to_string(i), {px, -3.0f + static_cast<float>(i % 5)}, extra, false);
      slots += 1 + extra;
    }
    // The only object whose drag configuration has isGiver set, and the one that Lift, DragFrame
    // and Drag work on.
    toy = AddObject("Dragged", {0, 2}, 0, true);

    GameObject* view = GameObject::Create("View");
    view->SetActive(false);
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({kWorldWidth, 10.8f});
    view->AddComponent<SandboxObject>();
    engine::OverwriteFromJson(Json{{"customViewSizeAndPosition", true}}, *view->AddComponent<SandboxCameraController>());
    view->SetActive(true);
    // One frame runs before any measurement, so the work of the first frame is not counted.
    host.Step();
  }

  // Looks the behaviour up by the toy and its main slot on each call, so no pointer to it is kept
  // between drags.
  SandboxBehaviourDrag* Drag() const {
    return dynamic_cast<SandboxBehaviourDrag*>(
        SandboxBehaviourManager::GetBehaviour(BehaviourType::Drag, toy->mainSlot(), toy));
  }
  // Begins a drag. It has to come before DragFrame, and a matching End has to follow before the
  // next Lift.
  void Lift() {
    pointer->position = {960, 700};
    BehaviourArgs args;
    args.pointerEventData = pointer;
    Drag()->Start(&args, nullptr);
  }
  // One drag step back and forth across a few objects, then the frame.
  void DragFrame() {
    // The offset climbs by 7 until it passes 200, then restarts at -200: from 0 it reaches 203
    // after 29 steps, and the next step gives -200.
    x = x > 200 ? -200 : x + 7;
    pointer->delta = {7, 0};
    pointer->position = {960 + x, 700};
    Drag()->Drag(*pointer);
    host.Step();
  }
};

// The page is built on the first call and shared by the three benchmarks, so its 2,000 objects are
// made once and each benchmark must leave no drag open.
Page& ThePage() {
  static Page page;
  return page;
}

// The measured time of one iteration as a percentage of a 16.7 ms frame (the goal: at most 5).
void Report(benchmark::State& state, std::chrono::steady_clock::duration measured) {
  // Seconds per iteration over 0.0167 s: 0.000835 s gives 5 percent.
  const double perIteration = std::chrono::duration<double>(measured).count() / static_cast<double>(state.iterations());
  state.counters["percent_of_frame"] = perIteration / 16.7e-3 * 100.0;
}

using Clock = std::chrono::steady_clock;

void BM_FrameWithoutDrag(benchmark::State& state) {
  Page& page = ThePage();
  // The clock starts after the page has been fetched, which keeps its construction out of the
  // first result.
  const auto start = Clock::now();
  for (auto _ : state) page.host.Step();
  Report(state, Clock::now() - start);
}
BENCHMARK(BM_FrameWithoutDrag)->Unit(benchmark::kMicrosecond);

void BM_FrameWithDragStep(benchmark::State& state) {
  Page& page = ThePage();
  page.Lift();
  const auto start = Clock::now();
  for (auto _ : state) page.DragFrame();
  Report(state, Clock::now() - start);
  // Ends the drag outside the measured span, so the next run can lift the toy again.
  page.Drag()->End();
}
BENCHMARK(BM_FrameWithDragStep)->Unit(benchmark::kMicrosecond);

void BM_Release(benchmark::State& state) {
  Page& page = ThePage();
  // Sums the time of End alone. Lifting and the drag frame are needed to have something to
  // release, but they fall outside both this clock and the library's timer.
  Clock::duration measured{};
  for (auto _ : state) {
    state.PauseTiming();
    page.Lift();
    page.DragFrame();
    state.ResumeTiming();
    const auto start = Clock::now();
    page.Drag()->End();
    measured += Clock::now() - start;
  }
  Report(state, measured);
}
BENCHMARK(BM_Release)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
