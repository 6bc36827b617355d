// The snow village's folded suit with the real drag and place behaviours: lifted, it unfolds in
// the hand; landing in a shelf's slot, it folds itself back up; one lying folded stays folded.

#include <gtest/gtest.h>

#include "effects/foldcloth/fold_cloth_toy.h"
#include "effects/foldcloth/tests/fold_assets.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"

namespace {

using namespace objects_test;
using OSTREL::PointCache::AnimatedMeshAnimator;
using OSTREL::PointCache::FoldClothToy;
using Status = AnimatedMeshAnimator::EStatus;

class FoldClothToyTest : public ObjectBehaviourTest, public foldcloth_test::FoldAssets {
 protected:
  FoldClothToyTest() {
    world->transform()->SetPosition({0, -10, 0});
    shelf = MakeObject("Shelf", {0, 0}, {1, 1});
    shelf->gameObject()->AddComponent<FoldClothToy>();
    board = MakeSlot(shelf, "Board", Tag::Platform, {0, 0}, {6, 1});
    // The suit as its template has it: lying folded (the phase-3 mesh), its picture given.
    suit = Toy("Suit", {0, 3});
    suit->gameObject()->AddComponent<FoldClothToy>();
    player = MakePlayer(2, suit->transform());
    player->duration = 0.8f;
    player->GetComponent<engine::MeshFilter>()->SetSharedMesh(phases[2].Get());
    player->SetTexture(picture.Get());
    host.Step();
  }
  engine::Mesh* Shown() const { return player->GetComponent<engine::MeshFilter>()->SharedMesh(); }
  static SandboxBehaviourPlace* PlaceOf(SandboxSlot* slot, SandboxObject* obj) {
    return dynamic_cast<SandboxBehaviourPlace*>(SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, slot, obj));
  }

  SandboxObject* shelf = nullptr;
  SandboxSlot* board = nullptr;
  SandboxObject* suit = nullptr;
  AnimatedMeshAnimator* player = nullptr;
};

TEST_F(FoldClothToyTest, ADragUnfoldsTheSuitAndALandingOnTheShelfFoldsItBack) {
  ASSERT_EQ(Shown(), phases[2].Get());
  SandboxBehaviourDrag* drag = Lift(suit, {0, 3});
  host.Step();
  EXPECT_EQ(Shown(), phases[0].Get()) << "it hangs flat from the finger";
  for (float y : {2.0f, 1.0f, 0.0f}) MoveTo(drag, {0, y});
  EXPECT_EQ(Shown(), phases[0].Get()) << "flat all the way";
  drag->End();
  ASSERT_EQ(PlaceOf(board, suit)->status(), BehaviourStatus::Started) << "released over the shelf, it is placed";
  host.StepSeconds(0.5f);
  EXPECT_EQ(suit->belongSlot(), board);
  EXPECT_EQ(Shown(), player->AnimatedMesh()) << "in place, it folds";
  EXPECT_NE(player->Status(), Status::None);
  host.StepSeconds(1.0f);
  EXPECT_EQ(player->Status(), Status::None);
  EXPECT_EQ(ShownPhase(*player), 3) << "folded up again";

  // Lifted again, it unfolds again, and the shadow of the fold goes with it.
  Lift(suit, {0, 0});
  host.Step();
  EXPECT_EQ(Shown(), phases[0].Get());
  EXPECT_FLOAT_EQ(player->MaterialsCache()[0]->GetFloat("_ShadowTop"), 0.0f);
}

TEST_F(FoldClothToyTest, ASuitLyingFoldedStaysAsItIsWhenItLandsOnTheShelf) {
  SandboxBehaviourPlace* place = PlaceOf(board, suit);
  place->Enter(nullptr);
  place->Start(nullptr, nullptr);
  host.StepSeconds(1.0f);
  EXPECT_EQ(suit->belongSlot(), board);
  EXPECT_EQ(Shown(), phases[2].Get());
  EXPECT_EQ(player->Status(), Status::None);
}

}  // namespace
