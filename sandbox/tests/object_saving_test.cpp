/*
 * Drives the object system through making, moving, saving, resetting and rebuilding objects on the
 * pages P102 and P103. State passes through several stages that the tests check separately: the
 * live object with its own record, the cached record, the dirty list and the page files. A typical
 * test enters a page, changes objects, leaves so that the files are written, and then looks at the
 * files or restores from them. Objects handed to Leave are the ones the test goes on using on the
 * next page.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "foundation/number_rules.h"
#include "sandbox/tests/saving_fixture.h"

namespace {

using saving_test::kBall;
using saving_test::kBasket;
using saving_test::SavingTest;
using Sandbox::CreatedType;
using Strings = std::vector<std::string>;

// The bytes of a file once read back: a read gives lists where a new record had none, so the
// first write after a read may differ in those alone.
std::string Canonical(const std::string& bytes) {
  Sandbox::RootDataPtr root = Sandbox::RootDataT::DeserializeFromBinary(bytes);
  return root ? *Sandbox::RootDataT::SerializeToBinary(*root) : std::string("<damaged>");
}

// Two pages: balls made on P102, one of them carried into a basket on P103, everything written,
// every cache dropped and both pages restored.
TEST_F(SavingTest, ObjectsMovedBetweenPagesComeBackWhereTheyWereLeft) {
  // An id joins the template path, the birth page and a number. The number counts per template, so
  // the first basket and the first ball on P102 both end in 0 and the second ball ends in 1. The
  // page in the id stays the birth page wherever the object goes later.
  const std::string shelfId = "Toys/Basket.prefab_P102_0", basketId = "Toys/Basket.prefab_P103_0";
  const std::string freeId = "Toys/Ball.prefab_P102_0", movedId = "Toys/Ball.prefab_P102_1";
  Enter(PageNumber::P102);
  SandboxObject* shelf = SceneObject(kBasket, 0);
  SandboxObject* ball0 = Make(kBall, {2.0f, 1.25f});
  SandboxObject* ball1 = Make(kBall, {0, 0});
  ASSERT_EQ(Id(shelf), shelfId);
  ASSERT_EQ(Id(ball0), freeId);
  ASSERT_EQ(Id(ball1), movedId);
  PutInto(ball1, shelf);
  EXPECT_EQ(Held(shelfId), Strings{movedId});
  EXPECT_EQ(*shelf->objectSerializeInfo().SlotObjects, Strings{movedId}) << "the live holder follows its record";
  // The ball is passed along because the same live object is used on P103 below. The returned list
  // names the scenes that were written.
  EXPECT_EQ(Leave({ball1}), Strings{"P102"});

  // The ball travels with the child to P103 and goes into the basket there.
  Enter(PageNumber::P103);
  SandboxObject* basket = SceneObject(kBasket, 0);
  PutInto(ball1, basket);
  // The shelf belongs to P102, which is no longer the current page, yet its cached record must
  // change as well. That is why leaving P103 writes two files.
  EXPECT_EQ(Held(shelfId), Strings{}) << "the old holder dropped it";
  EXPECT_EQ(Held(basketId), Strings{movedId});
  std::vector<std::string> written = Leave();
  EXPECT_EQ(written, (Strings{"P103", "P102"})) << "the page that gained a foreign id first";

  // What is on disk.
  Sandbox::RootDataPtr p102 = File("P102");
  Sandbox::RootDataPtr p103 = File("P103");
  ASSERT_TRUE(p102 && p103);
  EXPECT_EQ(*p103->ForeignObjectList, Strings{movedId});
  EXPECT_EQ(*p102->ForeignObjectList, Strings{});
  // A moved object is stored in two places: its full record in the birth file and only its id in
  // the foreign list of the page it lies on. Restoring P103 therefore needs data from both files.
  RecordPtr moved = InFile(p102, movedId);
  ASSERT_TRUE(moved) << "the record stays in its birth file";
  EXPECT_FALSE(InFile(p103, movedId));
  EXPECT_EQ(moved->CurrentPlace, "P103");
  EXPECT_EQ(moved->LastPlace, "P102");
  EXPECT_EQ(moved->BelongSlotInfo->ObjId, basketId);
  EXPECT_EQ(moved->BelongSlotInfo->SlotId, "Inside");
  EXPECT_EQ(moved->BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourPlace");
  EXPECT_EQ(*InFile(p102, shelfId)->SlotObjects, Strings{});
  EXPECT_EQ(*InFile(p103, basketId)->SlotObjects, Strings{movedId});
  RecordPtr free = InFile(p102, freeId);
  ASSERT_TRUE(free);
  EXPECT_EQ(free->CurrentPlace, "P102");
  EXPECT_EQ(free->LocalPosition, (Sandbox::Vec2T{2.0f, 1.25f}));
  EXPECT_EQ(free->CreatedType, CreatedType::New);
  // Taken before the relaunch as the baseline: restoring and saving again without changing
  // anything must lead back to these records.
  const std::string p102Bytes = *FileBytes("P102"), p103Bytes = *FileBytes("P103");

  Relaunch();
  Enter(PageNumber::P102);
  shelf = SceneObject(kBasket, 0);
  Restore();
  EXPECT_EQ(LiveIds(), (Strings{shelfId, freeId})) << "the carried ball is not on its birth page";
  engine::Ref<SandboxObject> again = System()->FindObject(freeId);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->localPosition(), Vector2(2.0f, 1.25f));
  // The order follows from the height: 1.25 times -1000 is -1250.
  EXPECT_EQ(again->order(), -1250) << "drawn where it was created";
  EXPECT_TRUE(shelf->FindSlot("Inside")->objects().empty());
  // Its components write the same entries again: the file holds the same records.
  System()->SerializeObjectAndBehaviour(*again, false, false, false);
  Leave();
  EXPECT_EQ(Canonical(*FileBytes("P102")), Canonical(p102Bytes));

  Enter(PageNumber::P103);
  basket = SceneObject(kBasket, 0);
  Restore();
  engine::Ref<SandboxObject> carried = System()->FindObject(movedId);
  ASSERT_TRUE(carried) << "rebuilt from its template on the page it was left on";
  EXPECT_EQ(carried->belongSlot(), basket->FindSlot("Inside"));
  ASSERT_TRUE(carried->currentBehaviour());
  EXPECT_EQ(carried->currentBehaviour()->type(), Sandbox::BehaviourType::Place);
  System()->SerializeObjectAndBehaviour(*carried, false, false, false);
  Leave();
  EXPECT_EQ(Canonical(*FileBytes("P103")), Canonical(p103Bytes));
  // Checked again because the save of the carried ball on P103 concerns a record that lives in the
  // P102 file.
  EXPECT_EQ(Canonical(*FileBytes("P102")), Canonical(p102Bytes));
}

// A foreign id must disappear by either way out: the object returns to its birth page, or it is
// destroyed while away. Both happen after the id has already been written once, so the files have
// to be corrected.
TEST_F(SavingTest, MovingBackAndUsingUpAwayFromHomeLeaveNoForeignId) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  SandboxObject* other = Make(kBall, {1, 0});
  const std::string ballId = Id(ball), otherId = Id(other);
  Leave({ball, other});

  Enter(PageNumber::P103);
  TakeOut(ball, {3, 0});
  TakeOut(other, {4, 0});
  Leave({ball, other});
  EXPECT_EQ(*File("P103")->ForeignObjectList, (Strings{ballId, otherId}));

  // One goes home, the other is used up on P103 before the next write.
  Enter(PageNumber::P102);
  // There is no Leave between this and the reset on P103, so one write has to carry both changes.
  TakeOut(ball, {0, 0});
  Enter(PageNumber::P103);
  // The first flag chooses between the designer state (true) and plain removal (false) for an
  // object made in play; the second applies the reset at once instead of queueing it.
  System()->ResetObjectData(*other, false, true);
  EXPECT_TRUE(other->isReset());
  Leave();
  EXPECT_EQ(*File("P103")->ForeignObjectList, Strings{});
  EXPECT_EQ(*File("P102")->ForeignObjectList, Strings{});
  EXPECT_FALSE(InFile(File("P102"), otherId)) << "the used-up record is gone from its file";
  EXPECT_TRUE(InFile(File("P102"), ballId));
}

// Unlike the test above, nothing reaches a file between making the ball and using it up, so the
// foreign id only ever existed in memory.
TEST_F(SavingTest, AnObjectUsedUpAwayFromHomeBeforeAnyWriteLeavesNoForeignId) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  const std::string id = Id(ball);
  Enter(PageNumber::P103);
  TakeOut(ball, {3, 0});
  // Queued rather than immediate, so the reset has to take effect by the time Leave has written
  // the files.
  System()->ResetObjectData(*ball, false, false);
  Leave();
  EXPECT_EQ(*File("P103")->ForeignObjectList, Strings{});
  EXPECT_EQ(*File("P102")->ForeignObjectList, Strings{});
  EXPECT_FALSE(InFile(File("P102"), id));
}

TEST_F(SavingTest, ObjectsMadeFromOneTemplateAreNumberedAndAFreedNumberIsReused) {
  Enter(PageNumber::P102);
  SandboxObject* first = Make(kBall, {0, 0});
  SandboxObject* second = Make(kBall, {1, 0});
  EXPECT_EQ(first->objectSerializeInfo().Number, 0);
  EXPECT_EQ(second->objectSerializeInfo().Number, 1);
  EXPECT_EQ(Make(kBasket, {0, 0})->objectSerializeInfo().Number, 0) << "numbers count per template";
  System()->ResetObjectData(*second, false, true);
  // Numbers 0 and 1 were taken and the reset freed 1, so the next ball gets 1 and not 2.
  EXPECT_EQ(Make(kBall, {2, 0})->objectSerializeInfo().Number, 1);

  engine::LogCapture log;
  // Make has already given the ball a type, so the first call is refused as a second marking. The
  // second call is refused because Scene cannot be assigned this way. The type stays New after
  // both.
  System()->MarkObjectCreatedType(*first, CreatedType::Preset);
  System()->MarkObjectCreatedType(*first, CreatedType::Scene);
  EXPECT_TRUE(log.Contains("物品已经被标记过"));
  EXPECT_TRUE(log.Contains("物品不能被标记为:Scene"));
  EXPECT_EQ(first->objectSerializeInfo().CreatedType, CreatedType::New);
}

// Making the ball already leaves it dirty, so the explicit save below must find that entry instead
// of adding a second one.
TEST_F(SavingTest, SavingTwiceKeepsOneDirtyEntryHoldingTheCachedRecord) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  ball->SetLocalPosition({5, 0});
  System()->SerializeObjectAndBehaviour(*ball, true, false, false);
  ASSERT_EQ(model->_dirtyObjectSerializeDatas.size(), 1u);
  // Compared by pointer: the list shares the cached record, so a later save that updates the cache
  // also updates what will be written.
  EXPECT_EQ(model->_dirtyObjectSerializeDatas[0], Cached(Id(ball)));
  EXPECT_NE(model->_dirtyObjectSerializeDatas[0], ball->objectSerializeInfoPtr()) << "a copy, not the own record";
  EXPECT_EQ(Cached(Id(ball))->LocalPosition, (Sandbox::Vec2T{5, 0}));
}

// A toy that saves what it carries every few frames: each save in the same holder writes what
// one save would, traces the same lines while the log is on, and the file is the same whether
// the log was on or off.
TEST_F(SavingTest, SavingAHeldObjectAgainAndAgainKeepsItsRecordsAsOneSaveWouldWhateverTheLog) {
  Enter(PageNumber::P102);
  SandboxObject* shelf = SceneObject(kBasket, 0);
  SandboxObject* ball = Make(kBall, {0, 0});
  PutInto(ball, shelf);
  const std::string ballId = Id(ball), shelfId = Id(shelf);
  {
    engine::LogCapture log;
    for (int i = 1; i <= 5; ++i) {
      // The last step gives 0.1f * 5, which rounds to exactly 0.5f, so the equality check on the
      // cached position below can be exact.
      ball->SetLocalPosition({0.1f * static_cast<float>(i), 0});
      System()->SerializeObjectAndBehaviour(*ball, true, false, false);
    }
    // Five saves with three lines each make 15; a save that took a shortcut after the first would
    // trace fewer.
    EXPECT_EQ(log.Count(engine::LogLevel::Message), 15) << "three trace lines a save";
    EXPECT_TRUE(log.Contains("BelongObjChanged:False"));
    EXPECT_TRUE(log.Contains("UpdateObjectBelongData CurrentPlace:P102"));
  }
  EXPECT_EQ(Held(shelfId), Strings{ballId}) << "listed once in its holder";
  RecordPtr cached = Cached(ballId);
  ASSERT_TRUE(cached && cached->BelongSlotInfo);
  EXPECT_EQ(cached->BelongSlotInfo->ObjId, shelfId);
  EXPECT_EQ(cached->BelongSlotInfo->SlotId, "Inside");
  EXPECT_EQ(cached->BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourPlace");
  EXPECT_EQ(cached->LocalPosition, (Sandbox::Vec2T{0.5f, 0}));
  ASSERT_EQ(cached->ExtraDatas->size(), 1u);
  const Sandbox::ExtraDataPtr flip = cached->ExtraDatas->at(0);
  Leave();
  const std::string logged = *FileBytes("P102");

  Relaunch();
  Enter(PageNumber::P102);
  shelf = SceneObject(kBasket, 0);
  Restore();
  engine::Ref<SandboxObject> again = System()->FindObject(ballId);
  ASSERT_TRUE(again);
  again->SetLocalPosition({0.5f, 0});  // the test's place behaviour puts it back at the slot
  // Three silent saves must give the same records as the five logged ones above, so neither the
  // log nor the number of saves may show in the file.
  engine::Log::SetEnabled(false);
  for (int i = 0; i < 3; ++i) System()->SerializeObjectAndBehaviour(*again, true, false, false);
  engine::Log::SetEnabled(true);
  EXPECT_EQ(Held(shelfId), Strings{ballId});
  Leave();
  EXPECT_EQ(Canonical(*FileBytes("P102")), Canonical(logged));
  EXPECT_EQ(flip->Key, "IsFlipMainSlot") << "the unchanged entry was kept, not rewritten";
}

// The doll was never given a created type, so it is not saved itself. Saving the ball inside it
// would leave a record that points to a holder no file knows.
TEST_F(SavingTest, WhatLiesInAnUnsavedHolderIsNotSaved) {
  Enter(PageNumber::P102);
  SandboxObject* doll = Toy("Doll", {0, 0, 0});
  NewSlot(doll, "Hand", {0, 0, 0}, {1, 1});
  SandboxObject* ball = Make(kBall, {0, 0});
  // Making the ball left a dirty entry; without this the check for an empty list would say nothing
  // about SetObjectDirty.
  model->_dirtyObjectSerializeDatas.clear();
  doll->FindSlot("Hand")->AddObject(ball, true);

  engine::LogCapture log;
  System()->SetObjectDirty(*ball);
  EXPECT_TRUE(model->_dirtyObjectSerializeDatas.empty());
  std::vector<engine::LogCapture::Entry> lines = log.Entries();
  // An assertion and not an expectation, because the lines are indexed right after it. The warning
  // comes first and the id of the refused object follows as its own line.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].line, "物品不能保存：所属物品CreatedType为None");
  EXPECT_EQ(lines[1].line, Id(ball));
  EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
}

// Resets: the designer state of scene objects, destroying what was made in play, held objects first.
TEST_F(SavingTest, ResetToTheDesignerStateBringsBackPlaceAndHolder) {
  RecordPtr shelf = Designer(kBasket, "P102", 0);
  // Number 5 matches the SceneObject call below: the same template, page and number give the same
  // id, which ties the scene object to this designer record.
  RecordPtr toy = Designer(kBall, "P102", 5);
  toy->BelongSlotInfo->ObjId = shelf->ObjectId;
  toy->BelongSlotInfo->SlotId = "Inside";
  toy->BelongSlotInfo->BehaviourType = "Sandbox.SandboxBehaviourPlace";
  toy->LocalPosition = Sandbox::Vec2T{0.5f, 0.5f};
  // The link is stored on both sides: the toy names its holder and slot, and the holder lists the
  // toy. Setting one side alone would describe an inconsistent state.
  shelf->SlotObjects->push_back(*toy->ObjectId);
  ShipDesigner("P102", {shelf, toy});

  Enter(PageNumber::P102);
  SandboxObject* shelfObj = SceneObject(kBasket, 0);
  SandboxObject* box = Make(kBasket, {3, 0});
  SandboxObject* ball = SceneObject(kBall, 5);
  PutInto(ball, box);
  ASSERT_EQ(Held(*shelf->ObjectId), Strings{});
  ASSERT_EQ(Held(Id(box)), Strings{*toy->ObjectId});

  // The designer state is asked for, but only queued. Until CheckResetObjectDatas runs, the cached
  // record still names the box.
  System()->ResetObjectData(*ball, true, false);
  EXPECT_EQ(Cached(*toy->ObjectId)->BelongSlotInfo->ObjId, Id(box)) << "queued, not yet applied";
  System()->CheckResetObjectDatas();
  RecordPtr reset = Cached(*toy->ObjectId);
  EXPECT_EQ(reset->BelongSlotInfo->ObjId, shelf->ObjectId);
  EXPECT_EQ(reset->LocalPosition, (Sandbox::Vec2T{0.5f, 0.5f}));
  EXPECT_FALSE(reset->IsDestroyed);
  // Returning the ball to the shelf has to repair both holders: the box loses the id and the shelf
  // gains it, in the cache and in the live shelf's own record.
  EXPECT_EQ(Held(Id(box)), Strings{});
  EXPECT_EQ(Held(*shelf->ObjectId), Strings{*toy->ObjectId});
  EXPECT_EQ(*shelfObj->objectSerializeInfo().SlotObjects, Held(*shelf->ObjectId));
}

// The ball lies in the middle basket and that one in the outer, and only the outer one is reset.
// The walk goes down through the held ids and deletes on the way back up, so no holder's record is
// deleted before the records it lists.
TEST_F(SavingTest, ResettingAHolderResetsWhatItHoldsFirstDeepestFirst) {
  Enter(PageNumber::P102);
  SandboxObject* outer = Make(kBasket, {0, 0});
  SandboxObject* middle = Make(kBasket, {0, 0});
  SandboxObject* inner = Make(kBall, {0, 0});
  PutInto(middle, outer);
  PutInto(inner, middle);

  engine::LogCapture log;
  System()->ResetObjectData(*outer, false, true);
  // The prefix is 26 characters long, so what remains of each matching line is the id alone, in
  // order of deletion.
  Strings deleted;
  for (const auto& e : log.Entries())
    if (e.line.starts_with("DeleteObjectSerializeData:")) deleted.push_back(e.line.substr(26));
  EXPECT_EQ(deleted, (Strings{Id(inner), Id(middle), Id(outer)}));
  for (SandboxObject* obj : {outer, middle, inner}) EXPECT_FALSE(Cached(Id(obj)));
}

TEST_F(SavingTest, DollAndPetRecordsKeepTheirStateButTheirHeldObjectsAreReset) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  auto doll = std::make_shared<Sandbox::SandboxObjectDataT>();
  doll->Path = "Dolls/Mia.prefab";
  doll->BirthPlace = "Human";
  doll->CurrentPlace = "P102";
  doll->CreatedType = CreatedType::Preset;
  doll->Serializable = true;
  doll->SlotObjects = Sandbox::MakeList<std::string>({Id(ball)});
  // The id is derived from fields set above, so this comes after them and before the ball's record
  // takes the id over.
  Sandbox::Extensions::UpdateObjectId(doll.get());
  ball->objectSerializeInfo().BelongSlotInfo->ObjId = doll->ObjectId;
  ball->objectSerializeInfo().BelongSlotInfo->SlotId = "Hand";
  // The link was written into the ball's own record only; this carries it over to the cached one,
  // which the reset works on.
  System()->SetObjectDirty(*ball);
  // Cleared so that the count below shows just what the reset marks: one entry for the ball and
  // none for the doll.
  model->_dirtyObjectSerializeDatas.clear();

  System()->ResetData(doll, true);
  EXPECT_FALSE(doll->IsDestroyed);
  EXPECT_EQ(*doll->SlotObjects, Strings{Id(ball)}) << "unchanged and unmarked";
  ASSERT_EQ(model->_dirtyObjectSerializeDatas.size(), 1u);
  EXPECT_EQ(model->_dirtyObjectSerializeDatas[0]->ObjectId, Id(ball)) << "the held ball was reset";
  // The record has left the cache but stays in the dirty list, since its removal still has to
  // reach the file.
  EXPECT_FALSE(Cached(Id(ball)));
}

// Two baskets that each claim to hold the other would keep a walk without a memory of visited ids
// going forever. The links are written straight into the cached records, on both sides of each
// pair.
TEST_F(SavingTest, AResetWalkEndsAtACycleOfHolders) {
  Enter(PageNumber::P102);
  SandboxObject* a = Make(kBasket, {0, 0});
  SandboxObject* b = Make(kBasket, {1, 0});
  RecordPtr ra = Cached(Id(a)), rb = Cached(Id(b));
  ra->SlotObjects->push_back(Id(b));
  rb->SlotObjects->push_back(Id(a));
  ra->BelongSlotInfo->ObjId = Id(b);
  ra->BelongSlotInfo->SlotId = "Inside";
  rb->BelongSlotInfo->ObjId = Id(a);
  rb->BelongSlotInfo->SlotId = "Inside";
  System()->ResetData(ra, false);
  EXPECT_FALSE(Cached(Id(a)));
  EXPECT_FALSE(Cached(Id(b)));
}

// Rebuilding.
TEST_F(SavingTest, ARebuiltObjectIsMadeFromItsTemplateAtItsSavedPlace) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {-1.0f, 0.502f}, CreatedType::Preset);
  std::string id = Id(ball);
  // Only the live object goes; its cached record stays and is what the rebuild reads.
  engine::Object::DestroyImmediate(ball->gameObject());

  engine::Ref<SandboxObject> made = System()->DeserializeObjectAndBehaviour(id, nullptr);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->localPosition(), Vector2(-1.0f, 0.502f));
  // The value is chosen with care: 0.502f is stored slightly below 0.502, so cutting off instead
  // of rounding would give -501.
  EXPECT_EQ(made->order(), -502) << "the local y rounded to 3 decimals, times -1000";
  EXPECT_EQ(made->objectSerializeInfo().CreatedType, CreatedType::Preset);
}

TEST_F(SavingTest, AScenePlacedRecordWithoutItsObjectRebuildsNothing) {
  Enter(PageNumber::P102);
  SandboxObject* shelf = SceneObject(kBasket, 0);
  std::string id = Id(shelf);
  engine::Object::DestroyImmediate(shelf->gameObject());
  // The count is taken after the shelf is destroyed, so an equal count later means that the failed
  // rebuild left no half-made object behind.
  size_t before = System()->objects().size();
  EXPECT_FALSE(System()->DeserializeObjectAndBehaviour(id, nullptr));
  EXPECT_EQ(System()->objects().size(), before);
  EXPECT_TRUE(Cached(id));
  EXPECT_TRUE(model->_dirtyObjectSerializeDatas.size() == 1u);
}

TEST_F(SavingTest, ATemplateThatCannotBeHadNowKeepsItsRecord) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  std::string id = Id(ball);
  Leave();
  // Set only now, because making the ball above needs its template.
  missingTemplates = true;
  engine::LogCapture log;
  RootDataModel::RestoredIds handled;
  System()->DeserializeObjectAndBehaviourFromChildToParent(id, handled);
  EXPECT_TRUE(log.Contains("反序列化物品失败：\n" + id));
  EXPECT_FALSE(System()->FindObject(id));
  EXPECT_TRUE(Cached(id)) << "kept for a later visit";
  // This write happens while the record has no live object; absence from the scene must not be
  // taken for deletion.
  Leave();
  EXPECT_TRUE(InFile(File("P102"), id)) << "and not lost with the next write";
}

TEST_F(SavingTest, AHeldObjectWhoseSlotIsGoneIsDestroyedAndNotLeftHidden) {
  Enter(PageNumber::P102);
  SandboxObject* box = Make(kBasket, {0, 0});
  SandboxObject* ball = Make(kBall, {0, 0});
  PutInto(ball, box);
  std::string boxId = Id(box), ballId = Id(ball);
  // The basket has no slot of this name. Unlike a template that cannot be loaded, this counts as
  // final: the ball's record is removed too, not kept for later.
  Cached(ballId)->BelongSlotInfo->SlotId = "Lid";
  Leave();

  engine::LogCapture log;
  Restore();
  EXPECT_TRUE(log.Contains("所属Slot为空：" + boxId));
  // One step lets a deferred destruction take effect before the live objects are listed.
  host.Step(1);
  EXPECT_EQ(LiveIds(), Strings{boxId}) << "the ball made for the rebuild is gone again";
  EXPECT_EQ(Held(boxId), Strings{});
  Leave();
  EXPECT_FALSE(InFile(File("P102"), ballId));
}

TEST_F(SavingTest, HoldersAreRebuiltFirstAndOnlyOnce) {
  Enter(PageNumber::P102);
  SandboxObject* box = Make(kBasket, {0, 0});
  SandboxObject* ball = Make(kBall, {0, 0});
  PutInto(ball, box);
  std::string boxId = Id(box), ballId = Id(ball);
  Leave();

  RootDataModel::RestoredIds handled;
  // The ball is asked for first, although it needs the box to lie in. The walk notes the ball,
  // goes up to its holder, rebuilds the box and then the ball.
  System()->DeserializeObjectAndBehaviourFromChildToParent(ballId, handled);
  System()->DeserializeObjectAndBehaviourFromChildToParent(boxId, handled);
  // The handled ids are in order of visit, child first, while the live ids are in order of
  // creation, holder first. The second call finds the box already handled and makes no second one.
  EXPECT_EQ(handled.ids(), (Strings{ballId, boxId}));
  EXPECT_EQ(LiveIds(), (Strings{boxId, ballId}));
  EXPECT_EQ(System()->FindObject(ballId)->belongSlot(), System()->FindObject(boxId)->FindSlot("Inside"));
}

TEST_F(SavingTest, AForeignIdWhoseRecordNamesAnotherPageIsNotRebuilt) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  std::string id = Id(ball);
  Leave();
  // A write that stopped after the receiving page's list but before the record's own file.
  Enter(PageNumber::P103);
  // The id now stands in the list of P103 while its record still says P102. The record decides, so
  // the ball appears on P102 alone and never on both pages.
  System()->GetForeignObjectList("P103")->push_back(id);
  Restore();
  EXPECT_FALSE(System()->FindObject(id));
  Enter(PageNumber::P102);
  Restore();
  EXPECT_TRUE(System()->FindObject(id));
}

TEST_F(SavingTest, AFailedSceneWriteStaysPendingAndTheOthersAreWritten) {
  Enter(PageNumber::P102);
  SandboxObject* ball = Make(kBall, {0, 0});
  const std::string id = Id(ball);
  Leave({ball});
  Enter(PageNumber::P103);
  EXPECT_EQ(Foreign("P103"), Strings{}) << "the page's file is read";
  // The P103 file cannot be replaced now: a folder stands where it goes.
  std::string p103 = model->GetSavePath(model->GetFileName(model->userDataPrefix, "P103"));
  std::filesystem::remove(p103);
  // The inner folder keeps the blocking folder from being empty, so a file cannot simply be moved
  // into its place.
  std::filesystem::create_directories(p103 + "/blocked");
  TakeOut(ball, {1, 0});
  Leave({ball});
  RecordPtr written = InFile(File("P102"), id);
  ASSERT_TRUE(written) << "the other scene was still written";
  EXPECT_EQ(written->CurrentPlace, "P103");
  // The pending mark matters because the P102 file already says the ball is on P103, while the
  // list of P103 does not name it yet. Without a retry neither page would bring it back.
  EXPECT_EQ(model->pendingScenes(), Strings{"P103"});

  std::filesystem::remove_all(p103);
  // The returned list covers new changes only, so it is empty even though this call also writes
  // the pending P103 file.
  EXPECT_EQ(System()->CheckDirtyObjectsAndWriteFile(false), Strings{}) << "nothing new changed";
  EXPECT_TRUE(model->pendingScenes().empty());
  Sandbox::RootDataPtr retried = File("P103");
  ASSERT_TRUE(retried) << "the pending scene was written with the next write";
  EXPECT_EQ(*retried->ForeignObjectList, Strings{id});
}

}  // namespace
