// The doll manager: child and adult proportions, the mermaid swap with worn shoes, the animator's
// parameters across a disable, the sprite-mask setting of the doll's materials, breathing and the
// list of applied ragdolls.

#include <gtest/gtest.h>

#include "dolls/tests/npc_manager_fixture.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"

namespace dolls_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Compares by component with a tolerance of 1e-5. The text names the part and the column, since
// the same line checks both ages.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// The doll starts as a child, so the adult row is a real change and the child row changes it back.
// Every value is thus seen to be written, not merely left from the set-up.
TEST_F(NpcManagerTest, ChildAndAdultColumnsOnTheRestorePathWithoutSoundEffectOrSave) {
  struct Case {
    // The rows below fill these fields by position. The fields are grouped by type, not by body
    // part, so a new one needs its value at the same place in both rows.
    bool adult;
    Vector2 hand, face, faceOffset, wing, hat, hatOffset, xiong;
    Vector3 body, otherScale, otherPos, beChild;
    Vector2 hairOffset, hairSize, clothOffset;
  };
  const Vector2 child(0.616f, 0.616f);
  // The child values fit together: hand 0.7 x {0.65, 0.6} = {0.455, 0.42} follows bodyPart, and
  // face 0.7 x 0.88 = 0.616 follows otherPart. An offset of -1 at that scale gives otherPart's y
  // of -0.88.
  const Case cases[] = {
      {true, {0.7f, 0.7f}, {0.7f, 0.7f}, {0, 0}, {0.7f, 0.7f}, {0.7f, 0.7f}, {0, 0}, {0.7f, 0.7f}, {1, 1, 1}, {1, 1, 1},
       {0, 0, 0}, {1.7857143f, 1.7857143f, 1}, {0.8905457f, -0.01746163f}, {1.908008f, 1.873085f},
       {-0.7961833f, 0.04708076f}},
      {false, {0.455f, 0.42f}, child, {0, -1}, {0.455f, 0.42f}, child, {0, -1}, child, {0.65f, 0.6f, 1},
       {0.88f, 0.88f, 1}, {0, -0.88f, 0}, {1.4285715f, 1.4285715f, 1}, {-0.602734f, -0.01746166f},
       {1.784304f, 1.873085f}, {-2.224755f, 0.04708076f}},
  };
  Rigged d = MakeRigged();
  // Making the doll may already have saved, so the test compares with this count instead of zero.
  const int savesBefore = saves;
  for (const Case& c : cases) {
    const std::string col = c.adult ? "adult " : "child ";
    // Set anew for each age. The hair collider gets an offset and a size, the cloth collider just
    // an offset, so {3, 3} has to survive both changes.
    d.clothBox->SetSize({3, 3});
    // The second argument tells a change made in play from a restored one. With false the
    // proportions are applied silently and nothing is saved.
    d.manager->sc.ChangeAdult(c.adult, false);
    EXPECT_EQ(d.generator->IsAdult(), c.adult);
    ExpectNear(d.handL->scale, c.hand, col + "hand L");
    ExpectNear(d.handR->scale, c.hand, col + "hand R");
    ExpectNear(d.faceItems->scale, c.face, col + "face");
    ExpectNear(d.faceItems->offset, c.faceOffset, col + "face offset");
    ExpectNear(d.wing->scale, c.wing, col + "wing");
    ExpectNear(d.hat->scale, c.hat, col + "hat");
    ExpectNear(d.hat->offset, c.hatOffset, col + "hat offset");
    ExpectNear(d.xiong->scale, c.xiong, col + "chest");
    ExpectNear(d.bodyPart->LocalScale(), c.body, col + "bodyPart");
    ExpectNear(d.otherPart->LocalScale(), c.otherScale, col + "otherPart");
    ExpectNear(d.otherPart->LocalPosition(), c.otherPos, col + "otherPart position");
    ExpectNear(d.beChildPar->LocalScale(), c.beChild, col + "BeChildPar");
    ExpectNear(d.hairBox->offset(), c.hairOffset, col + "hair collider");
    ExpectNear(d.hairBox->size(), c.hairSize, col + "hair collider size");
    ExpectNear(d.clothBox->offset(), c.clothOffset, col + "cloth collider");
    ExpectNear(d.clothBox->size(), {3, 3}, col + "the cloth collider keeps its size");
  }
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_TRUE(effects.empty());
  EXPECT_EQ(saves, savesBefore);
}

