// The post box on the real place and ground behaviours: a refused object falls below it in
// silence; an accepted one is locked for the two steps of its posting and lands in the inner slot,
// hidden behind the closed door until the door opens; taps during an animation are ignored; the
// pigeon does not flap again while it flaps.

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "scenes/p153_gift/post_box.h"
#include "scenes/p153_gift/tests/gift_fixture.h"

namespace gift_test {
namespace {

using PostBox = CustomActionAfterPlacePostBox;

// Drives a post box assembled from three slots, a door, an entrance and three skeleton layers, and
// watches objects pass through it. Post() calls the contact hook of the top slot directly, while
// TapTop() and TapBottom() raise the slots' click events. Time is then stepped past each
// animation, and the tests look at the lock on the object, its slot, the door, the sounds and the
// particles. Most waits are tied to the 0.5 s animations made in Layer().
class PostBoxTest : public GiftToyTest {
 protected:
  PostBoxTest() {
    SandboxObject* obj = MakeObject("PostBox", {0, 2}, {1, 2}, {{"_variety", "PostBox"}});
    obj->gameObject()->SetActive(false);
    SandboxSlot* top = MakeSlot(obj, "Top", Tag::Contact, {0, 0.8f}, {1, 0.4f});
    SandboxSlot* low = MakeSlot(obj, "Bottom", Tag::None, {0, -0.8f}, {1, 0.4f});
    // The list bars the variety Food, which is the one given to the refused cake; the letter keeps
    // its own variety and is let in.
    SandboxSlot* inside = MakeSlot(obj, "Container", Tag::Platform, {0, -0.7f}, {0.8f, 0.3f},
                                   {{"_slotType", 2}, {"_maxObjectCount", -1},
                                    {"_configs", {{"list", {{"blackList", {"Food"}}}}, {"place", FreePlace()["place"]}}}});
    GameObject* mouth = GameObject::Create("Entrance", obj->transform());
    mouth->transform()->SetLocalPosition({0, 0.6f, 0});
    GameObject* open = GameObject::Create("Door", obj->transform());
    // An inactive door object stands for the closed box, so each test starts with the box shut.
    open->SetActive(false);
    box = obj->gameObject()->AddComponent<PostBox>();
    box->sandboxObject = obj;
    box->main = top;
    box->bottom = low;
    box->container = inside;
    box->door = open;
    box->entrance = mouth->transform();
    box->back = Layer(obj, "Back");
    box->front = Layer(obj, "Front");
    box->pigeon = Layer(obj, "Pigeon");
    obj->gameObject()->SetActive(true);
    host.Step();
    boxObj = obj;
  }
  // Makes one skeleton layer with the same set of animations for back, front and pigeon. All last
  // 0.5 s except the resting aniDoorIdle, so a wait of 0.55 or 0.6 s passes exactly one of them.
  static engine::SkeletonAnimation* Layer(SandboxObject* obj, const char* name) {
    GameObject* go = GameObject::Create(name, obj->transform());
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto* layer = go->AddComponent<engine::SkeletonAnimation>();
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    data->animations = {{"aniClick", 0.5f},   {"aniClick2", 0.5f}, {"aniDoor", 0.5f},   {"aniClose", 0.5f},
                        {"aniDoorIdle", 1.0f}, {"aniTrigger", 0.5f}, {"aniTrigger2", 0.5f}};
    layer->skeletonDataAsset = data;
    layer->Initialize(false);
    return layer;
  }
  // Passes no behaviour, so a test can post an object without dragging it to the top slot first.
  void Post(SandboxObject* obj) { box->StartCustomActionContact(box->main.Get(), obj, nullptr); }
  void TapTop() { box->main->onClick().Invoke(); }
  void TapBottom() { box->bottom->onClick().Invoke(); }
  static std::string Playing(engine::SkeletonAnimation* layer) {
    const engine::TrackEntry* entry = layer->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }

