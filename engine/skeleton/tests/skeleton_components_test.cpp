// The components: tracks and mixes, the animator-driven skeleton, re-initialisation and weak
// handles, registrations, the render separator, and the animations-only document.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/attachment_tools.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"
#include "engine/skeleton/skeleton_render_separator.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "engine/testing/test_host.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SkeletonAnimation;

// Gives each test a doll that is already initialised from the shared fixture asset. The
// expectations take "wave" to turn "armU" evenly from 0 to 90 degrees in one second and "nod" to
// hold "hip" at 30, so a bone's angle tells how far an animation has run or how strongly it is
// mixed in.
class SkeletonComponentTest : public ::testing::Test {
 protected:
  SkeletonComponentTest() {
    asset = skeleton_test::DollAsset();
    skeleton = GameObject::Create("Doll")->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = asset;
    skeleton->Initialize(false);
  }
  // Reads the local rotation of the current skeleton, so it stays right after a re-initialisation;
  // the bone must exist.
  float Rotation(const char* bone) const { return skeleton->skeleton()->FindBone(bone)->rotation; }

  engine::testing::TestHost host;
  engine::SkeletonDataAsset* asset = nullptr;
  SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonComponentTest, ATrackPosesTheSkeletonEachFrame) {
  ASSERT_TRUE(skeleton->valid());
  skeleton->SetAnimation(0, "wave", false);
  // Half of the one-second wave gives 45 degrees. At 90 degrees a second, the tolerance of 2
  // allows about 0.02 s of frame rounding.
  host.StepSeconds(0.5f);
  EXPECT_NEAR(Rotation("armU"), 45.0f, 2.0f);
  host.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Rotation("armU"), 90.0f) << "an animation played once holds its last pose";
}

TEST_F(SkeletonComponentTest, ANewAnimationCrossFadesForTheMixTime) {
  // The mix time belongs to the ordered pair: going from "wave" to "nod" takes 0.5 s.
  asset->mixes = {{"wave", "nod", 0.5f}};
  skeleton->SetAnimation(0, "wave", false);
  // Runs the wave to its end, so "armU" stands at 90 and any early loss of the old pose would
  // show.
  host.StepSeconds(1.0f);
  auto nod = skeleton->SetAnimation(0, "nod", false);
  ASSERT_TRUE(nod);
  EXPECT_FLOAT_EQ(nod->mixDuration, 0.5f);
  // 0.25 s of the 0.5 s mix gives the nod half its weight, so the hip is at 15 of 30 degrees. The
  // nod has no key for "armU", which therefore stays at 90 rather than fading.
  host.StepSeconds(0.25f);
  EXPECT_NEAR(Rotation("hip"), 15.0f, 1.5f) << "halfway to the new pose";
  EXPECT_NEAR(Rotation("armU"), 90.0f, 0.01f) << "the old animation still holds what the new one leaves";
  // 0.75 s after the change the mix is over, the wave is dropped and "armU" returns to its setup
  // angle of 0.
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Rotation("hip"), 30.0f);
  EXPECT_FLOAT_EQ(Rotation("armU"), 0.0f) << "after the mix only the new animation poses";
  EXPECT_EQ(nod->mixingFrom(), nullptr);
}

TEST_F(SkeletonComponentTest, AHigherTrackLaysItsKeysOverALowerOneAndTheEmptyAnimationFadesItOut) {
  skeleton->SetAnimation(0, "wave", true);
  skeleton->SetAnimation(1, "nod", true);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Rotation("hip"), 30.0f);
  EXPECT_NEAR(Rotation("armU"), 45.0f, 2.0f) << "track 0 keeps the bones track 1 leaves";
  // Fades track 1 out over 0.4 s: after 0.2 s half of the 30 degrees is left, and after 0.5 s in
  // all none is.
  skeleton->SetEmptyAnimation(1, 0.4f);
  host.StepSeconds(0.2f);
  EXPECT_NEAR(Rotation("hip"), 15.0f, 1.5f);
  host.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Rotation("hip"), 0.0f);
}

TEST_F(SkeletonComponentTest, EventKeysReachTheirEntry) {
  auto entry = skeleton->SetAnimation(0, "dress", true);
  std::vector<std::string> fired;
  entry->EventFired.Add([&](const engine::SkeletonEvent& e) { fired.push_back(e.data->name); });
  // The time reaches into the second run of the loop, so the same key fires twice.
  host.StepSeconds(1.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"step", "step"})) << "once a loop";
}

