// The sewing machine: each cloth's gifts in order with the last repeated, the history kept across a
// reload ("2 4 4" for cloths 3, 5, 5), two cloths on their own lists, a spool that only changes the
// thread, the bouncing click, a sewing restarted by a second cloth that still makes one gift, and
// saved or live numbers that name no cloth.

#include <algorithm>

#include "engine/skeleton/skeleton_animation.h"
#include "scenes/p152_cloth/custom_action_sew.h"
#include "scenes/p152_cloth/tests/cloth_fixture.h"

namespace cloth_test {
namespace {

// Serves as the template key, as the machine's own _path in the JSON and as the last item of the
// expected analytics line, so these stay equal by sharing the constant.
constexpr const char* kMachine = "Contents/P152Cloth/Prefabs/Object/Obj_P152_SewingMachine.prefab";
// Length given to the "aniPlay" animation, and with it the time a gift takes. The waits in the
// tests are written around it, some as fixed offsets such as 0.2 s, so a much shorter value would
// break them.
constexpr float kSewSeconds = 1.0f;

// Gift(3, 'B') is "Gifts/Cloth3B.prefab". The same string is template key, entry of a cloth's gift
// list and expected result, so the tests can compare plain paths.
std::string Gift(int cloth, char which) { return "Gifts/Cloth" + std::to_string(cloth) + which + ".prefab"; }

// Builds a machine in code and drives it through the contact callback instead of a real drag.
// Results are read from two places: the live objects of variety "Gift", and the history string in
// the machine's saved record. The usual order is PlaceMachine, MakeCloth, Sew and then the checks;
// Reload invalidates the machine and cloths made before it.
class SewingTest : public ClothFixture {
 protected:
  SewingTest() { InstallMachine(); }
  // Runs again from Reload, so it must be repeatable: each template is assigned by key and a
  // second call only overwrites. The child names "Sew" and "Container2" are what FindSlot looks
  // for later, and Container2 has room for nine, more than the four gifts the first test expects
  // in it.
  void InstallMachine() {
    templates[kMachine] = engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P152_SewingMachine", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kMachine + R"(", "_variety": "PackingTable"}}],
      "children": [{"name": "Main", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
                                                   {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
                   {"name": "Sew", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.4, "y": 0.4}}},
                                                  {"type": "SandboxSlot", "fields": {"_slotTag": 110}}]},
                   {"name": "Container2", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.6, "y": 0.4}}},
                                                         {"type": "SandboxSlot", "fields": {"_maxObjectCount": 9}}]}]})");
    // The variety "Gift" is what Gifts() filters by, so no other template here may use it.
    for (int cloth = 1; cloth <= 5; ++cloth)
      for (char which : {'A', 'B', 'C'}) templates[Gift(cloth, which)] = Tool(Gift(cloth, which).c_str(), "Gift");
    for (int cloth = 1; cloth <= 5; ++cloth) templates[Piece("Cloth", cloth)] = Tool(Piece("Cloth", cloth).c_str(), "Cloth");
  }
  // The "00" is fixed text, so n has to be a single digit: Piece("Cloth", 3) ends in
  // "Cloth003.prefab".
  static std::string Piece(const char* kind, int n) { return std::string("Objects/Obj_P152_") + kind + "00" + std::to_string(n) + ".prefab"; }

  // The machine of the page, with a sewing run of kSewSeconds, five cloths of three gifts each,
  // started and restored.
  CustomActionSew* PlaceMachine() {
    SandboxObject* obj = SceneObject(kMachine, 1);
    // Inactive until all fields are filled, so that whatever start-up work activation triggers
    // finds the skeleton, slots and gift lists in place.
    obj->gameObject()->SetActive(false);
    engine::GameObject* bones = engine::GameObject::Create("Skeleton", obj->transform());
    bones->AddComponent<engine::MeshFilter>();
    bones->AddComponent<engine::MeshRenderer>();
    auto* skeleton = bones->AddComponent<engine::SkeletonAnimation>();
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    // The animation list has to be in the data asset before Initialize runs on the skeleton.
    data->animations = {{"aniPlay", kSewSeconds}};
    skeleton->skeletonDataAsset = data;
    skeleton->Initialize(false);
    engine::GameObject* thread = engine::GameObject::Create("Thread", obj->transform());
    thread->AddComponent<engine::MeshFilter>();
    auto* threadRenderer = thread->AddComponent<engine::MeshRenderer>();
    // The thread gets a material of its own because the spool test reads "_ResultColor" back from
    // this renderer.
    threadRenderer->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    auto* sew = obj->gameObject()->AddComponent<CustomActionSew>();
    sew->skeletonAnimation = skeleton;
    sew->container2 = obj->FindSlot("Container2");
    sew->sewSlot = obj->FindSlot("Sew");
    sew->clothGO = thread;
    sew->xianMRs = {threadRenderer};
    // Cloth n lands at index n - 1 of the list, and that index, not the cloth's number, is what
    // the saved history holds.
    for (int cloth = 1; cloth <= 5; ++cloth)
      sew->clothInfoList.push_back({std::to_string(cloth), {Gift(cloth, 'A'), Gift(cloth, 'B'), Gift(cloth, 'C')}});
    obj->gameObject()->SetActive(true);
    host.Step(2);
    // Called by hand after the start-up frames; after a reload this is where the saved history
    // comes back and sets each cloth's next gift.
    sew->Deserialize();
    return sew;
  }
  // The template and the name are chosen apart: MakeCloth(7) is built from the template of cloth 5
  // but named "Obj_P152_Cloth007". The machine goes by the number in the name, so this makes a
  // cloth it has no gifts for.
  CustomActionAfterContactCloth* MakeCloth(int n, const std::string& name = "") {
    SandboxObject* piece = Make(Piece("Cloth", std::min(n, 5)).c_str(), {3, 3});
    piece->gameObject()->SetName(name.empty() ? "Obj_P152_Cloth00" + std::to_string(n) : name);
    auto* cloth = piece->gameObject()->AddComponent<CustomActionAfterContactCloth>();
    host.Step();
    return cloth;
  }
  static SandboxSlot* SewOf(CustomActionSew* sew) { return sew->GetComponent<SandboxObject>()->FindSlot("Sew"); }
  // The cloth held over the sewing slot, and the sewing run to its end.
  void Sew(CustomActionSew* sew, CustomActionAfterContactCloth* cloth) {
    cloth->EnterCustomActionContact(SewOf(sew), cloth->GetComponent<SandboxObject>(), nullptr);
    // The extra 0.1 s carries the clock past the end of the animation, so the gift and its history
    // entry exist when this returns.
    host.StepSeconds(kSewSeconds + 0.1f);
  }
  // Keeps the order of the system's object list, which the tests read as the order of making.
  // Empty references are skipped.
  std::vector<std::string> Gifts() const {
    std::vector<std::string> out;
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->variety() == "Gift") out.push_back(obj->path());
    return out;
  }
  // Reads the saved record and not the machine's own state, so the tests check what a reload would
  // find.
  std::string History(CustomActionSew* sew) {
    std::string saved;
    Sandbox::Extensions::GetExtraData(sew->GetComponent<SandboxObject>()->objectSerializeInfo(), "Main_CustomActionSew_droppedGift", saved);
    return saved;
  }
  void Reload() {
    RelaunchRun();
    InstallMachine();
  }
};

