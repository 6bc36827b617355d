// The ski shop: the sticker shelf's stickers and their saved numbers, the regeneration after a
// put-back sticker is taken, the board rack that refuses loaded boards and the board for several
// riders.

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "scenes/p105_snowpark/ski_shop.h"
#include "scenes/p105_snowpark/tests/machines_fixture.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace ride_test {
namespace {

using Shelf = CustomActionAfterPlaceSkiingShelf;
using Numbers = std::array<int, Shelf::kPlaces>;

// Pins the saved format in both directions. The shelf's saved progress depends on it, so a change
// to the format has to keep texts already written readable.
TEST(StickerEntryTest, TheSavedTextHoldsSixNumbersAndBadPartsBecomeEmptyPlaces) {
  struct Case {
    const char* text;
    Numbers numbers;
    bool logged;
  };
  // Missing numbers are filled with 0 and surplus ones dropped, neither with an error. In the last
  // case x is not a number, 12 and -1 are out of range and the fifth part is empty, so those
  // places become 0, while the good 2 and 4 keep their positions.
  for (const Case& c : {Case{"3,0,11,5,1,7", {3, 0, 11, 5, 1, 7}, false}, Case{"3,4", {3, 4, 0, 0, 0, 0}, false},
                        Case{"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6}, false}, Case{"x,12,-1,2,,4", {0, 0, 0, 2, 0, 4}, true}}) {
    // Created anew for each case, so an error logged by one text can't count for the next.
    engine::LogCapture log;
    EXPECT_EQ(Shelf::ParseEntry(c.text), c.numbers) << c.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logged) << c.text;
  }
  EXPECT_EQ(Shelf::Entry({3, 0, 11, 5, 1, 7}), "3,0,11,5,1,7");
  // The round trip includes a 0 and a two-digit number, the values most easily lost or split in a
  // comma-separated text.
  EXPECT_EQ(Shelf::ParseEntry(Shelf::Entry({3, 0, 11, 5, 1, 7})), (Numbers{3, 0, 11, 5, 1, 7}));
}

class SkiShopTest : public MachinesFixture {
 protected:
  SkiShopTest() {
    // The loop starts at 0 and includes kStickers, so there is a template for every number the
    // shelf can ask for, 0 among them.
    for (int n = 0; n <= Shelf::kStickers; ++n) {
      GameObject* sticker = Template(Shelf::StickerPath(n), "SkiilingSticker");
      // Take fires this component's event, so every sticker the shelf lays needs one.
      sticker->AddComponent<Sandbox::CustomActionAfterDragItem>();
    }
  }

  Shelf* MakeShelf(const std::string& entry = "") {
    shelfObj = NewObject("StickerShelf", {0, 0, 0}, nullptr, {{"_path", "Objects/StickerShelf.prefab"}});
    NewSlot(shelfObj, "Body", {0, 0, 0}, {3, 2}, {{"_isMain", true}});
    GameObject* places = GameObject::Create("Places", shelfObj->transform());
    auto* shelf = shelfObj->gameObject()->AddComponent<Shelf>();
    shelf->Sandobj = shelfObj;
    for (int k = 0; k < Shelf::kPlaces; ++k) {
      SandboxSlot* place = NewSlot(shelfObj, "SkiilingStickerContainer" + std::to_string(k), {0.5f * k, 0.5f, 0}, {0.4f, 0.4f});
      // The world position is kept, so the places stay 0.5 apart although they now hang under
      // Places.
      place->transform()->SetParent(places->transform(), true);
      shelf->StickerContainers.emplace_back(place);
    }
    Activate(shelfObj);
    // The entry has to be written before Deserialize, which reads it. When no entry is given
    // nothing is written, and the shelf meets the case of a first visit.
    if (!entry.empty()) Sandbox::Extensions::UpdateExtraData(shelfObj->objectSerializeInfo(), SavedKey(), entry);
    shelf->Deserialize();
    return shelf;
  }
  // Worked out from the current shelfObj on each call, so after a shelf is rebuilt it refers to
  // the new one.
  std::string SavedKey() const { return ToyKit::MainSlotKey(shelfObj, Shelf::kTypeName); }
  std::string Saved() const {
    std::string text;
    Sandbox::Extensions::GetExtraData(shelfObj->objectSerializeInfo(), SavedKey(), text);
    return text;
  }
  // The child starts dragging the sticker on place n.
  SandboxObject* Take(Shelf* shelf, int n) {
    // Place n must hold a sticker, since the result is used unchecked. The event is fired directly
    // in place of a real drag, and the sticker is returned because the shelf no longer reports it
    // on that place afterwards.
    SandboxObject* sticker = shelf->StickerOn(n);
    sticker->GetComponent<Sandbox::CustomActionAfterDragItem>()->onFirstStartDrag.Invoke(sticker);
    return sticker;
  }
  SandboxSlot* Place(Shelf* shelf, int n) const { return shelf->StickerContainers[static_cast<size_t>(n)].Get(); }

  SandboxObject* shelfObj = nullptr;
};

TEST_F(SkiShopTest, WithoutASavedEntryEveryPlaceGetsARandomStickerAndTheNumbersAreSaved) {
  // A fixed seed makes the random stickers the same on every run. The checks still ask only for
  // the range 1 to kStickers, so they don't depend on the generator's sequence.
  engine::Random::InitState(7);
  Shelf* shelf = MakeShelf();
  for (int k = 0; k < Shelf::kPlaces; ++k) {
    const int n = shelf->stickerindex[static_cast<size_t>(k)];
    EXPECT_GE(n, 1);
    EXPECT_LE(n, Shelf::kStickers);
    ASSERT_NE(shelf->StickerOn(k), nullptr);
    EXPECT_EQ(shelf->StickerOn(k)->path(), Shelf::StickerPath(n));
    EXPECT_FALSE(Place(shelf, k)->gameObject()->ActiveSelf()) << "the laid sticker hides its place";
    EXPECT_EQ(shelf->StickerOn(k)->objectSerializeInfo().CreatedType, Sandbox::CreatedType::None) << "not an object of its own";
  }
  shelf->Serialize();
  // Comparing the parsed text with the live array shows that the random choice itself is saved, so
  // the next visit doesn't draw again.
  EXPECT_EQ(Shelf::ParseEntry(Saved()), shelf->stickerindex);
}

TEST_F(SkiShopTest, ATakenStickerBecomesTheChildsAndTheNextVisitLaysTheSameThere) {
  Shelf* shelf = MakeShelf("3,0,11,5,1,7");
  // The expected numbers are read from the shelf after laying and not from the text, so the test
  // makes no claim about what the saved 0 on place 1 turns into.
  const Numbers laid = shelf->stickerindex;
  EXPECT_EQ(laid[0], 3);
  EXPECT_EQ(laid[2], 11);
  SandboxObject* taken = Take(shelf, 2);
  EXPECT_EQ(taken->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_TRUE(Place(shelf, 2)->gameObject()->ActiveSelf());
  EXPECT_EQ(shelf->stickerindex, laid) << "the number stays";
  // This is longer than the 2 s regeneration time. Dragging a laid sticker away must not start
  // that timer; only the end of a placement does, as the next test shows.
  host.StepSeconds(3.0f);
  EXPECT_EQ(shelf->StickerOn(2), nullptr) << "nothing regenerates in this visit";
  shelf->Serialize();
  // Copied out before the shelf is destroyed, because the saved text lives in the shelf object's
  // own data.
  const std::string entry = Saved();

  engine::Object::DestroyImmediate(shelfObj->gameObject());
  Shelf* again = MakeShelf(entry);
  EXPECT_EQ(again->stickerindex, laid);
  // The number of a taken sticker stays in the array and is saved with it, so 11 is laid on place
  // 2 again although the child has already taken one.
  EXPECT_EQ(again->StickerOn(2)->path(), Shelf::StickerPath(11));
}

TEST_F(SkiShopTest, PuttingAStickerBackCancelsTheRegenerationAndStoresItsNumber) {
  Shelf* shelf = MakeShelf("3,4,5,6,7,8");
  SandboxSlot* place = Place(shelf, 1);
  SandboxObject* taken = Take(shelf, 1);
  // Taken from a put-back sticker's place: the place empties and regenerates after 2 s.
  shelf->EndCustomActionAfterPlace(place, taken, nullptr);
  EXPECT_EQ(shelf->stickerindex[1], 0);
  host.StepSeconds(1.0f);
  SandboxObject* back = NewObject("Obj_P105_Sticker_009", {0, 0, 0}, nullptr, {{"_path", Shelf::StickerPath(9)}});
  // The sticker comes back 1 s into the 2 s wait. Its name ends in 009, which is stored as 9.
  shelf->StartCustomActionAfterPlace(place, back, nullptr);
  EXPECT_EQ(shelf->stickerindex[1], 9);
  // Now 2.5 s have passed since the place was emptied, so a timer that was still running would
  // have laid a sticker by this point.
  host.StepSeconds(1.5f);
  EXPECT_EQ(shelf->StickerOn(1), nullptr) << "the regeneration was cancelled";
  EXPECT_EQ(shelf->stickerindex[1], 9);

  // Emptied again and left alone: a new sticker after 2 s.
  shelf->EndCustomActionAfterPlace(place, back, nullptr);
  // The wait starts afresh with the second emptying: nothing at 1.9 s, a new sticker at 2.1 s.
  host.StepSeconds(1.9f);
  EXPECT_EQ(shelf->StickerOn(1), nullptr);
  host.StepSeconds(0.2f);
  ASSERT_NE(shelf->StickerOn(1), nullptr);
  // The new sticker is random, so only the lower bound is checked here, and the saved number is
  // compared with the live one instead of a constant.
  EXPECT_GE(shelf->stickerindex[1], 1);
  shelf->Serialize();
  EXPECT_EQ(Shelf::ParseEntry(Saved())[1], shelf->stickerindex[1]);
}

TEST_F(SkiShopTest, AStickerWhoseNameHasNoNumberIsStoredAsEmptyAndLogged) {
  Shelf* shelf = MakeShelf("3,4,5,6,7,8");
  // Started after the shelf is built, so only messages from the placement below are captured.
  engine::LogCapture log;
  // The name does contain a digit, but the part after the last underscore is x9, which is no
  // number. The 3 stored before on this place is replaced by 0 and not kept.
  SandboxObject* odd = NewObject("Obj_P105_Sticker_x9", {0, 0, 0});
  shelf->StartCustomActionAfterPlace(Place(shelf, 0), odd, nullptr);
  EXPECT_EQ(shelf->stickerindex[0], 0);
  EXPECT_TRUE(log.Contains("has no sticker number"));
}

TEST_F(SkiShopTest, TheRackKeepsOnlyEmptySingleBoardsAndTheBigBoardChangesOnlyForAdults) {
  SandboxObject* stand = MakeObject("Stand", {4, -1}, {2, 1});
  SandboxObject* rack = NewObject("Rack", {4, 0, 0}, nullptr, {{"_path", "Objects/Rack.prefab"}});
  SandboxSlot* rackSlot = NewSlot(rack, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  auto* container = rack->gameObject()->AddComponent<CustomActionAfterPlaceSkiingContainer>();
  Activate(rack);
  // The rack stands on another object, so a refused board has somewhere else to go than the rack's
  // slot. The check on its parent further down expects the world.
  stand->mainSlot()->AddObject(rack, true);
  // Builds a single board whose second slot, Container, can carry a load. Whether that slot is
  // occupied is the only difference between the two boards the rack sees.
  auto board = [&](const char* name, bool loaded) {
    SandboxObject* b = NewObject(name, {0, 3, 0}, nullptr, {{"_path", "Objects/Board.prefab"}, {"_variety", "SkiingBoard_Single"}});
    NewSlot(b, "Body", {0, 0, 0}, {1, 0.2f}, {{"_isMain", true}});
    SandboxSlot* own = NewSlot(b, "Container", {0, 0.2f, 0}, {1, 0.2f});
    Activate(b);
    if (loaded) own->AddObject(MakeObject(std::string(name) + "Load", {0, 5}, {0.2f, 0.2f}), true);
    return b;
  };
  SandboxObject* empty = board("Empty", false);
  Sandbox::SandboxBehaviour* keep = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, rackSlot, empty);
  // The behaviour is started before the callback is made, so its status afterwards shows the
  // rack's decision: Started means the board was kept, Ended that it was refused.
  keep->Start();
  container->StartCustomActionAfterPlace(rackSlot, empty, keep);
  EXPECT_EQ(keep->status(), Sandbox::BehaviourStatus::Started);
  // The board's own slot is hidden while it stands in the rack, so nothing can be laid on it
  // there. Ending the placement brings it back.
  EXPECT_FALSE(empty->FindSlot("Container")->gameObject()->ActiveSelf());
  keep->End();
  container->EndCustomActionAfterPlace(rackSlot, empty, keep);
  EXPECT_TRUE(empty->FindSlot("Container")->gameObject()->ActiveSelf());

  SandboxObject* loaded = board("Loaded", true);
  Sandbox::SandboxBehaviour* push = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, rackSlot, loaded);
  push->Start();
  container->StartCustomActionAfterPlace(rackSlot, loaded, push);
  // The rack itself ends the placement from inside the callback. The test never calls End on this
  // behaviour.
  EXPECT_EQ(push->status(), Sandbox::BehaviourStatus::Ended);
  EXPECT_EQ(loaded->transform()->Parent(), world->transform());
  // A refused board must keep its slot visible, or its load would vanish along with it.
  EXPECT_TRUE(loaded->FindSlot("Container")->gameObject()->ActiveSelf());

  SandboxObject* big = NewObject("BigBoard", {8, 0, 0}, nullptr, {{"_variety", "SkiingBoard_Multiple"}});
  SandboxSlot* deck = NewSlot(big, "Deck", {0, 0, 0}, {2, 0.3f}, {{"_isMain", true}});
  auto* pictures = big->gameObject()->AddComponent<CustomActionAfterPlaceSkiingBoard>();
  pictures->UnPlace = GameObject::Create("UnPlace", big->transform());
  pictures->Placed = GameObject::Create("Placed", big->transform());
  pictures->Placed->SetActive(false);
  Activate(big);
  SandboxObject* pet = NewObject("Pet", {0, 0, 0}, nullptr, {{"_variety", "Animal"}});
  SandboxObject* adult = NewObject("Mum", {0, 0, 0}, nullptr, {{"_variety", "Adult"}});
  // The pet goes first, while the picture is still unplaced, so a switch that ignored the variety
  // would show up at once.
  pictures->StartCustomActionAfterPlace(deck, pet, nullptr);
  EXPECT_FALSE(pictures->Placed->ActiveSelf());
  pictures->StartCustomActionAfterPlace(deck, adult, nullptr);
  EXPECT_TRUE(pictures->Placed->ActiveSelf());
  EXPECT_FALSE(pictures->UnPlace->ActiveSelf());
  pictures->EndCustomActionAfterPlace(deck, adult, nullptr);
  EXPECT_FALSE(pictures->Placed->ActiveSelf());
  EXPECT_TRUE(pictures->UnPlace->ActiveSelf());
}

}  // namespace
}  // namespace ride_test
