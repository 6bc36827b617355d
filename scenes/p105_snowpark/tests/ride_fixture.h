/*
 * Gives the ride tests a common fixture that builds whole rides in code and records what they do.
 * Its constructor points the global sound and face hooks at members of the fixture, and its
 * destructor takes them out again before those members die. The builders wire a component
 * completely and call Activate last, then leave the objects a test needs in members such as
 * wheelSwitch or postObj. A second call of the same builder overwrites these, so they refer to the
 * latest ride. Tests drive a ride through its slots and the host's clock, then read the recorded
 * sounds, pulled faces and saved switch values.
 */
#pragma once
// The snow park rides' test bench: a sandbox with recorded sounds and a fake of the riders' faces,
// and the rides built in code: a Ferris wheel of four bars and carriages, lamps and speed buttons,
// a cable line of four points with two cars, each with its play button and play switch.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dolls/deployers_generator.h"
#include "engine/physics2d/edge_collider2d.h"
#include "pets/actions/switch_active_child.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p105_snowpark/custom_action_after_place_cablepost.h"
#include "scenes/p105_snowpark/custom_action_after_place_carriage.h"
#include "scenes/p105_snowpark/ferrissheel_rotate.h"
#include "scenes/p105_snowpark/p105_snowpark_start_up.h"
#include "sound/sound_gate.h"
#include "state/sandbox_extensions.h"

namespace ride_test {

using namespace sandbox_test;
using Sandbox::SwitchActiveChild;

// These are look indexes for PlaySwitch: 0 is the child On and 1 is the child Off, in the order
// they are created there.
constexpr int kRunning = 0;
constexpr int kStopped = 1;

class RideFixture : public BehaviourFixture {
 protected:
  RideFixture() {
    P105SnowParkStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    // A doll with no entry in the map counts as wearing "Default", so a test only has to set the
    // faces that differ.
    CustomActionAfterPlaceCarriage::faces().current = [this](DeployersGenerator& doll) {
      auto it = face.find(&doll);
      return it == face.end() ? std::string("Default") : it->second;
    };
    // The pulled face is also stored, so a later query for the same doll returns it. The generator
    // sits on the doll's main slot, so the name recorded is that of the slot's parent, the doll.
    CustomActionAfterPlaceCarriage::faces().pull = [this](DeployersGenerator& doll, const std::string& fx) {
      face[&doll] = fx;
      pulled.push_back(doll.transform()->Parent()->gameObject()->Name());
    };
    // This flag is static. Without the reset, a wheel left running by one test would change how
    // the next one starts.
    FerrissheelRotate::IsPlay = false;
  }
  // The hooks hold lambdas that capture this fixture. The members they use are destroyed right
  // after this body and before the base class is torn down, so the hooks have to go first.
  ~RideFixture() override {
    CustomActionAfterPlaceCarriage::ResetFaces();
    SoundGate::Install({});
    FerrissheelRotate::IsPlay = false;
  }

  // The play button "Play" of a ride: its looks "On" (first: running) and "Off", a switch at look
  // `index`.
  SwitchActiveChild* PlaySwitch(SandboxObject* ride, int index) {
    SandboxSlot* play = NewSlot(ride, "Play", {0, -1, 0}, {0.5f, 0.5f});
    GameObject::Create("On", play->transform())->SetActive(index == 0);
    GameObject::Create("Off", play->transform())->SetActive(index == 1);
    // As the page's templates have it: the looks stay as the scene shows them until switched.
    auto* sw = play->gameObject()->AddComponent<SwitchActiveChild>();
    // The index has to agree with the look made active above, because with auto start off the
    // switch doesn't bring the looks in line by itself.
    sw->currentIndex = index;
    sw->SetAutoStart(false);
    return sw;
  }
  // A speed button with its pressed look.
  SandboxSlot* Button(SandboxObject* ride, const std::string& name, float x) {
    SandboxSlot* button = NewSlot(ride, name, {x, -1, 0}, {0.5f, 0.5f});
    GameObject::Create("Pressed", button->transform())->SetActive(false);
    return button;
  }
  // Returns an empty optional when nothing is stored under the switch's key, so a test can tell a
  // switch that was never saved from one saved at index 0.
  std::optional<int32_t> SavedSwitch(SandboxObject* ride, SwitchActiveChild* sw) const {
    int32_t value = -1;
    if (!Sandbox::Extensions::GetExtraData(ride->objectSerializeInfo(), sw->SaveKey(), value)) return std::nullopt;
    return value;
  }
  // Each click also moves the clock on by 0.11 s. A test that measures tweens or intervals has to
  // count that time in.
  void Click(SandboxSlot* slot) {
    slot->onClick().Invoke();
    host.StepSeconds(0.11f);
  }

  // ---- The wheel ----------------------------------------------------------------------------------

