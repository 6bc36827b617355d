// The tissue box and the make-up remover: the tips show while the box holds a tissue, a tissue put
// back is dry and invisible until dragged out, and the remover's drop falls only while held.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "scenes/p003_bedroom/custom_action_after_drag_tissue.h"
#include "scenes/p003_bedroom/custom_action_after_place_tissue_box.h"
#include "scenes/p003_bedroom/makeup_remover.h"
#include "scenes/p003_bedroom/tests/bedroom_fixture.h"

namespace bedroom_test {
namespace {

// Builds a box with two tips, a container and a sound node. The tests call the box's place
// callbacks themselves instead of dragging a tissue in.
class TissuesTest : public BedroomFixture {
 protected:
  TissuesTest() {
    boxObj = Thing("Obj_P003_TissueBox", "TissueBox", {0, 0});
    container = GameObject::Create("Container", boxObj->transform());
    GameObject::Create("Sounds", boxObj->transform());
    for (const char* t : {"Tip1", "Tip2"}) tips.push_back(GameObject::Create(t, boxObj->transform()));
    box = boxObj->gameObject()->AddComponent<CustomActionAfterPlaceTissueBox>();
    for (GameObject* t : tips) box->TissueParts.emplace_back(t);
    box->tissueInSound = "P003BedRoom_tissueIn";
    box->tissueOutSound = "P003BedRoom_tissueOut";
    // One step lets the new components start before a test uses them.
    host.Step();
  }
  // Makes a tissue of the given variety with its three looks as child sprites. All three begin
  // active, so a look found hidden later was hidden by the code under test.
  SandboxObject* Tissue(const std::string& variety) {
    SandboxObject* t = Thing("Obj_P003_Tissue", variety, {2, 0});
    auto* c = t->gameObject()->AddComponent<CustomActionAfterDragTissue>();
    for (const char* look : {"Wry", "Wet", "Crease"}) {
      GameObject* go = GameObject::Create(look, t->transform());
      go->AddComponent<engine::SpriteRenderer>();
      (std::string(look) == "Wry" ? c->Wry : std::string(look) == "Wet" ? c->Wet : c->Crease) = go->transform();
    }
    return t;
  }
  // This and TipsHidden are not opposites: with one tip on and one off both are false, so a
  // half-switched pair fails either check.
  bool TipsShown() const { return tips[0]->ActiveSelf() && tips[1]->ActiveSelf(); }
  bool TipsHidden() const { return !tips[0]->ActiveSelf() && !tips[1]->ActiveSelf(); }
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t->gameObject()->ActiveSelf(); }
  // Reads the alpha of the dry look's sprite. A look can be active and yet invisible, so Shown()
  // alone would not tell.
  static float DryAlpha(SandboxObject* t) {
    return t->GetComponent<CustomActionAfterDragTissue>()->Wry->gameObject()->GetComponent<engine::SpriteRenderer>()->color().a;
  }

  SandboxObject* boxObj = nullptr;
  GameObject* container = nullptr;
  std::vector<GameObject*> tips;
  CustomActionAfterPlaceTissueBox* box = nullptr;
};

TEST_F(TissuesTest, TheTipsShowWhileTheBoxHoldsATissueAndHideWhenTheLastIsOut) {
  EXPECT_TRUE(TipsHidden()) << "an empty box at start";
  SandboxObject* tissue = Tissue("TissueUse");
  // The callbacks are called by hand, so the test also moves the tissue in and out of the
  // container itself, each time before the callback that follows.
  tissue->transform()->SetParent(container->transform(), false);
  box->StartCustomActionAfterPlace(boxObj->mainSlot(), tissue, nullptr);
  EXPECT_TRUE(TipsShown());
  tissue->transform()->SetParent(world->transform(), false);
  auto* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, boxObj->mainSlot(), tissue);
  // The behaviour is really started before it ends, which makes this a tissue leaving the box. The
  // hover test further down only enters it and expects no sound.
  place->Start();
  place->End();
  box->EndCustomActionAfterPlace(boxObj->mainSlot(), tissue, place);
  EXPECT_TRUE(TipsHidden());
  EXPECT_EQ(sounds.played, (Lines{"P003BedRoom_tissueIn@Sounds", "P003BedRoom_tissueOut@Sounds"}));
}

TEST_F(TissuesTest, AUsedTissuePutBackIsDryAndInvisibleAndShowsAgainWhenDraggedOut) {
  SandboxObject* tissue = Tissue("TissueUse");
  auto* looks = tissue->GetComponent<CustomActionAfterDragTissue>();
  // The dry look is switched off first, so that finding it active afterwards proves the box
  // switched it on.
  looks->Wry->gameObject()->SetActive(false);
  box->StartCustomActionAfterPlace(boxObj->mainSlot(), tissue, nullptr);
  EXPECT_EQ(tissue->variety(), "TissueNotUse");
  EXPECT_TRUE(Shown(looks->Wry));
  EXPECT_FALSE(Shown(looks->Wet));
  EXPECT_FALSE(Shown(looks->Crease));
  EXPECT_EQ(DryAlpha(tissue), 0.0f) << "invisible inside the box";
  // Dragging out restores only what the check reads, the alpha, which goes from 0 back to 1.
  looks->StartCustomActionDrag(nullptr, tissue, nullptr);
  EXPECT_EQ(DryAlpha(tissue), 1.0f);
}

