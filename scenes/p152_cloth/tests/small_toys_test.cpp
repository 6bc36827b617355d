// The workshop's small toys: the chalk box always offers a chalk, keeps the one taken out and
// swallows one put back into the full box with a jolt; only the tray's "Container003" rings; the
// tools show their working look while dragged; two quick taps pop a bubble once and let the doll
// chew again.

#include "engine/skeleton/skeleton_animation.h"
#include "pets/actions/custom_action_adult.h"
#include "scenes/p152_cloth/tests/cloth_fixture.h"
#include "scenes/p152_cloth/workshop_small_toys.h"
#include "engine/physics2d/polygon_collider2d.h"

namespace cloth_test {
namespace {

constexpr const char* kBox = "Contents/P152Cloth/Prefabs/Object/Obj_P152_ChalkBox.prefab";

// Each toy is put on an object built in code and its callbacks are called by hand, in the order a
// child's action would cause them. The chalk box has helpers of its own because taking out and
// putting back need several steps in a fixed order; the tray, the tool and the bubble are set up
// inside their tests.
class SmallToysTest : public ClothFixture {
 protected:
  SmallToysTest() { InstallToys(); }
  // Called again after RelaunchRun in the reload test. The container has room for three although
  // the box shows one chalk, so a returned chalk can enter beside it and the toy, not the slot's
  // limit, decides what becomes of it.
  void InstallToys() {
    templates[kBox] = engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P152_ChalkBox", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kBox + R"(", "_variety": "ChalkBox"}}],
      "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
                                                   {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
                   {"name": "Container", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.5, "y": 0.5}}},
                                                        {"type": "SandboxSlot", "fields": {"_maxObjectCount": 3}}]}]})");
    // The paths come from ChalkPath, the toy's own function, so the templates sit where the box
    // looks for them. All three chalks have the same colour, so the colour checks hold whichever
    // number the box picks.
    for (int n = 1; n <= 3; ++n) {
      const std::string path = CustomActionAfterPlaceChalkBox::ChalkPath(n);
      templates[path] = engine::ObjectTemplate::FromJsonText(R"({"name": "Chalk", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")" + path + R"(", "_variety": "Chalk"}}],
        "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.1, "y": 0.1}}},
                                                     {"type": "SandboxSlot", "fields": {"_isMain": true}}],
                      "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "fields": {"color": {"r": 0.2, "g": 0.6, "b": 0.9, "a": 1}}}]}]}]})");
    }
  }
  CustomActionAfterPlaceChalkBox* PlaceBox() {
    SandboxObject* obj = SceneObject(kBox, 1);
    // The container must be set before activation, since the box puts its first chalk there during
    // start-up; the step afterwards gives it a frame to do so.
    obj->gameObject()->SetActive(false);
    auto* box = obj->gameObject()->AddComponent<CustomActionAfterPlaceChalkBox>();
    box->container = obj->FindSlot("Container");
    obj->gameObject()->SetActive(true);
    host.Step();
    return box;
  }
  // A snapshot of raw pointers: it does not follow later changes, and a pointer in it is dead once
  // its chalk is destroyed. Ask again after each change.
  static std::vector<SandboxObject*> Held(CustomActionAfterPlaceChalkBox* box) {
    std::vector<SandboxObject*> out;
    for (const engine::Ref<SandboxObject>& obj : box->container->objects()) out.push_back(obj.Get());
    return out;
  }
  static engine::Color Colour(SandboxObject* chalk) {
    // Follows the child path of the chalk template without null checks, so the "Body/Picture"
    // nesting there must stay.
    return chalk->transform()->Find("Body/Picture")->gameObject()->GetComponent<engine::SpriteRenderer>()->color();
  }
  // The child takes the chalk out onto the floor.
  void TakeChalk(CustomActionAfterPlaceChalkBox* box, SandboxObject* chalk, Vector2 at) {
    // The chalk leaves the slot before the box is told, so the box finds its container empty and
    // refills it. Saving comes last, so that the record holds the new place on the floor, which
    // the reload test depends on.
    TakeOut(chalk, at);
    box->EndCustomActionAfterPlace(box->container.Get(), chalk, nullptr);
    System()->SerializeObjectAndBehaviour(*chalk, true, false, true);
  }
  void PutBack(CustomActionAfterPlaceChalkBox* box, SandboxObject* chalk) {
    // The chalk is already inside when the box is told, so the box has to count it together with
    // the one it held.
    PutInto(chalk, box->GetComponent<SandboxObject>(), "Container");
    box->StartCustomActionAfterPlace(box->container.Get(), chalk, nullptr);
  }
};