  FerrissheelRotate* MakeWheel(int playIndex, std::vector<float> speeds = {0.5f, 1.0f, 2.0f},
                               std::vector<std::string> stepSounds = {"Step0", "Step1", "Step2"}) {
    wheelObj = NewObject("Wheel", {10, 0, 0}, nullptr, {{"_path", "Objects/Wheel.prefab"}});
    NewSlot(wheelObj, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    GameObject* center = GameObject::Create("Center", wheelObj->transform());
    auto* wheel = wheelObj->gameObject()->AddComponent<FerrissheelRotate>();
    wheel->Center = center->transform();
    for (int i = 0; i < 4; ++i) {
      // The bars point at 0, 90, 180 and 270 degrees. The carriages are siblings of the bars, not
      // their children, so turning a bar doesn't carry a carriage along through the hierarchy.
      GameObject* bar = GameObject::Create("Bar" + std::to_string(i), center->transform());
      bar->transform()->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(i)});
      GameObject* carriage = GameObject::Create("Carriage" + std::to_string(i), center->transform());
      wheel->Bars.emplace_back(bar->transform());
      wheel->FerriswheelCarriages.emplace_back(carriage->transform());
      wheel->CarriagesDG.emplace_back(carriage->AddComponent<CustomActionAfterPlaceCarriage>());
    }
    wheelSwitch = PlaySwitch(wheelObj, playIndex);
    wheel->sw = wheelSwitch;
    wheel->Play = wheelSwitch->transform();
    for (const char* name : {"LampA", "LampB"}) {
      GameObject* lamp = GameObject::Create(name, wheelObj->transform());
      // The order of creation matters: Lit becomes child 0 and Dark child 1, and SwitchActiveChild
      // picks a look by index.
      GameObject::Create("Lit", lamp->transform());
      GameObject::Create("Dark", lamp->transform());
      wheel->lamps.emplace_back(lamp->AddComponent<SwitchActiveChild>());
    }
    wheel->flashtime = 0.5f;
    wheel->RotateTime = 4.0f;
    wheel->SpeedUp = Button(wheelObj, "SpeedUp", 1);
    wheel->SpeedDown = Button(wheelObj, "SpeedDown", -1);
    wheel->Speeds = std::move(speeds);
    wheel->Sounds = std::move(stepSounds);
    wheel->sandobj = wheelObj;
    seat = NewSlot(wheelObj, "Seat", {0, 2, 0}, {1, 1});
    wheel->humanContainers.emplace_back(seat);
    Activate(wheelObj);
    return wheel;
  }
  engine::Transform* Carriage(FerrissheelRotate* wheel, int i) const {
    return wheel->FerriswheelCarriages[static_cast<size_t>(i)].Get();
  }
  // Brings the angle into the range above -180 up to and including 180, so a small turn backwards
  // reads as a small negative number. For example, 270 becomes -90, while 180 stays as it is.
  static float Z(const engine::Transform* t) {
    float z = t->EulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    while (z <= -180.0f) z += 360.0f;
    return z;
  }
  static std::vector<float> Scales(const std::vector<engine::Tween>& tweens) {
    std::vector<float> scales;
    for (const engine::Tween& t : tweens) scales.push_back(t.TimeScale());
    return scales;
  }

  // An adult doll with its deployers' generator on its main slot.
  SandboxObject* Doll(const std::string& name, const std::string& variety = "Adult") {
    SandboxObject* doll = NewObject(name, {0, 5, 0}, nullptr, {{"_path", "Objects/" + name + ".prefab"}, {"_variety", variety}});
    SandboxSlot* main = NewSlot(doll, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    // The map is keyed by name, so a second doll of the same name replaces the first one's
    // generator here.
    generators[name] = main->gameObject()->AddComponent<DeployersGenerator>();
    Activate(doll);
    return doll;
  }

  // ---- The cable line -----------------------------------------------------------------------------

  // The line (0,0) (4,0) (4,2) (0,2) (none for no points) and cars at the given places.
  CustomActionAfterPlaceCablepost* MakeLine(int playIndex, const std::vector<Vector2>& cars,
                                            std::vector<Vector2> points = {{0, 0}, {4, 0}, {4, 2}, {0, 2}}) {
    // The post stands at the origin, so the line's points, which the collider holds in local
    // space, are world positions as well and can be compared with the cars directly.
    postObj = NewObject("CablePost", {0, 0, 0}, nullptr, {{"_path", "Objects/CablePost.prefab"}});
    NewSlot(postObj, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    auto* post = postObj->gameObject()->AddComponent<CustomActionAfterPlaceCablepost>();
    // With no points there is neither a Line object nor a collider, and PlaceCollider stays unset.
    // This is how a test gets a post without a line.
    if (!points.empty()) {
      GameObject* lineGo = GameObject::Create("Line", postObj->transform());
      auto* line = lineGo->AddComponent<engine::EdgeCollider2D>();
      line->SetPoints(points);
      post->PlaceCollider = line;
    }
    int n = 0;
    for (Vector2 at : cars) {
      // The cars are objects of their own at world positions, named Car1, Car2 and so on in the
      // order given, which is also their order in CableCars.
      SandboxObject* car = MakeObject("Car" + std::to_string(++n), at, {0.5f, 0.5f});
      post->CableCars.emplace_back(car);
    }
    lineSwitch = PlaySwitch(postObj, playIndex);
    post->sw = lineSwitch;
    post->Play = lineSwitch->transform();
    post->SpeedUp = Button(postObj, "SpeedUp", 1);
    post->SpeedDown = Button(postObj, "SpeedDown", -1);
    post->Speeds = {1.0f, 2.0f};
    post->Sounds = {"Cable0", "Cable1"};
    post->ShakeTime = 0.5f;
    post->sandobj = postObj;
    Activate(postObj);
    return post;
  }
  static Vector2 At(const engine::Transform* t) { return {t->Position().x, t->Position().y}; }
  static Vector2 At(const engine::Ref<SandboxObject>& car) { return At(car->transform()); }

  actions_test::RecordingSounds sounds;
  // Keyed by the generator's address, so an entry is valid only as long as that doll lives.
  std::map<const DeployersGenerator*, std::string> face;
  // One entry for each pull, in order. A doll pulled twice appears twice.
  std::vector<std::string> pulled;
  std::map<std::string, DeployersGenerator*> generators;
  SandboxObject* wheelObj = nullptr;
  SandboxObject* postObj = nullptr;
  SandboxSlot* seat = nullptr;
  SwitchActiveChild* wheelSwitch = nullptr;
  SwitchActiveChild* lineSwitch = nullptr;
};

}  // namespace ride_test