TEST_F(SkeletonComponentTest, ReinitialisingLeavesOldBonesSlotsConstraintsAndSkinsAsNone) {
  engine::Skeleton* first = skeleton->skeleton();
  Ref<engine::Bone> bone = first->FindBone("armU");
  Ref<engine::Slot> slot = first->FindSlot("hat");
  Ref<engine::IkConstraint> ik = first->FindIkConstraint("ikArm");
  // The copy has its own entry list, so the entry set below does not change the default skin in
  // the shared data.
  auto custom = first->data().defaultSkin->Copy("custom skin");
  auto clone = engine::AttachmentTools::GetRemappedClone(slot->attachment(), std::make_shared<engine::AtlasRegion>());
  custom->SetAttachment(2, "hat", clone);
  first->SetSkin(custom);
  Ref<engine::Skin> skin = custom.get();
  Ref<engine::Attachment> attachment = clone.get();
  // Once the local pointers are released, the skeleton keeps the skin alive and the skin keeps the
  // clone alive. Holding on to either pointer here would let the object outlast the old skeleton,
  // and its Ref would not read as none.
  custom.reset();
  clone.reset();
  ASSERT_TRUE(bone && slot && ik && skin && attachment);

  skeleton->Initialize(true);
  EXPECT_FALSE(bone);
  EXPECT_FALSE(slot);
  EXPECT_FALSE(ik);
  EXPECT_FALSE(skin) << "the skin made for the old skeleton went with it";
  EXPECT_FALSE(attachment);
  // The new skeleton has a bone of the same name, but a Ref to the old bone does not move over to
  // it; callers must look it up again.
  EXPECT_TRUE(skeleton->skeleton()->FindBone("armU"));
}

TEST_F(SkeletonComponentTest, RegisteredCallsRunWhenValidAndGoWithTheirOwner) {
  // Without a data asset this renderer is not valid yet, so the calls registered below have to
  // wait.
  auto* fresh = GameObject::Create("Late")->AddComponent<engine::SkeletonRenderer>();
  GameObject* owner = GameObject::Create("Switcher");
  GameObject* gone = GameObject::Create("Gone");
  int every = 0, once = 0, orphan = 0;
  fresh->AddInitializeCall(owner, [&] { ++every; });
  fresh->CallOnceWhenValid(owner, [&] { ++once; });
  fresh->CallOnceWhenValid(gone, [&] { ++orphan; });
  EXPECT_EQ(every + once, 0) << "nothing runs before the renderer is valid";
  // The owner goes before the first initialisation, so its waiting call must be dropped rather
  // than run.
  GameObject::DestroyImmediate(gone);
  fresh->skeletonDataAsset = asset;
  // Even without overwrite this makes a skeleton, as there is none so far.
  fresh->Initialize(false);
  EXPECT_EQ(every, 1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(orphan, 0) << "dropped with its owner";
  // Overwriting makes a second skeleton, which separates the two kinds of call: the repeating one
  // runs again, the single one is used up.
  fresh->Initialize(true);
  EXPECT_EQ(every, 2) << "an initialisation call runs again at every initialisation";
  EXPECT_EQ(once, 1);
  fresh->CallOnceWhenValid(owner, [&] { ++once; });
  EXPECT_EQ(once, 2) << "runs at once on a valid renderer";
  // The renderer outlives the owner here, so the next initialisation must skip the repeating call
  // as well.
  GameObject::DestroyImmediate(owner);
  fresh->Initialize(true);
  EXPECT_EQ(every, 2);
}

TEST_F(SkeletonComponentTest, SlotsSplitTheMeshWhereTheirMaterialChanges) {
  // Without atlas pages nothing draws; give each slot a material of its own or a shared one.
  auto* a = engine::AssetStore::Create<engine::Material>(nullptr);
  auto* b = engine::AssetStore::Create<engine::Material>(nullptr);
  // The map is keyed by slots of the current skeleton, so it has to be filled again after a
  // re-initialisation.
  auto& custom = skeleton->CustomSlotMaterials();
  engine::Skeleton& s = *skeleton->skeleton();
  custom[s.FindSlot("body")] = a;
  custom[s.FindSlot("arm")] = a;
  custom[s.FindSlot("hat")] = a;
  skeleton->UpdateMesh();
  engine::Mesh* mesh = skeleton->mesh();
  ASSERT_TRUE(mesh);
  // Body and arm share `a` and form one run; the hat's blend copy is a different material and
  // starts the second. Each slot adds a quad of 4 vertices.
  EXPECT_EQ(mesh->SubMeshCount(), 2) << "the additive hat draws with a blend copy of its material";
  EXPECT_EQ(mesh->VertexCount(), 4 + 4 + 4);
  const std::vector<engine::Material*> materials = skeleton->meshRenderer()->SharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0], a);
  EXPECT_EQ(materials[1]->GetInt("_SrcBlend"), 5);
  EXPECT_EQ(materials[1]->GetInt("_DstBlend"), 1);
  EXPECT_FALSE(a->HasProperty("_SrcBlend")) << "the shared material is left alone";

  // Now no two neighbours match: body with `a`, arm with `b`, hat with the copy, so three runs.
  custom[s.FindSlot("arm")] = b;
  skeleton->UpdateMesh();
  EXPECT_EQ(mesh->SubMeshCount(), 3);
  // Submesh 1 is the arm alone: one quad, two triangles, 6 indices.
  EXPECT_EQ(mesh->GetTriangles(1).size(), 6u);
}