TEST_F(NpcManagerTest, AChildMadeAdultByPlaySoundsSparklesAndIsSavedOnce) {
  Rigged d = MakeRigged();
  ASSERT_FALSE(d.generator->IsAdult());
  const int savesBefore = saves;
  d.manager->sc.ChangeAdult(true, true);
  EXPECT_TRUE(d.generator->IsAdult());
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P007Magic_magictransform"}));
  // The sound hangs on the doll's "Sounds" child. at(0) throws if nothing was recorded, where
  // plain indexing would read past the end.
  EXPECT_EQ(sounds.parents.at(0), d.sounds);
  EXPECT_EQ(effects, (std::vector<std::string>{"Particles/Prefabs/P007Magic/P007_BeChild.prefab"}));
  EXPECT_EQ(effectGroups, (std::vector<int>{999}));
  EXPECT_EQ(saves, savesBefore + 1);

  // The doll is already an adult, so nothing changes: a lighter effect answers the request,
  // without the sound and without a save.
  d.manager->sc.ChangeAdult(true, true);
  EXPECT_EQ(sounds.played.size(), 1u) << "asked again: no sound";
  EXPECT_EQ(effects.back(), "Particles/Prefabs/P007Magic/P007_MagicBuling.prefab");
  EXPECT_EQ(effects.size(), 2u);
  EXPECT_EQ(saves, savesBefore + 1) << "and no save";
}

// Adds what the dropping of worn shoes needs: the behaviour hooks, the character behaviours and a
// world that takes loose objects. The hooks and classes are registered globally, so the destructor
// undoes them for the next test.
class MermaidTest : public NpcManagerTest {
 protected:
  MermaidTest() {
    Sandbox::SandboxBehaviourManager::InstallHooks();
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
    world = GameObject::Create("World")->AddComponent<Sandbox::SandboxWorld>();
  }
  ~MermaidTest() override {
    Sandbox::SandboxBehaviourManager::ResetForTests();
    Sandbox::SandboxCharacterBehaviours::UnregisterClasses();
  }

  // Shoes worn in the holder, with the drop offset and scale of their generator.
  SandboxObject* WearShoes(const Rigged& d) {
    SandboxObject* shoes = NewObject("Shoes012", {0, -1, 0}, nullptr, {{"_variety", "Props"}});
    // The generator sits on the shoes' main slot. Its offset and scale are unusual on purpose, so
    // that the test can recognise them after the drop.
    SandboxSlot* main = NewSlot(shoes, "Main", {0, 0, 0}, {0.4f, 0.2f}, {{"_isMain", true}});
    auto* g = main->gameObject()->AddComponent<DeployersGenerator>();
    g->offset_ = {0.3f, -0.4f};
    g->scale_ = {0.9f, 0.8f, 1};
    Activate(shoes);
    d.shoeHolder->AddObject(shoes, true);
    // Worn shoes are recorded twice, as an object in the holder and as an index on the cloth. Both
    // have to be set here, and both must be cleared by the change.
    d.cloth()->SetShoesIndex(12);
    return shoes;
  }
  // A floor below the doll that takes what drops on it.
  void Floor() {
    SandboxObject* floor = NewObject("Floor", {0, -3, 0});
    NewSlot(floor, "Ground", {0, 0, 0}, {20, 0.5f}, {{"_slotTag", static_cast<int>(SandboxSlot::SlotTag::Floor)}});
    Activate(floor);
  }
  Sandbox::SandboxWorld* world = nullptr;
};

