// The committed bedroom toys are what the drawing program makes, the snow village's designer save
// keeps them on the bedroom's second screen (the tissues in their box), and each template, made
// with the game's components, binds what its toy reads: the tissue box's tips and sounds, the
// tissue's three looks, the remover's drop beside its bottle, the clock's hands and animation, the
// horse's player and skeleton, the bird's looks, the candle's flame and the quilt's beds and taps.

#include "tools/content_bedroom_toys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "assets/content_components.h"
#include "dolls/dolls_start_up.h"
#include "effects/triggers/triggers_start_up.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "foundation/transform_utility.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/pets_actions_start_up.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p003_bedroom/bedroom_small_toys.h"
#include "scenes/p003_bedroom/bedroom_start_up.h"
#include "scenes/p003_bedroom/custom_action_after_drag_tissue.h"
#include "scenes/p003_bedroom/custom_action_after_place_tissue_box.h"
#include "scenes/p003_bedroom/makeup_remover.h"
#include "tools/tests/committed_files.h"
#include "tools/tests/designer_records.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;
using Toys = ContentBedroomToys;

TEST(ContentBedroomToysTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, Toys::Files());
}

// A record either stands freely, with a LocalPosition inside the toys' stretch, or lies in a slot
// and has no position of its own. The second kind must be a tissue in the box's Container slot,
// and there must be exactly three.
TEST(ContentBedroomToysTest, TheVillagesSaveKeepsTheToysOnTheBedroomsSecondScreenAndTheTissuesInTheirBox) {
  std::ifstream in(kContent / "ObjectSerializeDatas/P102.json");
  const nlohmann::json save = nlohmann::json::parse(in);
  int tissues = 0;
  for (const nlohmann::json& record : Toys::Records()) {
    int found = 0;
    // The comparison's true adds 1, so found is the number of equal records and a duplicate in the
    // save gives 2.
    for (const nlohmann::json& saved : save["objects"]) found += SameDesignerRecord(saved, record);
    EXPECT_EQ(found, 1) << record.dump();
    if (record.contains("LocalPosition")) {
      EXPECT_GE(record["LocalPosition"]["X"].get<float>(), Toys::kLeft) << record.dump();
      EXPECT_LE(record["LocalPosition"]["X"].get<float>(), Toys::kRight) << record.dump();
      EXPECT_GT(record["LocalPosition"]["Y"].get<float>(), 0.15f)
          << "clear of the bottom strip: " << record.dump();
    } else {
      EXPECT_EQ(record["Path"], Toys::kTissuePath);
      // The slot's owner is named by an id built from the box's path and the save's name, so
      // moving the box's template to another path changes what the tissues must refer to.
      EXPECT_EQ(record["BelongSlot"]["ObjId"], std::string(Toys::kTissueBoxPath) + "_P102_-1");
      EXPECT_EQ(record["BelongSlot"]["SlotId"], "Container");
      ++tissues;
    }
  }
  EXPECT_EQ(tissues, 3);
}

// Makes toys from the bytes the drawing program returns, not from disk; the first test is what
// ties those bytes to the committed files. Tests call Make for a toy, then look into it with At
// and Shown.
class ContentBedroomToysTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All registrations come before any Make, because a template names its components by type and
    // those names must be known when it is read.
    OSTREL::Addressable::RegisterContentComponents();
    Sandbox::SandboxStartUp::Run();
    DollsStartUp::Run();  // the animator and the skeleton components
    PetsActionsStartUp::Run();
    TriggersStartUp::Run();
    BedroomStartUp::Run();
    for (auto& [path, bytes] : Toys::Files()) files_[path] = bytes;
  }
  void TearDown() override {
    // Destroyed at once, while host_ and the log capture still exist; the fixture's members go
    // only after TearDown.
    for (engine::GameObject* made : made_) engine::Object::DestroyImmediate(made);
  }

  // The toy made from its committed template.
  engine::GameObject* Make(const std::string& path) {
    auto file = files_.find(path);
    if (file == files_.end()) return nullptr;
    engine::GameObject* made = engine::ObjectTemplate::FromJsonText(file->second, path);
    if (made) made_.push_back(made);
    return made;
  }
  // Accepts a null root and gives null for a path that is not there, so lookups can be chained
  // without checks; steps in the path are parted by slashes, as in "Main/Hour".
  static engine::GameObject* At(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  // False for a hidden object and for a missing one alike, so a false result means "hidden" only
  // where the same path is also seen shown. It reads the object's own flag, not its parents'.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = At(root, path);
    return go != nullptr && go->ActiveSelf();
  }

  engine::testing::TestHost host_;
  engine::LogCapture quiet_;  // the pictures are served by the content build, not here
  std::map<std::string, std::string> files_;
  std::vector<engine::GameObject*> made_;
};

