// The catmint box and the catmint basin: the box fills itself at scene start and drops a random
// piece per tap, its pieces switch look between box and loose; the basins make up to ten pieces
// between them and take catmint back.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_place.h"
#include "scenes/p006_pet_room/custom_action_after_drag_catmint.h"
#include "scenes/p006_pet_room/custom_action_after_place_catmint.h"
#include "scenes/p006_pet_room/pet_catmint_basin.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

using Look = CustomActionAfterDragCatmint::CatmintType;

class Catmint : public PetRoomFixture {
 protected:
  // The piece is registered under its path before a test builds a box or a basin, since both make
  // their pieces from that path.
  Catmint() { assets[CustomActionAfterPlaceCatmint::kPiecePath] = PieceTemplate(); }

  // A catmint piece: its main slot's shape in the box is 0.2 wide, loose 0.6; its loose picture.
  GameObject* PieceTemplate() {
    // The templates hang under one inactive root, made once, so the pieces kept there stay hidden
    // and only their copies take part in a scene.
    if (templates == nullptr) {
      templates = GameObject::Create("Templates");
      templates->SetActive(false);
    }
    GameObject* go = GameObject::Create("Obj_P006_Catmint", templates->transform());
    Configure(go->AddComponent<SandboxObject>(), go,
              {{"_variety", "Catmint"}, {"_path", CustomActionAfterPlaceCatmint::kPiecePath}});
    GameObject* main = GameObject::Create("Main", go->transform());
    // The 1 by 1 start size matches neither look, so a size of 0.2 or 0.6 by 0.4 found later
    // proves that the piece has switched its shape.
    main->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    Configure(main->AddComponent<SandboxSlot>(), go, {{"_isMain", true}});
    auto shape = [&](const char* name, Vector2 size, Vector2 offset) {
      auto* box = GameObject::Create(name, go->transform())->AddComponent<engine::BoxCollider2D>();
      box->SetSize(size);
      box->SetOffset(offset);
    };
    // These two children only hold shapes. The piece takes over the size and offset of one of them
    // for its main slot, depending on whether it lies in the box or loose.
    shape(CustomActionAfterDragCatmint::kBoxCollider, {0.2f, 0.2f}, {0, 0.1f});
    shape(CustomActionAfterDragCatmint::kDragCollider, {0.6f, 0.4f}, {0, 0.2f});
    auto* picture = GameObject::Create("Loose", go->transform())->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<CustomActionAfterDragCatmint>()->sprite = picture;
    return go;
  }
  // A box with its heap picture and its container; filled once the routine has run.
  CustomActionAfterPlaceCatmint* Box(int count) {
    SandboxObject* obj = NewObject("Obj_P006_CatmintBox", {2, 1, 0}, world->transform(),
                                   {{"_variety", "CatmintBox"}, {"_path", "Objects/Obj_P006_CatmintBox.prefab"}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    GameObject::Create(CustomActionAfterPlaceCatmint::kHeap, main->transform());
    NewSlot(obj, CustomActionAfterPlaceCatmint::kContainer, {0, 0.3f, 0}, {1.5f, 1},
            {{"_slotTag", static_cast<int>(Tag::Platform)}});
    auto* box = obj->gameObject()->AddComponent<CustomActionAfterPlaceCatmint>();
    // The count must be set before the object is activated, because the box fills itself from it
    // at its start.
    box->catminCount = count;
    // The box puts its pieces in through the place behaviour in restore mode.
    Sandbox::SandboxBehaviourTypes::RegisterClass<Sandbox::SandboxBehaviourPlace>("SandboxBehaviourPlace");
    Activate(obj);
    // Gives the filling routine a frame per piece and three to spare: a box of 4 gets 7 frames.
    host.Step(count + 3);
    // Once the box is full the probe takes the place behaviour's name again and refuses
    // everything, so pieces dropped by a tap cannot be placed back into a slot and upset the
    // counts.
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::Place>>("SandboxBehaviourPlace");
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    return box;
  }
  static bool HeapShown(CustomActionAfterPlaceCatmint* box) {
    return box->GetComponent<SandboxObject>()->mainSlot()->transform()->Find(CustomActionAfterPlaceCatmint::kHeap)->gameObject()->ActiveSelf();
  }
  // The box is tapped on its container slot, unlike the basin, which is tapped on its main slot.
  // The event data is null, so the handler may not read it.
  static void TapBox(CustomActionAfterPlaceCatmint* box) { box->containerSlot()->onClick().InvokeWithEventData(nullptr); }
  // Gives null when the main slot's collider is not a box; the callers dereference the result
  // unchecked.
  static engine::BoxCollider2D* ShapeOf(SandboxObject* piece) {
    return dynamic_cast<engine::BoxCollider2D*>(piece->mainSlot()->eventCollider());
  }
  static bool LooseShown(SandboxObject* piece) {
    return piece->GetComponent<CustomActionAfterDragCatmint>()->sprite->gameObject()->ActiveSelf();
  }
  PetCatmintBasin* Basin(const std::string& name, Vector2 at) {
    auto* basin = MakeToy<PetCatmintBasin>(name, at);
    basin->foodPrefab = CustomActionAfterPlaceCatmint::kPiecePath;
    host.Step();
    return basin;
  }
  static void TapBasin(PetCatmintBasin* basin) {
    basin->GetComponent<SandboxObject>()->mainSlot()->onClick().InvokeWithEventData(nullptr);
  }
};

TEST_F(Catmint, TheBoxFillsItselfAtStartInTheBoxLookWithoutMarkingItsPiecesNew) {
  CustomActionAfterPlaceCatmint* box = Box(4);
  ASSERT_EQ(box->CatmintCount(), 4);
  EXPECT_TRUE(HeapShown(box));
  // Each piece is checked for the slot it belongs to, its look, its shape and its link to the box,
  // as the later tests depend on all four.
  for (const auto& piece : box->containerSlot()->objects()) {
    EXPECT_EQ(piece->belongSlot(), box->containerSlot());
    EXPECT_FALSE(LooseShown(piece.Get()));
    EXPECT_EQ(ShapeOf(piece.Get())->size(), Vector2(0.2f, 0.2f));
    EXPECT_EQ(piece->GetComponent<CustomActionAfterDragCatmint>()->box(), box->transform());
  }
}

TEST_F(Catmint, EachTapDropsOneRandomPieceAndTheHeapHidesExactlyWhenTheBoxIsEmpty) {
  CustomActionAfterPlaceCatmint* box = Box(3);
  // A copy of the list, taken before the tap, because the tap removes the piece from the
  // container's own list and shifts the indices.
  std::vector<engine::Ref<SandboxObject>> inBox = box->containerSlot()->objects();
  // The seed is set, the expected index is drawn from 0 to 2, and the seed is set again so that
  // the box draws the same number. This holds only while the box draws once, over the same range,
  // before it picks; another draw ahead of it would break the test.
  engine::Random::InitState(5);
  const int expected = engine::Random::Range(0, 3);
  engine::Random::InitState(5);
  TapBox(box);
  SandboxObject* dropped = inBox[static_cast<size_t>(expected)].Get();
  EXPECT_NE(dropped->belongSlot(), box->containerSlot()) << "the seeded pick";
  EXPECT_EQ(dropped->transform()->Parent(), world->transform());
  EXPECT_TRUE(LooseShown(dropped));
  EXPECT_EQ(ShapeOf(dropped)->size(), Vector2(0.6f, 0.4f));
  EXPECT_EQ(box->CatmintCount(), 2);
  EXPECT_TRUE(HeapShown(box));
  // Two pieces were left before this tap and one after it, so the heap still shows; only the next
  // tap, which takes the last piece, hides it.
  TapBox(box);
  EXPECT_TRUE(HeapShown(box));
  TapBox(box);
  EXPECT_EQ(box->CatmintCount(), 0);
  EXPECT_FALSE(HeapShown(box));
  TapBox(box);  // an empty box ignores taps
  EXPECT_EQ(box->CatmintCount(), 0);
}

TEST_F(Catmint, APieceDraggedOutLooksLooseFromTheFirstDragFrameAndPutBackLiesInTheBoxAgain) {
  CustomActionAfterPlaceCatmint* box = Box(1);
  SandboxObject* piece = box->containerSlot()->objects()[0].Get();
  auto* catmint = piece->GetComponent<CustomActionAfterDragCatmint>();
  box->containerSlot()->objects().clear();  // the drag takes it out of the container
  // Neither a receiver nor a behaviour is passed, so the piece must find its box through the link
  // it keeps. That link is also how the box learns that it should check its heap.
  catmint->StartCustomActionDrag(nullptr, piece, nullptr);
  EXPECT_TRUE(LooseShown(piece));
  EXPECT_EQ(ShapeOf(piece)->size(), Vector2(0.6f, 0.4f));
  EXPECT_EQ(ShapeOf(piece)->offset(), Vector2(0.0f, 0.2f));
  EXPECT_FALSE(HeapShown(box)) << "the box checks its heap as the piece leaves";
  // The piece goes into the container before the hook runs, since the heap is shown according to
  // what the container holds.
  box->containerSlot()->AddObject(piece, true);
  box->StartCustomActionAfterPlace(box->containerSlot(), piece, nullptr);
  EXPECT_FALSE(LooseShown(piece));
  EXPECT_EQ(ShapeOf(piece)->size(), Vector2(0.2f, 0.2f));
  EXPECT_TRUE(HeapShown(box));
  box->StartCustomActionAfterPlace(box->containerSlot(), Floater("Ball", "Toy", {0, 0}), nullptr);  // left alone
}

TEST_F(Catmint, TheBoxAnswersItsTemplateMessages) {
  CustomActionAfterPlaceCatmint* box = Box(1);
  // These handlers are found by their names as strings, so renaming one would still compile; the
  // returned true is what proves that the message was answered.
  EXPECT_TRUE(engine::SendMessage(box->gameObject(), "OnDestroyCatmint"));
  // Building the box left the probe registered. The real place behaviour has to be back before the
  // next frames run, or the new piece would not get into the container.
  Sandbox::SandboxBehaviourTypes::RegisterClass<Sandbox::SandboxBehaviourPlace>("SandboxBehaviourPlace");
  host.Step(2);
  EXPECT_EQ(box->CatmintCount(), 2) << "one more piece";
  SandboxObject* piece = box->containerSlot()->objects()[0].Get();
  box->containerSlot()->RemoveObject(piece, world->transform());
  // The piece is out of its slot and looks loose, so Reset has both the place and the look to
  // restore.
  piece->GetComponent<CustomActionAfterDragCatmint>()->UpdateStatus(Look::World);
  EXPECT_TRUE(engine::SendMessage(piece->gameObject(), "Reset"));
  EXPECT_EQ(piece->belongSlot(), box->containerSlot()) << "back in its box";
  EXPECT_FALSE(LooseShown(piece));
}

TEST_F(Catmint, BasinsShareALimitOfTenPiecesOutAndTakeCatmintBack) {
  PetCatmintBasin* left = Basin("BasinA", {-3, 0});
  PetCatmintBasin* right = Basin("BasinB", {3, 0});
  auto countPieces = [&] {
    int n = 0;
    // The comparison counts as 0 or 1, so this adds up the catmint pieces in the world, whichever
    // basin made them.
    for (SandboxObject* obj : world->GetComponentsInChildren<SandboxObject>(false)) n += obj->variety() == "Catmint";
    return n;
  };
  // Six from one basin and four from the other make ten. Neither reaches ten alone, so the refusal
  // that follows shows that the limit is shared.
  for (int i = 0; i < 6; ++i) TapBasin(left);
  for (int i = 0; i < 4; ++i) TapBasin(right);
  EXPECT_EQ(countPieces(), 10);
  EXPECT_EQ(PetCatmintBasin::CatmintBasinCount, 10);
  TapBasin(left);
  TapBasin(right);
  EXPECT_EQ(countPieces(), 10) << "the eleventh tap gives nothing";
  // Keeps the last piece found, which should be one from the right basin, at x 3.
  SandboxObject* piece = nullptr;
  for (SandboxObject* obj : world->GetComponentsInChildren<SandboxObject>(false))
    if (obj->variety() == "Catmint") piece = obj;
  EXPECT_EQ(piece->transform()->Position().x, 3.0f) << "made at its basin";
  right->StartCustomActionAfterPlace(right->GetComponent<SandboxObject>()->mainSlot(), piece, nullptr);
  // The piece is destroyed with the frame, so the count is taken only after a step.
  host.Step();
  EXPECT_EQ(countPieces(), 9) << "taken back";
  SandboxObject* ball = Floater("Ball", "Toy", {0, 0});
  left->StartCustomActionAfterPlace(left->GetComponent<SandboxObject>()->mainSlot(), ball, nullptr);
  host.Step();
  EXPECT_TRUE(engine::Ref<SandboxObject>(ball)) << "only catmint is taken";
  // The piece went back at the right basin, yet the left one may now give one: 9 becomes 10, and
  // the tap after that is refused again.
  TapBasin(left);
  EXPECT_EQ(countPieces(), 10) << "one put back allows one more, at any basin";
  TapBasin(left);
  EXPECT_EQ(countPieces(), 10);
}

}  // namespace
}  // namespace pet_room_test