// The first argument of ChangeMermaid is the wanted human state: false makes a mermaid, true a
// human. The sound and the effect come at once; the skeleton, the shoes and the save follow after
// the wait.
TEST_F(MermaidTest, ADollWearingShoesBecomesAMermaidAndBackToHuman) {
  Floor();
  Rigged d = MakeRigged();
  d.obj->transform()->SetPosition({2, 1, 0});
  SandboxObject* shoes = WearShoes(d);
  // Kept for comparing addresses later. The swap replaces the switcher, so it must not be used
  // through this pointer afterwards.
  SpineAttachmentSwitchEx* oldSwitcher = d.switcher;
  // A picture on the old switcher. It would be lost with that component if the manager did not
  // carry it over to the new one.
  d.switcher->slotDynDict["legL"] = Add("Spines/Npc/images/test/legL.dyn");
  const int savesBefore = saves;

  d.manager->sc.ChangeMermaid(false, true);
  EXPECT_TRUE(d.manager->sc.isChanging);
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P007Magic_magictransform"}));
  EXPECT_EQ(effects, (std::vector<std::string>{"Particles/Prefabs/P007Magic/P007_BeMermaid.prefab"}));
  host.Step(10);  // inside the 0.5 s wait
  // isChanging blocks both directions. A request that got through would start a second swap on a
  // doll still in the middle of the first.
  d.manager->sc.ChangeMermaid(false, true);
  d.manager->sc.ChangeMermaid(true, true);
  EXPECT_EQ(effects.size(), 1u) << "a second potion during the wait changes nothing";
  EXPECT_FALSE(d.cloth()->IsMermaid());

  // Steps until the swap reports its end, at most 120 times, so a swap that never finishes fails
  // at the ASSERT instead of hanging the run.
  for (int i = 0; i < 120 && d.manager->sc.isChanging; ++i) host.Step(1);
  ASSERT_FALSE(d.manager->sc.isChanging);
  EXPECT_TRUE(d.cloth()->IsMermaid());
  EXPECT_EQ(d.cloth()->ShoesIndex(), 0);
  EXPECT_FALSE(d.shoeHolder->gameObject()->ActiveSelf()) << "the shoe holder is hidden";
  EXPECT_TRUE(d.shoeHolder->objects().empty());
  // The shoes must leave the holder before it is hidden; as its children they would disappear with
  // it.
  EXPECT_TRUE(shoes->gameObject()->ActiveSelf());
  EXPECT_EQ(shoes->transform()->Parent(), world->transform());
  // The doll stands at x 2 and the generator's offset is 0.3, hence 2.3. The height is left to the
  // drop and is not checked.
  EXPECT_NEAR(shoes->transform()->Position().x, 2.3f, 1e-4f) << "dropped at the doll's x plus the shoes' offset";
  ExpectNear(shoes->transform()->LocalScale(), {0.9f, 0.8f, 1}, "the shoes' own scale");
  EXPECT_EQ(d.renderer->skeletonDataAsset->Name(), NpcManager::kMermaidSkeletonPath);
  EXPECT_FALSE(oldSwitcher != nullptr && d.generator->GetComponent<SpineAttachmentSwitchEx>() == oldSwitcher);
  // From here on d.switcher is out of date, so the component is looked up again. The renderer is
  // the same one with another asset.
  SpineAttachmentSwitchEx* fresh = d.generator->GetComponent<SpineAttachmentSwitchEx>();
  ASSERT_NE(fresh, nullptr);
  ASSERT_TRUE(fresh->slotDynDict.count("legL"));
  EXPECT_EQ(fresh->SlotTextureName("legL"), "Spines/Npc/images/test/legL.dyn") << "the kept pictures are put back";
  EXPECT_EQ(saves, savesBefore + 1);
  // The arm IK now works on the new skeleton's constraints.
  ASSERT_NE(d.face()->IkL(), nullptr);
  // The face keeps pointers into the skeleton. If they were not renewed, the arms would go on
  // moving constraints of the skeleton that was replaced.
  EXPECT_EQ(d.face()->IkL(), d.renderer->skeleton()->FindIkConstraint("ikL"));

  d.manager->sc.ChangeMermaid(true, true);
  for (int i = 0; i < 120 && d.manager->sc.isChanging; ++i) host.Step(1);
  EXPECT_FALSE(d.cloth()->IsMermaid());
  EXPECT_TRUE(d.shoeHolder->gameObject()->ActiveSelf()) << "the holder is shown again";
  // The dropped shoes are not picked up again. The doll gets its empty holder back, and the player
  // has to dress it.
  EXPECT_TRUE(d.shoeHolder->objects().empty()) << "without shoes";
  EXPECT_EQ(d.renderer->skeletonDataAsset->Name(), NpcManager::kHumanSkeletonPath);
  EXPECT_EQ(saves, savesBefore + 2);

  d.manager->sc.ChangeMermaid(true, true);
  EXPECT_EQ(effects.back(), "Particles/Prefabs/P007Magic/P007_MagicBuling.prefab") << "a human asked to be human";
  // The doll is already human, so there is no wait and no swap, just the lighter effect.
  EXPECT_FALSE(d.manager->sc.isChanging);
}