TEST_F(ContentBedroomToysTemplateTest, TheTissueBoxShowsItsTipsPlaysItsSoundsAndTakesOnlyTissues) {
  engine::GameObject* box = Make(Toys::kTissueBoxPath);
  ASSERT_NE(box, nullptr);
  auto* c = box->GetComponent<CustomActionAfterPlaceTissueBox>();
  ASSERT_NE(c, nullptr) << "on the box's object, where the place hooks are called";
  ASSERT_EQ(c->TissueParts.size(), 2u);
  for (const auto& tip : c->TissueParts) EXPECT_NE(tip.Get(), nullptr);
  EXPECT_EQ(c->tissueInSound, Toys::kTissueInSound);
  EXPECT_EQ(c->tissueOutSound, Toys::kTissueOutSound);
  engine::GameObject* container = At(box, "Container");
  ASSERT_NE(container, nullptr) << "the box's child the tip check counts";
  auto* slot = container->GetComponent<Sandbox::SandboxSlot>();
  ASSERT_NE(slot, nullptr);
  // Compared as a list: exactly these two varieties, in this order.
  EXPECT_EQ(slot->configs().list.whiteList,
            (std::vector<std::string>{CustomActionAfterPlaceTissueBox::kDryVariety, "TissueUsed"}));
  // The box was just made and holds no tissue, so the count is zero and both tips must be switched
  // off.
  c->CheckTissueCount();
  for (const auto& tip : c->TissueParts) EXPECT_FALSE(tip->ActiveSelf()) << "an empty box shows no tip";
}

TEST_F(ContentBedroomToysTemplateTest, TheTissueHasItsThreeLooksUnderItsMainSlotAndIsDry) {
  engine::GameObject* tissue = Make(Toys::kTissuePath);
  ASSERT_NE(tissue, nullptr);
  auto* c = tissue->GetComponent<CustomActionAfterDragTissue>();
  ASSERT_NE(c, nullptr);
  // The variety and the visible look have to agree: the tissue starts with the dry variety, and of
  // its three looks only Wry is active.
  EXPECT_EQ(tissue->GetComponent<Sandbox::SandboxObject>()->variety(),
            CustomActionAfterPlaceTissueBox::kDryVariety);
  for (const auto& look : {c->Wry, c->Wet, c->Crease}) {
    ASSERT_NE(look.Get(), nullptr);
    EXPECT_EQ(look->Parent(), At(tissue, "Main")->transform()) << "where the erase behaviour looks for them";
    EXPECT_NE(look->gameObject()->GetComponent<engine::SpriteRenderer>(), nullptr);
  }
  EXPECT_EQ(At(tissue, "Main")->GetComponent<Sandbox::SandboxSlot>()->slotTag(),
            Sandbox::SandboxSlot::SlotTag::Wearable)
      << "tagged, or a remover carried over it does not find it";
  EXPECT_TRUE(c->Wry->gameObject()->ActiveSelf());
  EXPECT_FALSE(c->Wet->gameObject()->ActiveSelf());
  EXPECT_FALSE(c->Crease->gameObject()->ActiveSelf());
}

