// The door, the pet sketch and the particle that plays when its object shows.

#include <gtest/gtest.h>

#include "scenes/p006_pet_room/custum_action_pet_sketch.h"
#include "scenes/p006_pet_room/door_action_after_click_slot.h"
#include "scenes/p006_pet_room/play_particle_on_enable.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

class DoorSketchParticle : public PetRoomFixture {
 protected:
  DoorActionAfterClickSlot* Door(PageNumber page, bool open) {
    SandboxObject* obj = NewObject("Obj_P006_Door", {5, 0, 0}, world->transform(), {{"_variety", "Door"}, {"_path", "Objects/Door.prefab"}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    // The door component sits on the main slot's object, beside the slot it takes its clicks from,
    // not on the door's root.
    auto* door = main->gameObject()->AddComponent<DoorActionAfterClickSlot>();
    door->pageNumber = page;
    GameObject* look = GameObject::Create("Open", obj->transform());
    look->SetActive(open);
    // The door counts as open while this object is active, so the tests open and close it by
    // switching it.
    door->openGo = look;
    Activate(obj);
    host.Step();
    return door;
  }
  static void Tap(DoorActionAfterClickSlot* door) { door->GetComponent<SandboxSlot>()->onClick().InvokeWithEventData(nullptr); }

  // A particle component on a hidden child of a sandbox object at (2, 3).
  PlayParticleOnEnable* OnShow(bool dontCare = false, bool autoKill = true, bool followed = false) {
    SandboxObject* obj = Floater("Lamp", "Toy", {2, 3});
    GameObject* child = GameObject::Create("Look", obj->transform());
    // Hidden before the component is added, so OnEnable does not run until a test shows the
    // object. Otherwise the first showing would be used up before the settings below are in place.
    child->SetActive(false);
    auto* particle = child->AddComponent<PlayParticleOnEnable>();
    particle->particlePath = "Particles/Prefabs/P006PetRoom/P006_Star.prefab";
    particle->sortGroup = 7;
    particle->dontCareDefaultEnable = dontCare;
    particle->autoKill = autoKill;
    particle->isFollowed = followed;
    // The holder is set even when the effect does not follow it, because hiding clears its
    // children in that case too.
    particle->parTF = GameObject::Create("Holder", obj->transform())->transform();
    return particle;
  }
  static void ShowHide(PlayParticleOnEnable* p, int times) {
    for (int i = 0; i < times; ++i) {
      p->gameObject()->SetActive(true);
      p->gameObject()->SetActive(false);
    }
  }
  // Counts the effects whose instance still exists, whereas Spawned counts every one that was
  // made; the difference is what has been destroyed.
  int Alive(const std::string& path) const {
    int n = 0;
    for (const SpawnedParticle& s : spawned) n += s.path == path && static_cast<bool>(s.instance);
    return n;
  }
};

TEST_F(DoorSketchParticle, AnOpenDoorChangesThePageAQuarterSecondAfterTheNextFrame) {
  RecordingPageChange* pages = RecordPageChanges();
  DoorActionAfterClickSlot* door = Door(PageNumber::P101, true);
  const float tapped = engine::Time::TimeSinceStart();
  Tap(door);
  // A single frame of 0.1 seconds: the door's state is looked at in this frame and the quarter
  // second runs from here.
  host.Step(1, 0.1f);
  EXPECT_TRUE(pages->gotos.empty());
  door->openGo->SetActive(false);  // closing meanwhile does not stop it
  host.StepSeconds(0.4f);
  ASSERT_EQ(pages->gotos.size(), 1u);
  EXPECT_EQ(pages->gotos[0].page, PageNumber::P101);
  EXPECT_EQ(pages->gotos[0].mode, 2);
  EXPECT_TRUE(pages->gotos[0].curtain);
  // 0.1 for the frame and 0.25 for the wait give 0.35 seconds after the tap, well inside the 0.5
  // that have been stepped by now. The tolerance covers the length of a frame.
  EXPECT_NEAR(pages->gotos[0].at - tapped, 0.1f + 0.25f, 0.02f);
}

TEST_F(DoorSketchParticle, AClosedDoorOrOneWithoutAPageIgnoresTaps) {
  RecordingPageChange* pages = RecordPageChanges();
  DoorActionAfterClickSlot* closing = Door(PageNumber::P101, true);
  Tap(closing);
  // Closed before any frame has passed, so the check in the next frame finds it closed. In the
  // test above the door closes after that frame, which is too late to stop the change.
  closing->openGo->SetActive(false);  // closed one frame after the tap
  host.StepSeconds(1.0f);
  DoorActionAfterClickSlot* nowhere = Door(PageNumber::None, true);
  Tap(nowhere);
  host.StepSeconds(1.0f);
  EXPECT_TRUE(pages->gotos.empty());
}

TEST_F(DoorSketchParticle, TheSketchFindsTheLastPetOfItsKind) {
  PetBase* first = MakePet("Dog001", {0, 0});
  PetBase* other = MakePet("Cat", {1, 0});
  other->_petKey = "Cat001";
  PetBase* last = MakePet("Dog001b", {2, 0});
  auto* sketch = MakeToy<CustumActionPetSketch>("Obj_P006_Sketch");
  sketch->petKey = "Dog001";
  host.Step();
  // Two pets are meant to match, and the one made later is expected, so a search that stops at the
  // first match would fail.
  EXPECT_EQ(sketch->FindEgg(), last->sandboxObject());
  (void)first;
  sketch->petKey = "Rabbit001";
  EXPECT_EQ(sketch->FindEgg(), nullptr);
  // No pet has the key now, so the tap has to cope with a search that finds null.
  sketch->GetComponent<SandboxObject>()->mainSlot()->onClick().InvokeWithEventData(nullptr);  // changes nothing
}

TEST_F(DoorSketchParticle, ShownHiddenShownPlaysOnceWithTheDefaultsAndTwiceWhenTheFirstCounts) {
  PlayParticleOnEnable* plain = OnShow();
  // With defaultEnable set and dontCareDefaultEnable off, the first of the two showings is passed
  // over, which leaves one effect.
  ShowHide(plain, 2);
  ASSERT_EQ(Spawned(plain->particlePath), 1) << "the first showing is skipped";
  // This refers into the list of spawned effects, so it must not be used after the list is cleared
  // below.
  const SpawnedParticle& s = spawned.back();
  EXPECT_EQ(s.parent.Get(), world->transform());
  EXPECT_EQ(s.sortGroup, 7);
  EXPECT_EQ(s.destroyTime, 0.0f);
  EXPECT_TRUE(s.autoDestroy);
  EXPECT_EQ(s.instance->transform()->Position(), Vector3(2, 3, 0)) << "at its sandbox object";
  EXPECT_EQ(Alive(plain->particlePath), 1) << "hiding leaves self-destroying effects alone";
  spawned.clear();
  PlayParticleOnEnable* eager = OnShow(true);
  ShowHide(eager, 2);
  EXPECT_EQ(Spawned(eager->particlePath), 2);
  std::vector<std::string> assets;
  eager->GetRequiredAssets(assets);
  // An empty path adds nothing, so the list still holds the single entry from the first call.
  eager->particlePath.clear();
  eager->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{"Particles/Prefabs/P006PetRoom/P006_Star.prefab"}));
  ShowHide(eager, 1);
  EXPECT_EQ(Spawned("Particles/Prefabs/P006PetRoom/P006_Star.prefab"), 2) << "no path, no effect";
}