// Switching off the manager saves the parameters, and switching it on writes them back. One
// parameter of each type is used, because each has its own setter and triggers are treated
// differently.
TEST_F(NpcManagerTest, AnimatorParametersComeBackAfterADisableAndAnEnable) {
  Rigged d = MakeRigged();
  engine::AnimatorController* controller = d.animator->runtimeAnimatorController();
  using T = engine::AnimatorControllerParameterType;
  controller->parameters.push_back({"handLBlendFloat", T::Float});
  controller->parameters.push_back({"jump", T::Trigger});
  // Two parameters were appended directly to the controller's list, so the controller is set again
  // before the animator is asked to use them.
  d.animator->SetRuntimeAnimatorController(controller);
  d.animator->SetFloat("handLBlendFloat", 0.75f);
  d.animator->SetInteger("mouthEnumInt", 3);
  d.animator->SetBool("isSitting", true);
  d.animator->SetTrigger("jump");

  engine::LogCapture log;
  d.manager->SetEnabled(false);
  // The count covers the four parameters the doll already had and the two added above, with the
  // trigger included.
  EXPECT_TRUE(log.Contains("Saving Animator state: 6"));
  // What happens meanwhile is undone, except the trigger.
  d.animator->SetFloat("handLBlendFloat", 0.0f);
  // Everything is changed while the manager is off. The saved values can then only return through
  // the restore, not because the animator kept them.
  d.animator->SetInteger("mouthEnumInt", 0);
  d.animator->SetBool("isSitting", false);
  d.animator->ResetTrigger("jump");
  d.manager->SetEnabled(true);
  EXPECT_TRUE(log.Contains("Restoring Animator state."));
  EXPECT_FLOAT_EQ(d.animator->GetFloat("handLBlendFloat"), 0.75f);
  EXPECT_EQ(d.animator->GetInteger("mouthEnumInt"), 3);
  EXPECT_TRUE(d.animator->GetBool("isSitting"));
  // A restored trigger would make the doll jump a second time, so it stays as it was left.
  EXPECT_FALSE(d.animator->GetBool("jump"));
  EXPECT_TRUE(d.animator->keepAnimatorStateOnDisable()) << "the manager told the animator to keep its state";
}

// One call has to reach materials in three places: the switcher's source, its per-slot copies and
// the two sprites of the hair roll. Missing one would leave part of the doll masked differently
// from the rest.
TEST_F(NpcManagerTest, TheMaskSettingReachesTheSourceEverySlotMaterialAndTheHairRoll) {
  Rigged d = MakeRigged();
  // Puts at least one entry in the slot table, so that the loop over it checks something. The
  // materials need no shader, as they just have to hold two numbers.
  d.switcher->slotDict()["hair"] = engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr));
  d.roll1->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr)));
  d.roll2->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr)));
  struct Case {
    bool first;
    engine::SpriteMaskInteraction interaction;
    float comp, ref;
  };
  using I = engine::SpriteMaskInteraction;
  // The expected pairs of compare and reference are 5 and 1 outside the mask, 2 and 0 inside it, 8
  // and 0 without one. The case marked first comes first because later settings wait for it.
  for (const Case& c : {Case{true, I::VisibleOutsideMask, 5, 1}, Case{false, I::VisibleInsideMask, 2, 0},
                        Case{false, I::None, 8, 0}}) {
    // Sent by name, with both arguments packed into one tuple. Renaming the method would still
    // compile and fail here.
    engine::SendMessage(d.generator->gameObject(), "NpcMaskSet", std::make_tuple(c.first, c.interaction));
    // The setting is not complete when the message returns, so a few frames pass before the
    // materials are read.
    host.Step(4);
    std::vector<engine::Material*> materials = {d.switcher->sourceMaterialInstance(), d.roll1->material(),
                                                d.roll2->material()};
    for (auto& [slot, material] : d.switcher->slotDict()) materials.push_back(material.Get());
    for (engine::Material* m : materials) {
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->GetFloat("_StencilComp"), c.comp) << static_cast<int>(c.interaction);
      EXPECT_EQ(m->GetFloat("_StencilRef"), c.ref) << static_cast<int>(c.interaction);
    }
  }
  EXPECT_TRUE(d.manager->firstSetFinished);
}