TEST_F(ContentBedroomToysTemplateTest, TheRemoverSitsOnTheBottlesMainSlotBesideItsDrop) {
  engine::GameObject* bottle = Make(Toys::kRemoverPath);
  ASSERT_NE(bottle, nullptr);
  engine::GameObject* main = At(bottle, "Main");
  ASSERT_NE(main, nullptr);
  // The component belongs on the Main child, next to the slot, and not on the bottle's root.
  EXPECT_NE(main->GetComponent<MakeupRemover>(), nullptr);
  auto* slot = main->GetComponent<Sandbox::SandboxSlot>();
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->isMain());
  EXPECT_EQ(bottle->GetComponent<Sandbox::SandboxObject>()->variety(), "MakeupRemover");
  EXPECT_NE(At(bottle, "EffectArea/trop"), nullptr) << "the child of the main slot's sibling";
  EXPECT_TRUE(files_.contains(Toys::kRemoverParticle)) << "the sparkle the erase behaviour plays";
}

TEST_F(ContentBedroomToysTemplateTest, TheClockHoldsItsHandsAnimatorAndAStateThatTurnsThem) {
  engine::GameObject* clock = Make(Toys::kClockPath);
  ASSERT_NE(clock, nullptr);
  engine::GameObject* main = At(clock, "Main");
  ASSERT_NE(main, nullptr);
  auto* c = main->GetComponent<ClickClock>();
  ASSERT_NE(c, nullptr) << "beside its slot and its animator";
  EXPECT_NE(main->GetComponent<Sandbox::SandboxSlot>(), nullptr);
  EXPECT_NE(main->GetComponent<engine::Animator>(), nullptr);
  // Hour and Minute must point at these very children; a reference to some other transform would
  // not be null, yet would turn the wrong thing.
  EXPECT_EQ(c->Hour.Get(), At(clock, "Main/Hour")->transform());
  EXPECT_EQ(c->Minute.Get(), At(clock, "Main/Minute")->transform());
  ASSERT_NE(main->GetComponent<ClickToTrackYQ>(), nullptr) << "the clock's taps are reported";
  EXPECT_EQ(main->GetComponent<ClickToTrackYQ>()->TrackID, Toys::kClockTrackId);
  const nlohmann::json controller = nlohmann::json::parse(files_.at(Toys::kClockAnimator));
  // The controller file and the component share this parameter only by its name, so a rename on
  // one side alone has to fail here.
  EXPECT_EQ(controller["parameters"][0]["name"], ClickClock::kClockParameter);
  // Takes the first behaviour of the second state in the first layer and creates it from the type
  // name in the file, which shows that the name is registered.
  EXPECT_NE(engine::StateMachineBehaviourRegistry::Create(
                controller["layers"][0]["states"][1]["behaviours"][0]["type"].get<std::string>(), {}),
            nullptr);
}

TEST_F(ContentBedroomToysTemplateTest, TheHorsesPlayerRocksItsSkeletonWithItsSound) {
  engine::GameObject* horse = Make(Toys::kHorsePath);
  ASSERT_NE(horse, nullptr);
  auto* c = horse->GetComponent<CustomActionAfterPlaceToyHorse>();
  ASSERT_NE(c, nullptr);
  // Asserted, not expected, because the lines below read through the player.
  ASSERT_NE(c->m_player.Get(), nullptr);
  EXPECT_EQ(c->m_player->soundEventName, Toys::kHorseSound);
  EXPECT_NE(c->m_player->skeletonAnimation.Get(), nullptr);
  auto* saddle = At(horse, "Saddle") ? At(horse, "Saddle")->GetComponent<Sandbox::SandboxSlot>() : nullptr;
  ASSERT_NE(saddle, nullptr);
  EXPECT_EQ(saddle->slotTag(), Sandbox::SandboxSlot::SlotTag::Platform) << "a doll is placed on it";
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  // Lays the file's fields over a fresh asset, then builds the skeleton from it, so a file that
  // parses but describes no usable skeleton is caught by the assert on data.
  engine::OverwriteFromJson(engine::Json::parse(files_.at(Toys::kHorseSkeleton)), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  // The player's template and the skeleton file are tied only by the animation's name; it must
  // exist there and last longer than zero, or there would be no rocking to see.
  ASSERT_NE(data->FindAnimation(c->m_player->animationName), nullptr);
  EXPECT_GT(data->FindAnimation(c->m_player->animationName)->duration, 0.0f);
}

TEST_F(ContentBedroomToysTemplateTest, TheBirdSwitchesBetweenItsTwoLooks) {
  engine::GameObject* bird = Make(Toys::kBirdPath);
  ASSERT_NE(bird, nullptr);
  auto* c = bird->GetComponent<CustomActionDragAndChangeSprite>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->swtich.Get(), nullptr);
  EXPECT_EQ(c->swtich->childCount(), 2);
  // The drag hooks are called directly, with null for all arguments, in the order of a real drag:
  // the start shows Fly and hides Rest, the end swaps them back. Each look is thus seen both shown
  // and hidden.
  c->StartCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Shown(bird, "Main/Looks/Fly"));
  EXPECT_FALSE(Shown(bird, "Main/Looks/Rest"));
  c->EndCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Shown(bird, "Main/Looks/Rest"));
  EXPECT_FALSE(Shown(bird, "Main/Looks/Fly"));
}

