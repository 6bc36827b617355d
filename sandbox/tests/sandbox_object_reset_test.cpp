/*
 * Checks what follows when a sandbox object is destroyed, deleted as a preset or changed by a
 * designer command. SandboxHooks callbacks are replaced with lambdas that record their arguments,
 * so the tests compare lists of calls instead of real loading or saving. The recovery tests
 * destroy a cup held by a table and watch for a new cup in the same holder, hidden at first and
 * shown after a randomised delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "state/sandbox_extensions.h"

namespace {

// A table live in page P102 holding a cup; the cup's record names the table as its holder, and
// the table's designer record places it in P102.
class RecoveryTest : public SandboxTest {
 public:
  void SetUp() override { Build(); }

  // Kept apart from SetUp so that one test can rebuild the same scene several times. It doesn't
  // clear calls, so a recorded call stays visible to later checks in that test.
  void Build() {
    System()->SetCurrentScene(PageNumber::P102);
    table = Toy("Table", {0, 0, 0}, {4, 1});
    table->objectSerializeInfo().ObjectId = kTableId;
    auto designer = std::make_shared<Sandbox::SandboxObjectDataT>();
    designer->ObjectId = kTableId;
    designer->CurrentPlace = "P102";
    System()->RootDataModel()->sandboxObjectDict_Designer[kTableId] = designer;
    holderRecord = designer;

    cup = Toy("Cup", {0, 1, 0});
    cup->objectSerializeInfo().ObjectId = kCupId;
    cup->objectSerializeInfo().BelongSlotInfo->ObjId = kTableId;
    // "Body" is the name of the main slot Toy makes. The slot id has to be filled in, because
    // recovery gives up on an empty one.
    cup->objectSerializeInfo().BelongSlotInfo->SlotId = "Body";
    table->mainSlot()->AddObject(cup, true);
    cup->SetIsReset(true);
    cup->SetRecoverOnReset(true);

    Sandbox::SandboxHooks::deserializeObjectAndBehaviour = [this](const std::string& id, SandboxObject* holder) {
      calls.push_back(id + " in " + holder->Name());
      SandboxObject* made = Toy("Cup", {0, 1, 0});
      // A scale other than 1 shows that the punch returns to the new object's own scale and not to
      // a fixed unit scale.
      made->transform()->SetLocalScale({2, 2, 1});
      holder->mainSlot()->AddObject(made, true);
      remade = made;
      return engine::Ref<SandboxObject>(made);
    };
  }

  static constexpr const char* kTableId = "Prefabs/Table.prefab_P102_1";
  static constexpr const char* kCupId = "Prefabs/Cup.prefab_P102_2";
  SandboxObject* table = nullptr;
  SandboxObject* cup = nullptr;
  SandboxObject* remade = nullptr;
  // Shared with the designer dictionary, so a test can edit the entry through this pointer after
  // Build.
  std::shared_ptr<Sandbox::SandboxObjectDataT> holderRecord;
  std::vector<std::string> calls;
};

TEST_F(RecoveryTest, AResetObjectComesBackInItsHolderAfterAPause) {
  constexpr uint32_t kSeed = 20240607;
  engine::Random::InitState(kSeed);
  float delay = 5.0f + engine::Random::Range(-0.5f, 0.5f);
  // Seeding again makes recovery draw the same number as the line above, so delay (4.5 to 5.5
  // seconds) is known here. An extra random draw before recovery's own would break the timing
  // below.
  engine::Random::InitState(kSeed);

  engine::Object::DestroyImmediate(cup->gameObject());
  ASSERT_EQ(calls, std::vector<std::string>{std::string(kCupId) + " in Table"});
  ASSERT_NE(remade, nullptr);
  EXPECT_FALSE(remade->gameObject()->ActiveSelf()) << "hidden at once";

  // The checks fall at delay - 0.05 (hidden), delay + 0.05 (shown), delay + 0.1 (punching) and
  // delay + 0.4 (settled).
  host.StepSeconds(delay - 0.05f);
  EXPECT_FALSE(remade->gameObject()->ActiveSelf());
  host.StepSeconds(0.1f);
  EXPECT_TRUE(remade->gameObject()->ActiveSelf());
  host.StepSeconds(0.05f);
  EXPECT_NE(remade->transform()->LocalScale(), Vector3(2, 2, 1)) << "the scale punches";
  host.StepSeconds(0.3f);
  EXPECT_NEAR(remade->transform()->LocalScale().x, 2.0f, 1e-4f) << "and settles where it was";
}

TEST_F(RecoveryTest, EveryMissingPieceGivesUpQuietly) {
  struct Case {
    const char* what;
    std::function<void(RecoveryTest&)> change;
  };
  const Case cases[] = {
      {"no recovery wanted", [](RecoveryTest& t) { t.cup->SetRecoverOnReset(false); }},
      {"not reset", [](RecoveryTest& t) { t.cup->SetIsReset(false); }},
      {"no holder slot", [](RecoveryTest& t) { t.cup->objectSerializeInfo().BelongSlotInfo->SlotId = ""; }},
      {"holder in another page", [](RecoveryTest& t) { t.holderRecord->CurrentPlace = "P101"; }},
      {"no designer record",
       [](RecoveryTest&) { System()->RootDataModel()->sandboxObjectDict_Designer.clear(); }},
      {"no live holder", [](RecoveryTest& t) { t.table->objectSerializeInfo().ObjectId = "Other_P102_9"; }},
  };
  // Clears away the scene SetUp built. Without the reset flag the cup's destruction records no
  // call, which would otherwise fail the first case.
  cup->SetIsReset(false);
  engine::Object::DestroyImmediate(cup->gameObject());
  engine::Object::DestroyImmediate(table->gameObject());
  for (const Case& c : cases) {
    Build();
    c.change(*this);
    engine::Object::DestroyImmediate(cup->gameObject());
    EXPECT_TRUE(calls.empty()) << c.what;
    // The table goes too, so the next Build doesn't leave two live holders with the same id.
    engine::Object::DestroyImmediate(table->gameObject());
  }
}

TEST_F(SandboxTest, DeletingAPresetRemovesWhatItHoldsFirst) {
  SandboxObject* table = Toy("Table", {0, 0, 0}, {4, 1});
  SandboxObject* tray = Toy("Tray", {0, 1, 0}, {2, 0.2f});
  SandboxObject* cup = Toy("Cup", {0, 2, 0});
  table->mainSlot()->AddObject(tray, true);
  tray->mainSlot()->AddObject(cup, true);
  std::vector<std::string> resets;
  Sandbox::SandboxHooks::resetObjectData = [&](SandboxObject& o, bool toProject, bool immediate) {
    EXPECT_FALSE(toProject);
    EXPECT_TRUE(immediate);
    resets.push_back(o.Name());
  };
  // Deletion works from the innermost object outwards: the cup in the tray, then the tray, then
  // the table.
  table->DeletePresetObject();
  EXPECT_EQ(resets, (std::vector<std::string>{"Cup", "Tray", "Table"}));
  host.Step();
  EXPECT_TRUE(System()->objects().empty());
}

TEST_F(SandboxTest, DesignerCommandsMarkAndClearTheRecord) {
  SandboxObject* cup = Toy("Cup", {0, 0, 0});
  std::vector<Sandbox::CreatedType> marks;
  // Holds addresses, so the comparison proves that the object's own record was marked dirty and
  // not a copy.
  std::vector<Sandbox::SandboxObjectDataT*> dirty;
  Sandbox::SandboxHooks::markObjectCreatedType = [&](SandboxObject&, Sandbox::CreatedType t) { marks.push_back(t); };
  Sandbox::SandboxHooks::setDirty = [&](Sandbox::SandboxObjectDataT& r) { dirty.push_back(&r); };
  cup->MarkAsPresetObject();
  EXPECT_EQ(marks, std::vector<Sandbox::CreatedType>{Sandbox::CreatedType::Preset});

  Sandbox::Extensions::UpdateExtraData(cup->objectSerializeInfo(), "Cup_Lid", true);
  cup->DeleteExtraDatas();
  EXPECT_TRUE(cup->objectSerializeInfo().ExtraDatas->empty());
  EXPECT_EQ(dirty, std::vector<Sandbox::SandboxObjectDataT*>{&cup->objectSerializeInfo()});

  engine::LogCapture capture;
  engine::Application::SetIsPlaying(false);
  cup->MarkAsPresetObject();
  cup->DeletePresetObject();
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(marks.size(), 1u);
  EXPECT_TRUE(cup->IsAlive());
  // The playing flag is static and would otherwise stay off after this test.
  engine::Application::SetIsPlaying(true);
}

}  // namespace