TEST_F(NpcManagerTest, ALaterMaskSettingWaitsForTheFirstAndAGoneDollStopsIt) {
  Rigged d = MakeRigged("Npc001", false);
  // Asked for before the start-up and not marked as first, so it has to be held back. Three steps
  // after the start it must still not have reached the material.
  d.manager->NpcMaskSet(false, engine::SpriteMaskInteraction::VisibleOutsideMask);
  Start(d);
  host.Step(3);
  EXPECT_NE(d.switcher->sourceMaterialInstance()->GetFloat("_StencilComp"), 5.0f) << "waits for the first set-up";
  d.manager->NpcMaskSet(true, engine::SpriteMaskInteraction::VisibleOutsideMask);
  host.Step(4);
  EXPECT_EQ(d.switcher->sourceMaterialInstance()->GetFloat("_StencilComp"), 5.0f);
}

// One pulse takes 4 s: x and y grow from 1 to 1.04 in 2 s and shrink back in the next 2 s. The
// checks at 1, 2 and 4 s see 1.02, 1.04 and 1; z stays at 1.
TEST_F(NpcManagerTest, TheDollBreathesFromTheEndOfItsStartUp) {
  Rigged d = MakeRigged();
  ASSERT_TRUE(d.manager->breathTween.IsActive());
  engine::Transform* body = d.generator->transform();
  host.StepSeconds(1.0f);
  EXPECT_NEAR(body->LocalScale().x, 1.02f, 2e-3f);
  EXPECT_EQ(body->LocalScale().z, 1.0f);
  host.StepSeconds(1.0f);
  EXPECT_NEAR(body->LocalScale().y, 1.04f, 2e-3f);
  host.StepSeconds(2.0f);
  EXPECT_NEAR(body->LocalScale().x, 1.0f, 2e-3f) << "and back";
  d.manager->DOPlayBreathing();
  // Compared exactly, unlike the checks above. The scale is set back at once, so that a pulse
  // restarted in mid-breath does not take the swollen size as its rest size.
  EXPECT_EQ(body->LocalScale(), Vector3::One()) << "a new pulse starts from rest";
}

TEST_F(NpcManagerTest, ABodyOfItsOwnSizeBreathesAroundThatSize) {
  Rigged d = MakeRigged("Npc001", false);
  engine::Transform* body = d.generator->transform();
  // Set before the start-up, because breathing begins at its end and takes the body's size at that
  // moment as the rest size.
  body->SetLocalScale({0.5f, 0.5f, 1});
  Start(d);
  host.StepSeconds(2.0f);
  // The growth is a factor: 0.5 x 1.04 = 0.52. Adding a fixed 0.04 would give 0.54 and fail.
  EXPECT_NEAR(body->LocalScale().x, 0.52f, 2e-3f);
  host.StepSeconds(2.0f);
  EXPECT_NEAR(body->LocalScale().y, 0.5f, 2e-3f);
}

// Has both bases because the list takes the interface, while destroying needs an engine object.
class FakeRagdoll : public engine::Behaviour, public IFreeSkeletonsRagdollNpc2D {};

TEST_F(NpcManagerTest, TheRagdollListHoldsItsEntriesWeakly) {
  Rigged d = MakeRigged();
  auto* ragdoll = d.generator->gameObject()->AddComponent<FakeRagdoll>();
  d.manager->ragdollNpcMgr.WorkingRagdolls().push_back(ragdoll);
  ASSERT_EQ(d.manager->ragdollNpcMgr.WorkingRagdolls().front().Get(), ragdoll);
  engine::Object::DestroyImmediate(ragdoll);
  // The entry stays in the list and reads as null once its ragdoll is destroyed, so code that
  // walks the list must test each entry before using it.
  EXPECT_EQ(d.manager->ragdollNpcMgr.WorkingRagdolls().front().Get(), nullptr);
}

}  // namespace
}  // namespace dolls_test