TEST_F(SewingTest, AClothGivesItsGiftsInOrderAndTheLastAgainWhenTheSewingEnds) {
  CustomActionSew* sew = PlaceMachine();
  CustomActionAfterContactCloth* cloth = MakeCloth(1);
  cloth->EnterCustomActionContact(SewOf(sew), cloth->GetComponent<SandboxObject>(), nullptr);
  EXPECT_TRUE(sew->isSewing());
  EXPECT_EQ(sounds.played.back(), "P152Cloth_Sew");
  // At 0.8 s the animation still runs; the next 0.3 s brings the clock to 1.1 s and the first
  // gift.
  host.StepSeconds(kSewSeconds - 0.2f);
  EXPECT_TRUE(Gifts().empty()) << "the gift comes when the sewing ends";
  host.StepSeconds(0.3f);
  // Three more runs make four in all for a list of three: A, B, C and then C again.
  for (int k = 0; k < 3; ++k) Sew(sew, cloth);
  EXPECT_EQ(Gifts(), (std::vector<std::string>{Gift(1, 'A'), Gift(1, 'B'), Gift(1, 'C'), Gift(1, 'C')}));
  for (const engine::Ref<SandboxObject>& obj : System()->objects())
    if (obj && obj->variety() == "Gift") {
      EXPECT_EQ(obj->belongSlot(), sew->container2.Get()) << "into the output slot";
      EXPECT_EQ(obj->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
    }
  EXPECT_EQ(History(sew), "0 0 0 0");
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), Lines{"interact", "P152", "2", Piece("Cloth", 1), kMachine}), analytics.end());
}

TEST_F(SewingTest, AfterAReloadTheListsGoOnWhereTheyStoppedAndTheHistoryHasEveryGift) {
  CustomActionSew* sew = PlaceMachine();
  CustomActionAfterContactCloth* first = MakeCloth(1);
  Sew(sew, first);
  Sew(sew, first);
  CustomActionAfterContactCloth* third = MakeCloth(3);
  CustomActionAfterContactCloth* fifth = MakeCloth(5);
  Sew(sew, third);
  Sew(sew, fifth);
  Sew(sew, fifth);
  EXPECT_EQ(History(sew), "0 0 2 4 4") << "two gifts of one cloth in a row are both kept";

  Reload();
  CustomActionSew* again = PlaceMachine();
  Sew(again, MakeCloth(1));
  Sew(again, MakeCloth(5));
  Sew(again, MakeCloth(2));
  std::vector<std::string> made = Gifts();
  // Guards the end() - 3 below, which needs at least three elements.
  ASSERT_GE(made.size(), 3u);
  // Cloths 1 and 5 each have two entries in the history, so their next gift is the third, C; cloth
  // 2 has none and begins at A. Only the last three are compared, so gifts from before the reload
  // cannot disturb the check.
  EXPECT_EQ(std::vector<std::string>(made.end() - 3, made.end()), (std::vector<std::string>{Gift(1, 'C'), Gift(5, 'C'), Gift(2, 'A')}))
      << "cloth 1 and cloth 5 go on, cloth 2 starts";
  EXPECT_EQ(History(again), "0 0 2 4 4 0 4 1");
}