TEST_F(SkeletonComponentTest, ABonesWorldPositionFollowsTheObject) {
  skeleton->transform()->SetPosition(engine::Vector3(10, 20, 0));
  skeleton->UpdateMesh();
  std::optional<engine::Vector3> hip = skeleton->GetBoneWorldPosition("hip");
  ASSERT_TRUE(hip);
  EXPECT_NEAR(hip->x, 10.0f, 1e-4f);
  // The hip lies 0.5 above the skeleton's origin, so an object at y 20 puts it at 20.5.
  EXPECT_NEAR(hip->y, 20.5f, 1e-4f);
  EXPECT_FALSE(skeleton->GetBoneWorldPosition("tail"));
}

TEST_F(SkeletonComponentTest, TheSeparatorDrawsPartsUnderSpineLayers) {
  auto* material = engine::AssetStore::Create<engine::Material>(nullptr);
  // Slots without a material would draw nothing and leave the parts empty.
  for (const auto& slot : skeleton->skeleton()->slots()) skeleton->CustomSlotMaterials()[slot.get()] = material;
  // Splitting after "body" turns the three slots into two parts: the body, then the arm and the
  // hat.
  skeleton->separatorSlotNames = {"body"};
  auto* separator = skeleton->gameObject()->AddComponent<engine::SkeletonRenderSeparator>();
  int updates = 0;
  skeleton->UpdateMesh();
  ASSERT_EQ(separator->partsRenderers().size(), 2u);
  engine::Transform* layers = skeleton->transform()->Find("SpineLayers");
  ASSERT_TRUE(layers);
  EXPECT_EQ(separator->partsRenderers()[0]->transform()->Parent(), layers);
  // Added after the first build, so the count covers just the rebuild of the one step that
  // follows.
  separator->partsRenderers()[1]->OnMeshAndMaterialsUpdated.Add([&](engine::SkeletonPartsRenderer&) { ++updates; });
  host.Step();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(separator->partsRenderers()[0]->mesh()->VertexCount(), 4) << "the body";
  EXPECT_EQ(separator->partsRenderers()[1]->mesh()->VertexCount(), 8) << "the arm and the hat";
  // The parts have taken over the drawing; vertices left in the main mesh would draw the doll
  // twice.
  EXPECT_EQ(skeleton->mesh()->VertexCount(), 0) << "the whole skeleton draws nothing itself";
  EXPECT_EQ(separator->partsRenderers()[1]->meshRenderer()->SortingOrder(), 5);
}

TEST_F(SkeletonComponentTest, TheAnimatorDrivesTracksByClipNameAndCrossFadesAsAMix) {
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  // The clip names are the link to the skeleton: a state plays the skeleton animation that has the
  // same name as its clip.
  controller->animationClips = {{"wave", 1.0f, true, {}}, {"nod", 1.0f, true, {}}};
  engine::AnimatorControllerLayer base;
  base.name = "Base Layer";
  engine::AnimatorState wave;
  wave.name = "Wave";
  wave.clip = "wave";
  engine::AnimatorState nod;
  nod.name = "Nod";
  nod.clip = "nod";
  // The states are copied into the layer, and the layer into the controller below, so each must be
  // complete before it is assigned.
  base.states = {wave, nod};
  controller->layers = {base};
  GameObject* go = GameObject::Create("Driven");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto* driven = go->AddComponent<engine::SkeletonAnimator>();
  driven->skeletonDataAsset = asset;
  driven->Initialize(false);
  // No call starts a state; the layer begins in "Wave" by itself.
  host.StepSeconds(0.5f);
  EXPECT_NEAR(driven->skeleton()->FindBone("armU")->rotation, 45.0f, 3.0f);
  animator->CrossFade("Nod", 0.5f);
  // Half of the 0.5 s fade gives the nod half its weight, 15 of 30 degrees, just as a mix between
  // two tracks' entries would.
  host.StepSeconds(0.25f);
  EXPECT_NEAR(driven->skeleton()->FindBone("hip")->rotation, 15.0f, 3.0f);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(driven->skeleton()->FindBone("hip")->rotation, 30.0f);
  EXPECT_FLOAT_EQ(driven->skeleton()->FindBone("armU")->rotation, 0.0f);
}