TEST_F(TissuesTest, AHoverThatNeverPlacedTheTissuePlaysNoOutSound) {
  SandboxObject* tissue = Tissue("TissueNotUse");
  auto* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, boxObj->mainSlot(), tissue);
  place->Enter();
  place->End();
  box->EndCustomActionAfterPlace(boxObj->mainSlot(), tissue, place);
  EXPECT_TRUE(sounds.played.empty());
}

// Builds a bottle whose main slot carries the remover, with the drop node under "EffectArea". The
// tests call the pointer handlers directly and watch the drop's transform.
class RemoverTest : public BedroomFixture {
 protected:
  RemoverTest() {
    bottle = NewObject("Obj_P003_MakeupRemover", {0, 0, 0}, world->transform(),
                       {{"_variety", "MakeupRemover"}, {"_path", "Contents/P003BedRoom/Obj_P003_MakeupRemover.prefab"}});
    SandboxSlot* main = NewSlot(bottle, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    GameObject* area = GameObject::Create("EffectArea", bottle->transform());
    drop = GameObject::Create("trop", area->transform())->transform();
    // The remover is added before the bottle is activated and stepped, and the drag trigger is
    // fetched only after that, when the start-up code has run.
    remover = main->gameObject()->AddComponent<MakeupRemover>();
    Activate(bottle);
    host.Step();
    trigger = main->GetComponent<Sandbox::SandboxDragTrigger>();
  }
  void Press() { remover->OnPointerDown(data); }
  void Release() { remover->OnPointerUp(data); }
  bool DropShown() const { return drop->gameObject()->ActiveSelf(); }

  SandboxObject* bottle = nullptr;
  engine::Transform* drop = nullptr;
  MakeupRemover* remover = nullptr;
  Sandbox::SandboxDragTrigger* trigger = nullptr;
  engine::PointerEventData data{nullptr};
};

TEST_F(RemoverTest, AShortTapShowsNoDropAndAHeldBottleDropsAgainAndAgainUntilRelease) {
  ASSERT_NE(trigger, nullptr) << "the bottle listens to its own pointer";
  EXPECT_FALSE(DropShown());
  Press();
  // A press of 0.15 s ends before the drop appears, and the 0.5 s wait after the release shows
  // that nothing was left pending.
  host.StepSeconds(0.15f);
  Release();
  host.StepSeconds(0.5f);
  EXPECT_FALSE(DropShown()) << "a tap";

  Press();
  // Written as a sum: 0.2 s of holding before the drop starts, then 0.08 s of growth, which must
  // leave the scale between 0.1 and 0.9.
  host.StepSeconds(0.2f + 0.08f);
  EXPECT_TRUE(DropShown());
  EXPECT_GT(drop->LocalScale().x, 0.1f);
  EXPECT_LT(drop->LocalScale().x, 0.9f) << "growing";
  float lowest = 1.0f;
  int falls = 0;
  float last = drop->LocalPosition().y;
  for (int i = 0; i < 80; ++i) {
    host.Step();
    const float y = drop->LocalPosition().y;
    lowest = std::min(lowest, y);
    // Falling only lowers y, so a rise of more than 0.5 within one step can only be the jump back
    // to the top. A step from -0.4 to 0.2 would count, a slow drift would not.
    falls += y > last + 0.5f;  // back at the top
    last = y;
  }
  EXPECT_LT(lowest, -0.3f) << "fallen";
  EXPECT_GE(falls, 2) << "again and again";
  Release();
  EXPECT_FALSE(DropShown());
  // The position is taken right after the release, so any movement in the next half second shows a
  // tween that survived it.
  const engine::Vector3 at = drop->LocalPosition();
  host.StepSeconds(0.5f);
  EXPECT_EQ(drop->LocalPosition(), at) << "stopped";
}

TEST_F(RemoverTest, ASecondPressRestartsTheDropAndTheReleaseStopsItForGood) {
  Press();
  // The second press comes at 0.1 s, before the first one has shown a drop and with no release
  // between them. Two runs would then be under way if the first were not ended.
  host.StepSeconds(0.1f);
  Press();
  host.StepSeconds(0.5f);
  Release();
  const engine::Vector3 at = drop->LocalPosition();
  // A whole second is longer than the holding time before a drop, so a run left over from the
  // first press would have moved or shown it by now.
  host.StepSeconds(1.0f);
  EXPECT_EQ(drop->LocalPosition(), at) << "no drop left running by the first press";
  EXPECT_FALSE(DropShown());
  EXPECT_FALSE(remover->coroutine.IsRunning());
  EXPECT_FALSE(remover->tween.IsActive());
}

}  // namespace
}  // namespace bedroom_test