TEST_F(DoorSketchParticle, EffectsThatDoNotKillThemselvesGoWhenTheObjectHides) {
  PlayParticleOnEnable* standing = OnShow(true, false);
  // A child the component did not make, to show that hiding clears the whole holder and not just
  // its own effects.
  GameObject::Create("Leftover", standing->parTF.Get());
  ShowHide(standing, 3);
  // Destroyed objects are gone only after a step, so the survivors are counted after it.
  host.Step();
  EXPECT_EQ(Spawned(standing->particlePath), 3);
  EXPECT_EQ(Alive(standing->particlePath), 0) << "none left behind in the sandbox world";
  EXPECT_EQ(standing->parTF->ChildCount(), 0) << "parTF's children are cleared as well";
  spawned.clear();
  PlayParticleOnEnable* following = OnShow(true, false, true);
  // Shown without being hidden again, so the effect can be looked at while it is alive: it hangs
  // under the holder, at its origin.
  following->gameObject()->SetActive(true);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].parent.Get(), following->parTF.Get());
  EXPECT_EQ(spawned[0].instance->transform()->LocalPosition(), Vector3::Zero());
  following->gameObject()->SetActive(false);
  host.Step();
  EXPECT_EQ(Alive(following->particlePath), 0);
  PlayParticleOnEnable* loose = OnShow(true, false);
  // Without a holder there are no children to clear, so hiding must skip that step and still
  // destroy the effect it kept.
  loose->parTF = nullptr;
  ShowHide(loose, 1);  // no parTF: only its own effect goes
  host.Step();
  EXPECT_EQ(Alive(loose->particlePath), 0);
}

}  // namespace
}  // namespace pet_room_test