// A controller whose one state "Play" plays `clip` for a second, looping.
engine::AnimatorController* PlayingController(const char* clip) {
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  controller->animationClips = {{clip, 1.0f, true, {}}};
  engine::AnimatorControllerLayer base;
  base.name = "Base Layer";
  engine::AnimatorState play;
  play.name = "Play";
  play.clip = clip;
  base.states = {play};
  controller->layers = {base};
  return controller;
}

// The same state name in another controller, a replaced animator and a re-initialised skeleton
// each play what they name now, not what the last frame played.
TEST_F(SkeletonComponentTest, TheAnimatorFollowsANewControllerANewAnimatorAndANewSkeleton) {
  GameObject* go = GameObject::Create("Driven");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(PlayingController("wave"));
  auto* driven = go->AddComponent<engine::SkeletonAnimator>();
  driven->skeletonDataAsset = asset;
  driven->Initialize(false);
  // Asks for the skeleton at each call, because Initialize(true) below replaces it and a kept
  // pointer would dangle.
  auto bone = [&](const char* name) { return driven->skeleton()->FindBone(name)->rotation; };
  host.StepSeconds(0.5f);
  EXPECT_NEAR(bone("armU"), 45.0f, 3.0f);

  // Both controllers call their state "Play", so a check of the state name alone would miss the
  // change and keep the wave going.
  animator->SetRuntimeAnimatorController(PlayingController("nod"));
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(bone("armU"), 0.0f) << "the wave stopped";
  EXPECT_GT(bone("hip"), 1.0f) << "the nod plays";

  // The component must let go of the destroyed animator and then find the new one on the same
  // object, without being initialised again.
  engine::Object::DestroyImmediate(animator);
  EXPECT_EQ(driven->animator(), nullptr);
  auto* replaced = go->AddComponent<engine::Animator>();
  replaced->SetRuntimeAnimatorController(PlayingController("wave"));
  EXPECT_EQ(driven->animator(), replaced);
  // The new animator starts from the beginning, so 0.5 s puts the wave at 45 degrees again.
  host.StepSeconds(0.5f);
  EXPECT_NEAR(bone("armU"), 45.0f, 3.0f);
  EXPECT_FLOAT_EQ(bone("hip"), 0.0f);

  // Replaces the skeleton but not the animator, whose clip runs on: 0.5 + 0.25 = 0.75 s of the
  // wave is 67.5 degrees.
  driven->Initialize(true);
  host.StepSeconds(0.25f);
  EXPECT_NEAR(bone("armU"), 67.5f, 3.0f) << "the new skeleton is posed too";
}

// The welcome page's logo: an animations-only document plays its entrance, then its idle loop.
TEST(AnimationsOnlyDocumentTest, TheLogoPlaysAniInThenAniIdle) {
  engine::testing::TestHost host;
  // Reads the real content file from the source tree, so the test needs that tree at run time.
  std::ifstream file(std::string(MOSSFOLD_SOURCE_DIR) + "/content/Spines/Welcome/SnowLogo_SkeletonData.asset");
  ASSERT_TRUE(file) << "the logo's skeleton data";
  std::stringstream text;
  text << file.rdbuf();
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  ASSERT_TRUE(engine::OverwriteFromJsonText(text.str(), *asset, "test"));
  auto* logo = GameObject::Create("Logo")->AddComponent<SkeletonAnimation>();
  logo->skeletonDataAsset = asset;
  logo->Initialize(true);
  ASSERT_TRUE(logo->valid());
  // Animations alone make the renderer valid; with no bones or slots it adds no mesh components.
  EXPECT_TRUE(logo->skeleton()->bones().empty());
  EXPECT_FALSE(logo->gameObject()->GetComponent<engine::MeshRenderer>()) << "nothing to draw";
  std::vector<std::string> completed;
  auto record = [&](const std::shared_ptr<engine::TrackEntry>& e) {
    ASSERT_TRUE(e);
    e->Complete.Add([&completed, name = e->animationName()] { completed.push_back(name); });
  };
  record(logo->SetAnimation(0, "aniIn", false));
  record(logo->AddAnimation(0, "aniIdle", true, 0));
  // The durations come from the document, so the steps below still fit if its timing is changed.
  const float in = asset->FindAnimation("aniIn")->duration, idle = asset->FindAnimation("aniIdle")->duration;
  // Stops 0.05 s before the entrance ends; the next step of 0.1 s ends 0.05 s after it.
  host.StepSeconds(in - 0.05f);
  EXPECT_EQ(logo->GetCurrent(0)->animationName(), "aniIn");
  host.StepSeconds(0.1f);
  EXPECT_EQ(logo->GetCurrent(0)->animationName(), "aniIdle");
  // This ends 0.05 s into the second idle run, so one idle completion is due.
  host.StepSeconds(idle);
  EXPECT_EQ(completed, (std::vector<std::string>{"aniIn", "aniIdle"}));
}

}  // namespace

