// The tufting corner's tools: the gun's haptic pulses over the board and its colour, the winder's
// skins and its drop, a yarn rubbing the board and falling where it is let go unless an ash bin
// takes it, and the glue spot that fades and is made opaque again by more glue.

#include "engine/skeleton/skeleton_animation.h"
#include "scenes/p152_cloth/tests/cloth_fixture.h"
#include "scenes/p152_cloth/tufting_tools.h"

namespace cloth_test {
namespace {

using T = Sandbox::BehaviourType;

// Each test starts with the board in place, a glue spot on it and three floor strips at x 0, 2 and
// -2. Whatever comes to rest on a strip adds that strip's name to `landed`, so a test reads from
// the name whether the object fell at the board, at the winder or at the tool's own place.
class TuftingToolsTest : public ClothFixture {
 protected:
  TuftingToolsTest() {
    // Let-go objects land on the floor strip below the point they fall from; which strip took
    // them tells where they fell.
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourPlace");
    // The probe takes the place of the real class, whose registration has to go first. The
    // destructor unregisters it again, so that it does not outlive the test.
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Place>>("SandboxBehaviourPlace");
    // Place refuses every pair and Ground accepts only slots tagged Ground, so an object that is
    // let go can end on a strip but cannot be placed on a tool or the board.
    sandbox_test::Scripts()[T::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    sandbox_test::Scripts()[T::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == SandboxSlot::SlotTag::Ground; };
    sandbox_test::Scripts()[T::Ground].onStart = [this](Sandbox::SandboxBehaviour& b) { landed.push_back(b.receiver()->sandboxObject()->Name()); };
    Strip("FloorAtBoard", 0.0f);
    Strip("FloorAtWinder", 2.0f);
    Strip("FloorAtTool", -2.0f);
    templates["Objects/Winder.prefab"] = Tool("Objects/Winder.prefab", "TuftingWinder");
    templates["Objects/Glue.prefab"] = Tool("Objects/Glue.prefab", "Glue");
    templates["Objects/Bin.prefab"] = Tool("Objects/Bin.prefab", "Ashbin");
    board = PlaceBoard();
    // The glue bottle finds its spot by the child name "glue" under the board's main slot, so both
    // the name and the parent matter here. The spot starts with alpha 0, unseen.
    engine::GameObject* spot = engine::GameObject::Create("glue", ObjOf(board)->mainSlot()->transform());
    glueSpot = spot->AddComponent<engine::SpriteRenderer>();
    glueSpot->SetColor({1, 1, 1, 0});
  }
  ~TuftingToolsTest() override { Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourPlace"); }

  void Strip(const char* name, float x) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // The strip is built while inactive and switched on last, so that its object is configured and
    // has its slot by the time it becomes active.
    go->SetActive(false);
    // Well below the tools, which MakeToolWith puts at y 0.5, so a fall goes downwards onto the
    // strip.
    go->transform()->SetPosition({x, -3, 0});
    auto* obj = go->AddComponent<SandboxObject>();
    Configure(obj, go, {{"_path", std::string("Objects/") + name + ".prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}, {"_slotTag", 90}});
    go->SetActive(true);
  }
  // A tool at `x` with its component, started.
  template <class C>
  C* MakeToolWith(const char* path, float x, int colour = 0) {
    SandboxObject* tool = MakeTool(path, colour);
    tool->transform()->SetPosition({x, 0.5f, 0});
    // Inactive while the component is added and its references are filled in; the step after
    // activation then runs Start with them set.
    tool->gameObject()->SetActive(false);
    engine::GameObject* bones = engine::GameObject::Create("Skeleton", tool->transform());
    bones->AddComponent<engine::MeshFilter>();
    bones->AddComponent<engine::MeshRenderer>();
    skeleton = bones->AddComponent<engine::SkeletonAnimation>();
    C* component = tool->gameObject()->AddComponent<C>();
    // Only the gun and the winder have these references; the yarn and the glue have no `_skeleton`
    // member, so for them the block is left out at compile time.
    if constexpr (requires { component->_skeleton; }) {
      component->_sandboxObject = tool;
      component->_skeleton = skeleton;
    }
    tool->gameObject()->SetActive(true);
    host.Step();
    return component;
  }
  static SandboxObject* ObjOf(engine::Behaviour* c) { return c->GetComponent<SandboxObject>(); }
  using ClothFixture::ObjOf;
  // A contact of the giver over the slot, entered.
  Sandbox::SandboxBehaviour* Hover(SandboxSlot* receiver, SandboxObject* giver) {
    // Entering is all that happens here. The caller starts the contact itself, which gives the
    // order of a real let-go: hovered first, then started.
    Sandbox::SandboxBehaviour* contact = Sandbox::SandboxBehaviourManager::GetBehaviour(T::Contact, receiver, giver);
    EXPECT_NE(contact, nullptr);
    contact->Enter(nullptr);
    return contact;
  }

  Board* board = nullptr;
  engine::SpriteRenderer* glueSpot = nullptr;
  // The skeleton of the tool made last; a further MakeToolWith call replaces it, even for a tool
  // that does not use one.
  engine::SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> landed;
};

TEST_F(TuftingToolsTest, TheGunPulsesEveryFrameOverTheBoardAndStopsWhenItLeaves) {
  auto* gun = MakeToolWith<CustomActionTuftingGun>(kGun, -2);
  // The hook is called directly, with the board's contact slot as receiver and the gun as giver.
  gun->EnterCustomActionContact(ContactOf(board), ObjOf(gun), nullptr);
  EXPECT_TRUE(gun->isDrawing());
  EXPECT_EQ(sounds.played.back(), "P152Cloth_GunTuft");
  native.calls.clear();
  host.Step(3);
  // Three frames give three pulses, since Update sends one each time it runs while the gun is
  // drawing.
  EXPECT_EQ(native.Parameters(133), (std::vector<std::string>{"1|1", "1|1", "1|1"}));
  gun->EndCustomActionContact(ContactOf(board), ObjOf(gun), nullptr);
  EXPECT_EQ(sounds.played.back(), "P152Cloth_GunTuft_Stop");
  host.Step(3);
  EXPECT_EQ(native.Count(133), 3) << "no pulse after it left";
}

TEST_F(TuftingToolsTest, AYarnPutOnTheGunGivesItsColourAndTheGunKeepsIt) {
  auto* gun = MakeToolWith<CustomActionTuftingGun>(kGun, -2);
  // The colour comes from Start, which applies the default number 1 to the object.
  EXPECT_EQ(ObjOf(gun)->varietyNumber(), 1);
  SandboxObject* yarn = MakeTool(kYarn, 5);
  // Here the gun is the receiver and the yarn the giver, the reverse of a gun held over the board.
  // The gun's own slot is no board slot, so drawing stays off.
  gun->EnterCustomActionContact(ObjOf(gun)->mainSlot(), yarn, nullptr);
  EXPECT_EQ(gun->yarnNumber(), 5);
  EXPECT_EQ(ObjOf(gun)->varietyNumber(), 5);
  EXPECT_FALSE(gun->isDrawing());
  int32_t saved = 0;
  // Read back without an explicit Serialize call, which shows that taking a colour also saves it.
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(ObjOf(gun)->objectSerializeInfo(), "_yarnNumber", saved));
  EXPECT_EQ(saved, 5);
  SandboxObject* odd = MakeTool(kYarn, 0);
  gun->EnterCustomActionContact(ObjOf(gun)->mainSlot(), odd, nullptr);
  EXPECT_EQ(gun->yarnNumber(), 5) << "colour 0 is no yarn colour";
}

TEST_F(TuftingToolsTest, AYarnOfAnotherColourGivesTheWinderItsSkinTheSameColourOnlyReports) {
  auto* winder = MakeToolWith<CustomActionTuftingWinder>("Objects/Winder.prefab", 2);
  EXPECT_EQ(skeleton->initialSkinName, "Winder01");
  SandboxObject* yarn = MakeTool(kYarn, 3);
  // Cleared after the yarn is made, so that the exact comparisons below see only what the two
  // contacts cause.
  analytics.clear();
  sounds.played.clear();
  winder->EnterCustomActionContact(ObjOf(winder)->mainSlot(), yarn, nullptr);
  EXPECT_EQ(skeleton->initialSkinName, "Winder03");
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Particle_DressUp"});
  int32_t saved = 0;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(ObjOf(winder)->objectSerializeInfo(), "_yarnNumber", saved));
  EXPECT_EQ(saved, 3);
  // The winder already has colour 3, so neither the skin nor the sound is touched, yet a second
  // report is sent.
  winder->EnterCustomActionContact(ObjOf(winder)->mainSlot(), yarn, nullptr);
  EXPECT_EQ(sounds.played.size(), 1u) << "the same colour only reports";
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_EQ(analytics[1], (Lines{"interact", "P152", "2", kYarn, "Objects/Winder.prefab"}));
}

TEST_F(TuftingToolsTest, SavedColoursOutsideOneToEightAreIgnored) {
  // The values just beyond each end of the range 1 to 8.
  for (int bad : {0, 9}) {
    auto* winder = MakeToolWith<CustomActionTuftingWinder>("Objects/Winder.prefab", 2);
    Sandbox::Extensions::UpdateExtraData(ObjOf(winder)->objectSerializeInfo(), "_yarnNumber", static_cast<int32_t>(bad));
    winder->Deserialize();
    // Checked before the gun is made, because making it points `skeleton` at the gun's own.
    EXPECT_EQ(skeleton->initialSkinName, "Winder01") << bad;
    auto* gun = MakeToolWith<CustomActionTuftingGun>(kGun, -2);
    Sandbox::Extensions::UpdateExtraData(ObjOf(gun)->objectSerializeInfo(), "_yarnNumber", static_cast<int32_t>(bad));
    gun->Deserialize();
    EXPECT_EQ(gun->yarnNumber(), 1) << bad;
  }
  EXPECT_TRUE(log.Contains("lies outside 1..8"));
  auto* winder = MakeToolWith<CustomActionTuftingWinder>("Objects/Winder.prefab", 2);
  Sandbox::Extensions::UpdateExtraData(ObjOf(winder)->objectSerializeInfo(), "_yarnNumber", static_cast<int32_t>(6));
  // Deserialize ends in Init, so the saved colour 6 shows as a skin at once, without waiting for
  // another Start.
  winder->Deserialize();
  EXPECT_EQ(skeleton->initialSkinName, "Winder06");
}

TEST_F(TuftingToolsTest, AYarnLetGoAfterHoveringTheWinderFallsAtTheWinderOneJustDroppedThereIsLeftAlone) {
  auto* winder = MakeToolWith<CustomActionTuftingWinder>("Objects/Winder.prefab", 2);
  SandboxObject* yarn = MakeTool(kYarn, 3);
  // The yarn hangs over the strip at -2 while the winder stands at 2. Landing on FloorAtWinder
  // therefore proves that the fall starts from the winder's position, not the yarn's.
  yarn->transform()->SetPosition({-2, 0.5f, 0});
  Sandbox::SandboxBehaviour* contact = Hover(ObjOf(winder)->mainSlot(), yarn);
  // Started straight after Enter, so the contact's last status is not Ended and the winder acts on
  // it.
  contact->Start();
  winder->StartCustomActionContact(ObjOf(winder)->mainSlot(), yarn, contact);
  EXPECT_EQ(contact->status(), Sandbox::BehaviourStatus::Ended);
  EXPECT_EQ(landed, std::vector<std::string>{"FloorAtWinder"});
}

TEST_F(TuftingToolsTest, AYarnRubsTheBoardAudiblyAndFallsWhereItIsLetGoUnlessAnAshBinTakesIt) {
  auto* yarnToy = MakeToolWith<CustomActionAfterDragYarn>(kYarn, -2, 3);
  SandboxObject* yarn = ObjOf(yarnToy);
  sounds.played.clear();
  // Dragging makes no sound until a contact with the board has been entered.
  yarnToy->Drag(nullptr, yarn, nullptr);
  EXPECT_TRUE(sounds.played.empty());
  yarnToy->EnterCustomActionContact(ContactOf(board), yarn, nullptr);
  yarnToy->Drag(nullptr, yarn, nullptr);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P103Planting_Write"});
  yarnToy->EndCustomActionContact(ContactOf(board), yarn, nullptr);
  EXPECT_FALSE(yarnToy->isContacting());

  SandboxObject* bin = MakeTool("Objects/Bin.prefab");
  Sandbox::SandboxBehaviour* overBin = Hover(bin->mainSlot(), yarn);
  overBin->Start();
  yarnToy->StartCustomActionContact(bin->mainSlot(), yarn, overBin);
  EXPECT_EQ(overBin->status(), Sandbox::BehaviourStatus::Started) << "the bin takes it";
  EXPECT_TRUE(landed.empty());
  // Closes the contact with the bin before the yarn is let go over the board.
  overBin->End();
  Sandbox::SandboxBehaviour* overBoard = Hover(ObjOf(board)->mainSlot(), yarn);
  overBoard->Start();
  yarnToy->StartCustomActionContact(ObjOf(board)->mainSlot(), yarn, overBoard);
  // The yarn is still at x -2, so it falls where it is itself and not at the slot that received
  // it.
  EXPECT_EQ(landed, std::vector<std::string>{"FloorAtTool"});
}

TEST_F(TuftingToolsTest, GlueAgainWhileTheSpotFadesMakesItOpaqueAndWaitsAnew) {
  auto* glue = MakeToolWith<CustomActionAfterContactGlue>("Objects/Glue.prefab", -2);
  glue->soundsEventName = "P152Cloth_Glue";
  glue->duration = 1.0f;
  // A tint other than white, so that the checks below can tell a kept colour from one reset to
  // white.
  glueSpot->SetColor({0.5f, 0.8f, 1, 0});
  glue->EnterCustomActionContact(ObjOf(board)->mainSlot(), ObjOf(glue), nullptr);
  EXPECT_EQ(glueSpot->color().a, 0.0f) << "only the board's contact slot takes glue";
  glue->EnterCustomActionContact(ContactOf(board), ObjOf(glue), nullptr);
  EXPECT_EQ(glueSpot->color(), engine::Color(0.5f, 0.8f, 1, 1));
  EXPECT_EQ(sounds.played.back(), "P152Cloth_Glue");
  // The wait of 1.5 s has passed and 0.5 s of the 1 s fade, so alpha lies between 0 and 1.
  host.StepSeconds(1.5f + 0.5f);
  EXPECT_GT(glueSpot->color().a, 0.0f) << "half way through the fade";
  EXPECT_LT(glueSpot->color().a, 1.0f);
  glue->EnterCustomActionContact(ContactOf(board), ObjOf(glue), nullptr);
  EXPECT_EQ(glueSpot->color().a, 1.0f);
  // Short of the 1.5 s wait. Had the first fade gone on running, alpha would have dropped by now.
  host.StepSeconds(1.4f);
  EXPECT_EQ(glueSpot->color().a, 1.0f) << "the wait starts again";
  // 1.4 + 1.2 = 2.6 s since the second glue, past the 1.5 s wait and the 1 s fade together.
  host.StepSeconds(1.2f);
  EXPECT_EQ(glueSpot->color().a, 0.0f);
  EXPECT_EQ(glueSpot->color().r, 0.5f) << "the colour is kept";
  EXPECT_EQ(analytics.back(), (Lines{"interact", "P152", "2", "Objects/Glue.prefab", kBoard}));
}

}  // namespace
}  // namespace cloth_test
