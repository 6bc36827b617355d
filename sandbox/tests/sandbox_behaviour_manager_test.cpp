// The registry of behaviours: one per kind, slot and object, made only when the kind accepts the
// pair, reused across interactions and dropped with its objects.

#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace sandbox_test {
namespace {

// A shelf with one extra slot and a cup lying free beside it. The name filter lets a test provoke
// a refusal just by calling an object "Ball".
class BehaviourManagerTest : public BehaviourFixture {
 protected:
  BehaviourManagerTest() {
    shelf = MakeObject("Shelf", {0, 0}, {4, 1});
    board = MakeSlot(shelf, "Board", Tag::None, {0, 0.5f}, {4, 0.2f});
    cup = MakeObject("Cup", {5, 0});
    // Place accepts everything but objects named "Ball".
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject* g) { return g->Name() != "Ball"; };
  }
  SandboxObject* shelf;
  SandboxSlot* board;
  SandboxObject* cup;
};

TEST_F(BehaviourManagerTest, APairGetsOneInstanceThatServesEveryInteraction) {
  SandboxBehaviour* first = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, cup);
  ASSERT_NE(first, nullptr);
  // A complete interaction runs between the two lookups, so the same pointer afterwards shows that
  // ending does not discard the instance.
  first->Start();
  first->End();
  EXPECT_EQ(SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, cup), first);
  EXPECT_EQ(SandboxBehaviourManager::GetBehaviours(BehaviourType::Place).size(), 1u);
  SandboxBehaviour* other = SandboxBehaviourManager::GetBehaviour(BehaviourType::Ground, board, cup);
  EXPECT_NE(other, first) << "another kind, another instance";
}

TEST_F(BehaviourManagerTest, ARefusedPairIsNotStoredAndItsPrototypeKeepsThePair) {
  SandboxObject* ball = MakeObject("Ball", {7, 0});
  // Compared with the count afterwards, so the check does not depend on what is stored already.
  const size_t before = SandboxBehaviourManager::GetBehaviours(BehaviourType::Place).size();
  EXPECT_EQ(SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, ball), nullptr);
  EXPECT_EQ(SandboxBehaviourManager::GetBehaviours(BehaviourType::Place).size(), before);
  // The prototype is the instance that tests pairs for its kind. It still holds the pair it tested
  // last, and having never started, it reports Ended.
  SandboxBehaviour* filter = SandboxBehaviourManager::GetFilter(BehaviourType::Place);
  EXPECT_EQ(filter->receiver(), board);
  EXPECT_EQ(filter->giver(), ball);
  EXPECT_EQ(filter->status(), BehaviourStatus::Ended);
  EXPECT_EQ(SandboxBehaviourManager::GetFilter(BehaviourType::Place), filter) << "one prototype per kind";
  // Asked again, the pair is tested again.
  Scripts()[BehaviourType::Place].filter = nullptr;
  // With the filter empty the same ball is accepted, so the earlier refusal was not remembered.
  EXPECT_NE(SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, ball), nullptr);
}

TEST_F(BehaviourManagerTest, DestroyingTheGiverOrTheReceiversObjectDropsItsBehaviours) {
  SandboxObject* plate = MakeObject("Plate", {8, 0});
  // Three pairs cover the cases: the cup as giver, the cup's own slot as receiver, and a pair
  // without the cup. Only the last may survive.
  SandboxBehaviour* cupOnBoard = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, cup);
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, cup->mainSlot(), plate);
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, plate);
  cupOnBoard->Start();
  // Immediate destruction lets the lists be read on the next lines without stepping the host. The
  // pointer cupOnBoard must not be used from here on, as its behaviour is dropped.
  engine::Object::DestroyImmediate(cup->gameObject());
  Lines left;
  for (const auto& b : SandboxBehaviourManager::GetBehaviours(BehaviourType::Place))
    left.push_back(b->receiver()->sandboxObject()->Name() + "<" + b->giver()->Name());
  EXPECT_EQ(left, Lines{"Shelf<Plate"});
  EXPECT_EQ(Take(), Lines{"Place.start"}) << "dropped, not ended";

  // The new cup has the old one's name and place, yet gets a behaviour of its own: pairs go by the
  // object, not by its name. It begins as Ended although the old one was still started.
  SandboxObject* newCup = MakeObject("Cup", {5, 0});
  SandboxBehaviour* fresh = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, newCup);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->giver(), newCup);
  EXPECT_EQ(fresh->status(), BehaviourStatus::Ended);
}

TEST_F(BehaviourManagerTest, ReceiverAndGiverListsHoldOnlyTheMatchesOfTheKind) {
  SandboxObject* plate = MakeObject("Plate", {8, 0});
  // The plate is giver in two pairs and the board is receiver in two, so the two lists overlap
  // only in b. The Ground pair has the same board and cup as the first and must not turn up among
  // the Place results.
  SandboxBehaviour* a = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, cup);
  SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, plate);
  SandboxBehaviour* c = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, cup->mainSlot(), plate);
  SandboxBehaviourManager::GetBehaviour(BehaviourType::Ground, board, cup);
  // Filled with three wrong entries beforehand, to show that the call empties the list rather than
  // adding to it. The return value is the number of matches.
  std::vector<SandboxBehaviour*> found{c, c, c};
  EXPECT_EQ(SandboxBehaviourManager::GetReceiverBehaviours(BehaviourType::Place, board, found), 2);
  EXPECT_EQ(found, (std::vector<SandboxBehaviour*>{a, b}));
  // The same list is used again and still holds a and b; the result is b and c, in the order they
  // were created.
  EXPECT_EQ(SandboxBehaviourManager::GetGiverBehaviours(BehaviourType::Place, plate, found), 2);
  EXPECT_EQ(found, (std::vector<SandboxBehaviour*>{b, c}));
}

// A kind whose class forgets to name its type.
class NamelessKind : public SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;
  // Refuses each pair, so nothing of this kind is ever stored and only its prototype is made.
  bool Filter() override { return false; }
};

TEST_F(BehaviourManagerTest, AKindThatDoesNotNameItsTypeIsReportedOnEveryPrototypeRequest) {
  Sandbox::SandboxBehaviourTypes::RegisterClass<NamelessKind>("SandboxBehaviourHang");
  EXPECT_EQ(SandboxBehaviourManager::GetBehaviour(BehaviourType::Hang, board, cup), nullptr);
  SandboxBehaviourManager::GetFilter(BehaviourType::Hang);
  // One error comes from GetBehaviour, which needs the prototype to test the pair, and one from
  // asking for the prototype directly.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("SandboxBehaviourHang is not override type"));
  // The fixture's destructor removes only the kinds it registered itself, so this one has to go
  // here.
  Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourHang");
  // A kind with no class registered throws, whereas a refused pair merely returns null.
  EXPECT_THROW(SandboxBehaviourManager::GetBehaviour(BehaviourType::Sit, board, cup), std::runtime_error);
}

}  // namespace
}  // namespace sandbox_test