namespace {

TEST_F(SkeletonComponentTest, WorldUpdateHandlersPoseAfterTheAnimationAndTheWorldFollows) {
  skeleton->SetAnimation(0, "wave", false);
  float seenByHandler = -1.0f;
  const int id = skeleton->UpdateWorld.Add([&](engine::SkeletonRenderer& r) {
    seenByHandler = r.skeleton()->FindBone("armU")->rotation;
    // The animation keys this bone every frame, so the handler has to set its value again each
    // time; once it is removed, the wave shows again.
    r.skeleton()->FindBone("armU")->rotation = 10.0f;
  });
  host.StepSeconds(0.5f);
  EXPECT_NEAR(seenByHandler, 45.0f, 2.0f) << "the handler sees this frame's animated pose";
  // The world angle equals the local 10 degrees because no parent bone is turned here.
  EXPECT_NEAR(skeleton->skeleton()->FindBone("armU")->WorldRotationX(), 10.0f, 1e-3f)
      << "the world transforms are recomputed after the handler";
  skeleton->UpdateWorld.Remove(id);
  // One second in all brings the wave to its end at 90 degrees.
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(skeleton->skeleton()->FindBone("armU")->WorldRotationX(), 90.0f);
}

}  // namespace

// A blend state over "Mix": the wave at 0, the nod at 1; each clip poses its own bones by its share.
TEST_F(SkeletonComponentTest, ABlendStatePosesItsClipsByTheirWeights) {
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  controller->parameters = {{"Mix", engine::AnimatorControllerParameterType::Float}};
  controller->animationClips = {{"wave", 1.0f, true, {}}, {"nod", 1.0f, true, {}}};
  engine::AnimatorControllerLayer base;
  base.name = "Base Layer";
  engine::AnimatorState both;
  both.name = "Both";
  both.blendParameter = "Mix";
  // The numbers are positions on the "Mix" axis: at 0.5, halfway between 0 and 1, each clip has a
  // share of one half.
  both.blendMotions = {{"wave", 0.0f}, {"nod", 1.0f}};
  base.states = {both};
  controller->layers = {base};
  GameObject* go = GameObject::Create("Driven");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto* driven = go->AddComponent<engine::SkeletonAnimator>();
  driven->skeletonDataAsset = asset;
  driven->Initialize(false);
  auto bone = [&](const char* name) { return driven->skeleton()->FindBone(name)->rotation; };
  animator->SetFloat("Mix", 0.5f);
  host.StepSeconds(0.5f);
  // The arm is expected at the wave's full angle for 0.5 s, 45 and not 22.5, while the hip gets
  // half of the nod's 30 degrees.
  EXPECT_NEAR(bone("armU"), 45.0f, 3.0f) << "the wave at its normalised time";
  EXPECT_NEAR(bone("hip"), 15.0f, 0.5f) << "half of the nod";
  animator->SetFloat("Mix", 1.0f);
  // One frame is enough: the shares follow the parameter at once, without a fade.
  host.Step();
  EXPECT_FLOAT_EQ(bone("hip"), 30.0f);
  EXPECT_FLOAT_EQ(bone("armU"), 0.0f) << "the wave has no share";
  animator->SetFloat("Mix", 0.0f);
  host.Step();
  // With "Mix" at 0 the nod has no share, so the hip must fall back to its setup angle instead of
  // keeping the last 30 degrees.
  EXPECT_FLOAT_EQ(bone("hip"), 0.0f);
}