TEST_F(SmallToysTest, TakingTheChalkLeavesANewOneAndTheTakenChalkIsWhereItWasAfterAReload) {
  CustomActionAfterPlaceChalkBox* box = PlaceBox();
  ASSERT_EQ(Held(box).size(), 1u);
  SandboxObject* chalk = Held(box)[0];
  EXPECT_NE(chalk->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New) << "the box's own chalk is not saved";
  // The callback is called by hand here for the box's own chalk, and it turns the picture's alpha
  // to 0 while the other channels stay.
  box->StartCustomActionAfterPlace(box->container.Get(), chalk, nullptr);
  EXPECT_EQ(Colour(chalk).a, 0.0f) << "the chalk in the box shows through the box";
  TakeChalk(box, chalk, {2, 1});
  ASSERT_EQ(Held(box).size(), 1u) << "a new chalk is there at once";
  EXPECT_NE(Held(box)[0], chalk);
  EXPECT_EQ(chalk->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(Colour(chalk), engine::Color(0.2f, 0.6f, 0.9f, 1)) << "only its alpha changed";
  // The id is all that links the chalk to its restored copy; the pointers do not outlive the
  // relaunch.
  const std::string id = Id(chalk);

  RelaunchRun();
  InstallToys();
  CustomActionAfterPlaceChalkBox* again = PlaceBox();
  // The box has already made its own chalk when the saved objects come back, so one chalk in it
  // shows that the restore added no second.
  Restore();
  EXPECT_EQ(Held(again).size(), 1u) << "the box shows one chalk";
  SandboxObject* kept = nullptr;
  for (const engine::Ref<SandboxObject>& obj : System()->objects())
    if (obj && Id(obj.Get()) == id) kept = obj.Get();
  ASSERT_NE(kept, nullptr);
  // The 2 is the x given to TakeChalk before the relaunch.
  EXPECT_NEAR(kept->transform()->LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(SmallToysTest, AChalkBackIntoTheFullBoxIsSwallowedWithAJoltIntoAnEmptyBoxItStays) {
  CustomActionAfterPlaceChalkBox* box = PlaceBox();
  SandboxObject* first = Held(box)[0];
  TakeChalk(box, first, {2, 1});
  // The reference turns empty when the object is destroyed, which the raw pointer could not show.
  engine::Ref<SandboxObject> taken = first;
  PutBack(box, first);
  // The swallowed chalk is checked only after a frame, which gives the destruction time to take
  // effect.
  host.Step();
  EXPECT_FALSE(taken) << "the chalk is gone";
  EXPECT_EQ(Held(box).size(), 1u);
  SandboxSlot* main = box->GetComponent<SandboxObject>()->mainSlot();
  EXPECT_FALSE(main->eventCollider()->Enabled()) << "the box takes no taps while it jolts";
  host.StepSeconds(0.3f);
  EXPECT_TRUE(main->eventCollider()->Enabled());

  SandboxObject* own = Held(box)[0];
  TakeChalk(box, own, {1, 1});
  SandboxObject* fresh = Held(box)[0];
  // TakeOut alone, without the callback that TakeChalk sends, so the box does not refill and is
  // really empty for the next step.
  TakeOut(fresh, {3, 1});
  ASSERT_TRUE(Held(box).empty());
  PutBack(box, own);
  // The same call that swallowed a chalk above now keeps it, because the container held no other;
  // it turns transparent again like any chalk in the box.
  EXPECT_EQ(Held(box), std::vector<SandboxObject*>{own}) << "an empty box keeps it";
  EXPECT_EQ(Colour(own), engine::Color(0.2f, 0.6f, 0.9f, 0));
}

TEST_F(SmallToysTest, OnlyTheTraysContainer003Rings) {
  SandboxObject* tray = Make(kYarn, {0, 0});
  engine::GameObject::Create("Sounds", tray->transform());
  SandboxSlot* other = NewSlot(tray, "Container001", {0, 0, 0}, {0.3f, 0.3f});
  SandboxSlot* ringing = NewSlot(tray, "Container003", {0, 0, 0}, {0.3f, 0.3f});
  auto* toy = tray->gameObject()->AddComponent<CustomActionAfterPlaceTray>();
  toy->soundEventName = "P152Cloth_Tray";
  SandboxObject* ball = Make(kYarn, {0, 0});
  // Drops whatever the set-up played, so that only the sounds of the two calls below count.
  sounds.played.clear();
  // Both slots belong to the same tray and get the same ball; the slot's name is the only thing
  // that differs in meaning between the two calls.
  toy->StartCustomActionAfterPlace(other, ball, nullptr);
  EXPECT_TRUE(sounds.played.empty());
  toy->StartCustomActionAfterPlace(ringing, ball, nullptr);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P152Cloth_Tray"});
}

TEST_F(SmallToysTest, AToolShowsItsWorkingLookWhileDragged) {
  SandboxObject* scissors = Make(kYarn, {0, 0});
  // Inactive while the fields are set, because start-up is what hides par and ani, and it needs
  // them by then.
  scissors->gameObject()->SetActive(false);
  auto* tool = scissors->gameObject()->AddComponent<CustomActionAfterDrag152Tools>();
  tool->par = engine::GameObject::Create("Par", scissors->transform());
  tool->ani = engine::GameObject::Create("Ani", scissors->transform());
  tool->ani2 = engine::GameObject::Create("Rest", scissors->transform());
  tool->playSoundWhenEndDragging = true;
  tool->endDraggingSound = "P152Cloth_Snip";
  scissors->gameObject()->SetActive(true);
  host.Step();
  EXPECT_FALSE(tool->par->ActiveSelf());
  EXPECT_FALSE(tool->ani->ActiveSelf());
  tool->StartCustomActionDrag(nullptr, scissors, nullptr);
  EXPECT_TRUE(tool->par->ActiveSelf() && tool->ani->ActiveSelf());
  // ani and ani2 take turns: ani2 is hidden for the length of the drag and comes back when it
  // ends.
  EXPECT_FALSE(tool->ani2->ActiveSelf());
  // Cleared after the start, so the list shows only what the drag step and the end play.
  sounds.played.clear();
  tool->Drag(nullptr, scissors, nullptr);
  EXPECT_TRUE(sounds.played.empty()) << "no sound at each step unless asked";
  tool->EndCustomActionDrag(nullptr, scissors, nullptr);
  EXPECT_FALSE(tool->ani->ActiveSelf());
  EXPECT_TRUE(tool->ani2->ActiveSelf());
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P152Cloth_Snip"});
}

TEST_F(SmallToysTest, TwoQuickTapsPopTheBubbleOnceAndTheDollChewsAgain) {
  SandboxObject* doll = Make(saving_test::kBasket, {0, 0});
  auto* adult = doll->gameObject()->AddComponent<Sandbox::CustomActionAdult>();
  // The state of a doll whose bubble is out; the pop has to set it back to false or she could not
  // chew again.
  adult->isBubbleGumSuspended = true;
  // The pop depends on the slot's name and on its doll: the bubble must lie in a slot called
  // "Bubble" on an object with the adult action.
  SandboxSlot* mouth = NewSlot(doll, "Bubble", {0, 1, 0}, {0.3f, 0.3f});
  SandboxObject* bubble = Make(kYarn, {0, 1});
  mouth->AddObject(bubble, true);
  bubble->gameObject()->SetActive(false);
  engine::GameObject* bones = engine::GameObject::Create("Skeleton", bubble->transform());
  bones->AddComponent<engine::MeshFilter>();
  bones->AddComponent<engine::MeshRenderer>();
  auto* skeleton = bones->AddComponent<engine::SkeletonAnimation>();
  auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  // The bubble goes when this half second is over, hence the wait of 0.6 s further down.
  data->animations = {{"aniClick", 0.5f}};
  skeleton->skeletonDataAsset = data;
  skeleton->Initialize(false);
  auto* pop = bubble->gameObject()->AddComponent<CustomActionAfterClickBubble>();
  pop->sandboxObject = bubble;
  pop->mainSlot = bubble->mainSlot();
  pop->skeAni = skeleton;
  bubble->gameObject()->SetActive(true);
  host.Step();
  engine::Ref<SandboxObject> alive = bubble;
  sounds.played.clear();
  pop->mainSlot->onClick().Invoke();
  // No frame passes between the taps, so the second one arrives while the first pop is still
  // playing. Without the guard the sound would be listed twice.
  pop->mainSlot->onClick().Invoke();
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Common_BubbleGum_Blow"}) << "the second tap is ignored";
  // The doll stays suspended while the animation runs; the flag falls only at its end, together
  // with the bubble.
  EXPECT_TRUE(adult->isBubbleGumSuspended);
  host.StepSeconds(0.6f);
  EXPECT_FALSE(adult->isBubbleGumSuspended) << "she may chew again";
  EXPECT_FALSE(alive) << "the bubble is gone";
  EXPECT_TRUE(mouth->objects().empty());
}

TEST_F(SmallToysTest, ABubbleOutsideADollsBubbleSlotDoesNotPop) {
  SandboxObject* bubble = Make(kYarn, {0, 1});
  bubble->gameObject()->SetActive(false);
  auto* pop = bubble->gameObject()->AddComponent<CustomActionAfterClickBubble>();
  pop->sandboxObject = bubble;
  pop->mainSlot = bubble->mainSlot();
  bubble->gameObject()->SetActive(true);
  host.Step();
  sounds.played.clear();
  // The bubble lies in no doll's slot, so the tap must return before it plays a sound or sets
  // isPlayingAni.
  pop->OnTap();
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_FALSE(pop->isPlayingAni);
}

}  // namespace
}  // namespace cloth_test

namespace cloth_test {
namespace {

// Adds a Wear behaviour whose filter refuses every pair, so a suit in these tests is never taken
// as something to wear and only the hanger moves it.
class HangerTest : public SmallToysTest {
 protected:
  HangerTest() {
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<Sandbox::BehaviourType::Wear>>("SandboxBehaviourWear");
    sandbox_test::Scripts()[Sandbox::BehaviourType::Wear].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }
  // The registration went through static calls and not through the fixture, so it has to be undone
  // when the test ends.
  ~HangerTest() override { Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourWear"); }
};

TEST_F(HangerTest, ASecondSuitOnAFullHangerDropsTheFirstFolded1Point6Below) {
  SandboxObject* hanger = Make(saving_test::kBasket, {0, 2});
  // Two places, so the second suit is the one that fills the rail.
  SandboxSlot* rail = NewSlot(hanger, "ClothHanger1", {0, 0, 0}, {0.4f, 0.4f}, {{"_maxObjectCount", 2}});
  auto* toy = hanger->gameObject()->AddComponent<CustomActionAfterPlaceHanger>();
  SandboxSlot* other = NewSlot(hanger, "Shelf", {1, 0, 0}, {0.4f, 0.4f}, {{"_maxObjectCount", 1}});
  SandboxObject* floor = Make(saving_test::kBall, {0, 0.4f});
  // A box 0.4 high centred at 0.4 reaches up to 0.6, and the suit hangs at 2, so the point 1.6
  // below it is 0.4, inside this box.
  floor->mainSlot()->GetComponent<engine::BoxCollider2D>()->SetSize({3, 0.4f});
  // Each suit has the parts the hanger switches: the polygon collider and "drag" on while it
  // hangs, and "fold" off until it is dropped.
  auto suit = [&](float x) {
    SandboxObject* s = Make(saving_test::kBall, {x, 2});
    s->mainSlot()->gameObject()->AddComponent<engine::PolygonCollider2D>();
    engine::GameObject::Create("drag", s->mainSlot()->transform());
    engine::GameObject::Create("fold", s->mainSlot()->transform())->SetActive(false);
    return s;
  };
  SandboxObject* first = suit(0);
  SandboxObject* second = suit(0);
  rail->AddObject(first, true);
  toy->StartCustomActionAfterPlace(rail, first, nullptr);
  EXPECT_EQ(first->belongSlot(), rail) << "one suit does not fill the hanger";
  SandboxObject* third = suit(1);
  // Shelf is full with one suit, so this shows that being full is not enough and that the slot has
  // to be a hanger slot.
  other->AddObject(third, true);
  toy->StartCustomActionAfterPlace(other, third, nullptr);
  EXPECT_EQ(third->belongSlot(), other) << "only a hanger slot drops suits";

  // Taken before the second suit arrives, because the drop moves the first one.
  const float hungAt = first->transform()->Position().y;
  rail->AddObject(second, true);
  toy->StartCustomActionAfterPlace(rail, second, nullptr);
  EXPECT_EQ(second->belongSlot(), rail);
  EXPECT_EQ(first->belongSlot(), floor->mainSlot()) << "the first suit fell onto what lies 1.6 below";
  EXPECT_LT(hungAt - 1.6f, 0.6f);
  EXPECT_FALSE(first->mainSlot()->GetComponent<engine::PolygonCollider2D>()->Enabled());
  EXPECT_FALSE(first->mainSlot()->transform()->Find("drag")->gameObject()->ActiveSelf());
  EXPECT_TRUE(first->mainSlot()->transform()->Find("fold")->gameObject()->ActiveSelf()) << "it lies folded";
}

}  // namespace
}  // namespace cloth_test