TEST_F(ContentBedroomToysTemplateTest, TheCandleBurnsUntilAFishTankBlowsItOut) {
  engine::GameObject* candle = Make(Toys::kCandlePath);
  ASSERT_NE(candle, nullptr);
  auto* c = candle->GetComponent<CustumActionCandle>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->IsBurning());
  c->StartCustomActionAfterPlaceFishtank(nullptr, nullptr, nullptr);
  EXPECT_FALSE(c->IsBurning());
  EXPECT_TRUE(Shown(candle, "Light/Off"));
  // The second call must not act as a toggle: the candle is already out and the Off look has to
  // stay.
  c->StartCustomActionAfterPlaceFishtank(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Shown(candle, "Light/Off")) << "a blown-out candle stays out";
}

TEST_F(ContentBedroomToysTemplateTest, TheQuiltNamesTheBedsPlacesAndEachLookTellsItToTuckInOrLetUp) {
  engine::GameObject* bed = Make(Toys::kBedPath);
  ASSERT_NE(bed, nullptr);
  auto* quilt = bed->GetComponent<OpenedQuilt>();
  ASSERT_NE(quilt, nullptr);
  // Both places must be filled in, each with a slot tagged Bed.
  for (const auto& place : {quilt->humanContainer, quilt->humanContainer2}) {
    ASSERT_NE(place.Get(), nullptr);
    EXPECT_EQ(place->slotTag(), Sandbox::SandboxSlot::SlotTag::Bed) << "where a doll lies down";
  }
  // One look of the quilt: its path under the bed, the method its tap calls, and whether it shows
  // on a newly made bed.
  struct Case {
    const char* look;
    const char* message;
    bool shown;
  };
  // Each look asks for the opposite state: tapping the visible Opened look calls CloseQuilt, and
  // tapping Closed, hidden at first, calls OpenQuilt.
  for (const Case& c : {Case{"Quilt/Opened", "CloseQuilt", true}, Case{"Quilt/Closed", "OpenQuilt", false}}) {
    SCOPED_TRACE(c.look);
    engine::GameObject* look = At(bed, c.look);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->ActiveSelf(), c.shown);
    auto* slot = look->GetComponent<Sandbox::SandboxSlot>();
    ASSERT_NE(slot, nullptr);
    // Exactly one call, so a tap sends its message once; the assert also guards the reads of
    // element 0 below.
    ASSERT_EQ(slot->onClick().persistentCalls.size(), 1u);
    // The target is the bed's root because OpenedQuilt, found there above, is the component the
    // message is for.
    EXPECT_EQ(slot->onClick().persistentCalls[0].target.Get(), bed);
    EXPECT_EQ(slot->onClick().persistentCalls[0].methodName, c.message);
    auto* tap = look->GetComponent<Sandbox::ClickSlotToSwitchActiveChild>();
    ASSERT_NE(tap, nullptr);
    // Both taps drive the one switch on the Quilt parent, so the two looks change together with
    // the message.
    EXPECT_EQ(tap->switchActiveChild.Get(), At(bed, "Quilt")->GetComponent<Sandbox::SwitchActiveChild>());
  }
}

}  // namespace