TEST_F(SewingTest, ASpoolChangesTheThreadOnlyAndAClickOnlyBounces) {
  CustomActionSew* sew = PlaceMachine();
  SandboxObject* piece = Make(Piece("Cloth", 1).c_str(), {3, 3});
  // The piece comes from a cloth template, but the spool takes its index from the name:
  // "Thread002" gives 2.
  piece->gameObject()->SetName("Obj_P152_Thread002");
  auto* spool = piece->gameObject()->AddComponent<CustomActionAfterContactThread>();
  spool->color = engine::Color(1, 0, 0, 1);
  host.Step();
  EXPECT_EQ(spool->index, 2);
  spool->EnterCustomActionContact(SewOf(sew), piece, nullptr);
  EXPECT_EQ(sew->xianMRs[0]->material()->GetColor("_ResultColor"), engine::Color(1, 0, 0, 1));
  // Twice the sewing time, so a sewing started by mistake would have produced its gift by now.
  host.StepSeconds(2);
  EXPECT_TRUE(Gifts().empty());
  EXPECT_FALSE(sew->isSewing());
  sew->sewSlot->onClick().Invoke();
  host.StepSeconds(2);
  EXPECT_TRUE(Gifts().empty()) << "a click only bounces";
  EXPECT_EQ(History(sew), "");
}

TEST_F(SewingTest, AClothComingWhileTheMachineSewsStartsAgainAndOneGiftComes) {
  CustomActionSew* sew = PlaceMachine();
  CustomActionAfterContactCloth* cloth = MakeCloth(1);
  cloth->EnterCustomActionContact(SewOf(sew), cloth->GetComponent<SandboxObject>(), nullptr);
  host.StepSeconds(kSewSeconds * 0.6f);
  cloth->EnterCustomActionContact(SewOf(sew), cloth->GetComponent<SandboxObject>(), nullptr);
  // 1.2 s have passed since the first contact but only 0.6 s since the second, so a gift here
  // would mean the first run was not replaced. One more second ends the second run.
  host.StepSeconds(kSewSeconds * 0.6f);
  EXPECT_TRUE(Gifts().empty()) << "the sewing started again";
  host.StepSeconds(kSewSeconds);
  EXPECT_EQ(Gifts(), std::vector<std::string>{Gift(1, 'A')});
}

TEST_F(SewingTest, NumbersThatNameNoClothMakeNoGiftAndSavedOnesAreSkipped) {
  CustomActionSew* sew = PlaceMachine();
  CustomActionAfterContactCloth* nameless = MakeCloth(1, "Obj_P152_Cloth");
  Sew(sew, nameless);
  CustomActionAfterContactCloth* unknown = MakeCloth(7);
  Sew(sew, unknown);
  EXPECT_TRUE(Gifts().empty());
  EXPECT_EQ(History(sew), "") << "nothing is recorded";
  EXPECT_TRUE(log.Contains("names no cloth number"));
  EXPECT_TRUE(log.Contains("cloth 7 has no gifts"));

  // Entries are indexes, so each 1 means cloth 2, while "x", 9 and -1 fit none of the five cloths.
  // Two valid entries put cloth 2 at its third gift, C.
  Sandbox::Extensions::UpdateExtraData(sew->GetComponent<SandboxObject>()->objectSerializeInfo(), "Main_CustomActionSew_droppedGift",
                                       std::string("1 x 9 -1 1"));
  sew->Deserialize();
  Sew(sew, MakeCloth(2));
  EXPECT_EQ(Gifts().back(), Gift(2, 'C')) << "the two good entries advanced cloth 2";
  EXPECT_TRUE(log.Contains("\"x\" is no cloth of this machine"));
  EXPECT_TRUE(log.Contains("\"9\" is no cloth"));
}

TEST_F(SewingTest, AGiftThatCannotBeMadeIsStillRecordedAndTheMachineNamesWhatItNeeds) {
  CustomActionSew* sew = PlaceMachine();
  // No template is installed under this path, so the making fails, yet the history still moves on
  // with index 0.
  sew->clothInfoList[0].giftPathList = {"Gifts/Missing.prefab"};
  Sew(sew, MakeCloth(1));
  EXPECT_TRUE(Gifts().empty());
  EXPECT_EQ(History(sew), "0");
  std::vector<std::string> assets;
  sew->GetRequiredAssets(assets);
  EXPECT_EQ(assets.back(), "Contents/P152Cloth/Texture/Object/Obj_P152_Thread010.dyn");
  // The 1 and the 12 match the gift lists after the change above: one path for cloth 1 and three
  // for each of the other four.
  EXPECT_EQ(assets.size(), 1u + 12u + 1u + 20u);
}

}  // namespace
}  // namespace cloth_test