  PostBox* box = nullptr;
  SandboxObject* boxObj = nullptr;
};

TEST_F(PostBoxTest, ARefusedObjectFallsHalfBelowTheBoxInSilence) {
  SandboxObject* cake = Toy("Cake", {0, 1}, Json::object(), {0.3f, 0.3f});
  cake->SetVariety("Food");
  Post(cake);
  EXPECT_TRUE(cake->Interactive());
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_TRUE(particles.empty());
  EXPECT_EQ(Playing(box->back.Get()), "");
  host.StepSeconds(1.5f);
  EXPECT_NE(cake->belongSlot(), box->container.Get());
  EXPECT_NEAR(World(cake).x, 0.0f, 1e-3f);
  // The box stands at y = 2, so a drop from 0.5 below it begins at 1.5 and the object must end
  // lower than that.
  EXPECT_LT(World(cake).y, 1.5f) << "dropped from 0.5 below the box";
}

TEST_F(PostBoxTest, APostedObjectIsLockedForOneSecondAndWaitsHiddenBehindTheClosedDoor) {
  SandboxObject* letter = Toy("Letter", {2, 1}, Json::object(), {0.3f, 0.3f});
  Post(letter);
  EXPECT_FALSE(letter->Interactive());
  // Ends just after the first posting step of 0.5 s: the object already hangs under the box but is
  // still locked. The second wait brings the total to 1.1 s, past both steps, and the three extra
  // frames let it settle into the container.
  host.StepSeconds(0.55f);
  EXPECT_EQ(particles, (std::vector<std::string>{PostBox::kPostParticle}));
  EXPECT_EQ(sounds.played, (Lines{"P102Ice_Mew", "P153Gift_LetterBox_Open"}));
  EXPECT_EQ(Playing(box->back.Get()), "aniTrigger");
  EXPECT_EQ(Playing(box->front.Get()), "aniTrigger");
  EXPECT_EQ(letter->transform()->Parent(), boxObj->transform());
  EXPECT_FALSE(letter->Interactive());
  host.StepSeconds(0.55f);
  host.Step(3);
  EXPECT_TRUE(letter->Interactive()) << "unlocked once it has slid down";
  ASSERT_NE(letter->belongSlot(), nullptr);
  EXPECT_EQ(letter->belongSlot()->Name() + "@" + HolderOf(letter)->Name(), "Container@PostBox");
  EXPECT_FALSE(letter->gameObject()->ActiveInHierarchy()) << "hidden behind the closed door";
  // Posting and opening the door play the same sound, so the list is emptied to make sure that the
  // one found below belongs to the door.
  sounds.played.clear();
  TapBottom();
  host.Step();
  EXPECT_TRUE(box->isOpen);
  EXPECT_TRUE(box->door->ActiveSelf());
  EXPECT_TRUE(letter->gameObject()->ActiveInHierarchy()) << "the open door shows it";
  EXPECT_EQ(sounds.played, (Lines{"P153Gift_LetterBox_Open"}));
  EXPECT_EQ(Playing(box->back.Get()), "aniDoor");
  host.StepSeconds(0.6f);
  EXPECT_EQ(Playing(box->back.Get()), "aniDoorIdle") << "the rest pose of an open box";
}

TEST_F(PostBoxTest, TapsWhileAnAnimationRunsAreIgnored) {
  TapBottom();
  // Were this tap accepted, it would close the door again and isOpen would be false.
  TapBottom();
  host.Step();
  EXPECT_TRUE(box->isOpen) << "the second tap came while the door moved";
  EXPECT_FALSE(box->canClick);
  host.StepSeconds(0.75f);
  EXPECT_TRUE(box->canClick);
  TapBottom();
  host.Step();
  EXPECT_FALSE(box->isOpen);
  EXPECT_FALSE(box->container->gameObject()->ActiveSelf());
  // Closing blocks taps just as opening does, so the wait is repeated before the top is tapped;
  // otherwise neither tap would count.
  host.StepSeconds(0.75f);
  TapTop();
  TapTop();
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P153Gift_PigeonRace"), 1);
  host.StepSeconds(0.3f);
  EXPECT_TRUE(box->canClick) << "a tap on the top pauses taps for 0.25 s";
}

TEST_F(PostBoxTest, AFlappingPigeonIsNotStartedAgainButTheBoxAnimates) {
  TapTop();
  EXPECT_EQ(Playing(box->pigeon.Get()), "aniClick");
  EXPECT_EQ(particles, (std::vector<std::string>{PostBox::kTapParticle}));
  // 0.3 s lies between two limits: taps are accepted again after 0.25 s, but the pigeon's flap
  // lasts 0.5 s. The second tap therefore reaches the box while the pigeon is still busy.
  host.StepSeconds(0.3f);
  sounds.played.clear();
  TapTop();
  EXPECT_TRUE(sounds.played.empty()) << "no second pigeon sound";
  EXPECT_EQ(Playing(box->back.Get()), "aniClick");
  host.StepSeconds(1.0f);
  // After its flap the pigeon's track holds the empty animation, which is not the same as a track
  // that never played, for which Playing() gives an empty string.
  EXPECT_EQ(Playing(box->pigeon.Get()), engine::SkeletonAnimation::kEmptyAnimationName);
}

TEST_F(PostBoxTest, TheBoxAsksForItsTwoParticles) {
  std::vector<std::string> assets;
  box->GetRequiredAssets(assets);
  // Comparing whole vectors fixes the order too: the tap particle comes before the post particle.
  EXPECT_EQ(assets, (std::vector<std::string>{PostBox::kTapParticle, PostBox::kPostParticle}));
}

}  // namespace
}  // namespace gift_test
