// The tray stand, the plastic-bag box with its bags and the place-triggered animation on the real
// behaviours: a cake tray hides the cake-tray pile and any other tray the plate pile; an empty bag
// vanishes into the box and a full one falls out below it; the last bag out hides the stack with
// its sound; a placing plays the animation, with the still picture between runs when asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "scenes/p151_market/custom_action_after_drag_plastic_bag.h"
#include "scenes/p151_market/custom_action_after_place_piled_tray.h"
#include "scenes/p151_market/custom_action_after_place_plastic_bag_box.h"
#include "scenes/p151_market/play_skeleton_animation_after_place.h"
#include "scenes/p151_market/tests/market_toy_fixture.h"

namespace market_test {
namespace {

using Stand = CustomActionAfterPlacePiledTray;
using Box = CustomActionAfterPlacePlasticBagBox;
using Bag = CustomActionAfterDragPlasticBag;
using Animate = PlaySkeletonAnimationAfterPlace;

class TraysAndBagsTest : public MarketToyTest {
 protected:
  // An object made inactive, given its component by `fill`, then started.
  template <class T>
  T* With(SandboxObject* obj, const std::function<void(T*)>& fill) {
    // The component's fields are filled while the object is inactive, so activation finds them
    // set; the step then lets it start before the test goes on. The type must be named in the
    // call, as in With<Box>, because T cannot be deduced from a lambda.
    obj->gameObject()->SetActive(false);
    T* component = obj->gameObject()->AddComponent<T>();
    fill(component);
    obj->gameObject()->SetActive(true);
    host.Step();
    return component;
  }
  SandboxObject* Tray(const char* name, const char* subvariety) {
    Json fields = Draggable();
    fields["_variety"] = "Tray";
    // Every tray has the same variety; this value alone tells a cake tray from any other.
    fields["_subvariety"] = subvariety;
    return MakeObject(name, {0, 0.5f}, {0.6f, 0.2f}, fields);
  }
  // A plastic bag with its "Container" slot, its two sprites and its content area.
  SandboxObject* PlasticBag(const std::string& name, Vector2 at) {
    SandboxObject* obj = Toy(name, at, Json::object(), {0.4f, 0.5f});
    // This slot holds what is in the bag, and a bag counts as full once something is held here. It
    // is separate from the Content object below, which is only switched on and off.
    MakeSlot(obj, "Container", Tag::Floor, {0, 0}, {0.3f, 0.3f});
    With<Bag>(obj, [&](Bag* bag) {
      bag->frontsp = GameObject::Create("Front", obj->transform())->AddComponent<engine::SpriteRenderer>();
      bag->backsp = GameObject::Create("Back", obj->transform())->AddComponent<engine::SpriteRenderer>();
      bag->Cointainer = GameObject::Create("Content", obj->transform());
    });
    return obj;
  }
};

TEST_F(TraysAndBagsTest, ACakeTrayHidesTheCakeTrayPileAndAnyOtherTheTrayPileUntilTakenOff) {
  SandboxObject* standObj = MakeObject("TrayStand", {0, 0}, {1, 0.2f});
  SandboxSlot* top = Platform(standObj, "Top", {0, 0.5f}, {1, 0.4f});
  SandboxSlot* plates = MakeSlot(standObj, "Plates", Tag::None, {-0.3f, 0.2f}, {0.2f, 0.2f});
  SandboxSlot* cakes = MakeSlot(standObj, "Cakes", Tag::None, {0.3f, 0.2f}, {0.2f, 0.2f});
  With<Stand>(standObj, [&](Stand* stand) {
    stand->PlateSlot = plates;
    stand->ContainerSlot = cakes;
  });
  struct Case {
    const char* subvariety;
    SandboxSlot* hidden;
    SandboxSlot* shown;
  };
  // "151caketray" must hide the cakes and leave the plates, "151tray" the reverse. Both trays use
  // the same stand, so the second case also shows that the first left both piles visible.
  for (const Case& c : {Case{"151caketray", cakes, plates}, Case{"151tray", plates, cakes}}) {
    SCOPED_TRACE(c.subvariety);
    SandboxObject* tray = Tray(c.subvariety, c.subvariety);
    ASSERT_TRUE(Place(top, tray));
    EXPECT_FALSE(c.hidden->gameObject()->ActiveSelf());
    EXPECT_TRUE(c.shown->gameObject()->ActiveSelf());
    // Ending the tray's current behaviour takes it off the stand, and the pile must be back
    // without another frame.
    tray->currentBehaviour()->End();
    EXPECT_TRUE(c.hidden->gameObject()->ActiveSelf()) << "the pile shows again";
  }
}

TEST_F(TraysAndBagsTest, AnEmptyBagVanishesIntoTheBoxAndAFullOneFallsOutBelowIt) {
  SandboxObject* boxObj = MakeObject("BagBox", {0, 1.5f}, {1, 0.6f});
  SandboxSlot* store = Platform(boxObj, "Store", {0, 0}, {1, 0.6f});
  GameObject* stack = GameObject::Create("Stack", boxObj->transform());
  Box* box = With<Box>(boxObj, [&](Box* b) {
    b->Container = store;
    b->Parts = {engine::Ref<GameObject>(stack)};
    b->soundEvent = "P151Market_PlasticBag";
  });
  // The stack was created active, so it is the box that hid it when it started with no bags.
  EXPECT_FALSE(stack->ActiveSelf()) << "an empty box shows no stack";

  SandboxObject* empty = PlasticBag("Empty", {0, 1.5f});
  ASSERT_TRUE(Place(store, empty));
  Bag* bag = empty->GetComponent<Bag>();
  // The bag is not destroyed: both sprites go fully transparent and the content is switched off,
  // so the same object can be pulled out again later.
  EXPECT_EQ(bag->frontsp->color().a, 0.0f);
  EXPECT_EQ(bag->backsp->color().a, 0.0f);
  EXPECT_FALSE(bag->Cointainer->ActiveSelf());
  EXPECT_TRUE(stack->ActiveSelf());

  SandboxObject* full = PlasticBag("Full", {0, 1.5f});
  // The apple must be in the bag before the bag is placed, since the box decides on placing
  // whether to keep it or let it fall.
  Hold(full->FindSlot("Container"), Toy("Apple", {0, 1.5f}, Json::object(), {0.1f, 0.1f}));
  ASSERT_TRUE(Place(store, full));
  // Time for the bag to drop from the box to the floor.
  host.StepSeconds(2.0f);
  EXPECT_EQ(HolderOf(full), floor) << "fell out below the box";
  EXPECT_EQ(full->GetComponent<Bag>()->frontsp->color().a, 1.0f) << "still to be seen";
  (void)box;
}

TEST_F(TraysAndBagsTest, TheLastBagPulledOutHidesTheStackWithItsSoundAndShowsTheBag) {
  SandboxObject* boxObj = MakeObject("BagBox", {0, 1.5f}, {1, 0.6f});
  SandboxSlot* store = Platform(boxObj, "Store", {0, 0}, {1, 0.6f});
  GameObject* stack = GameObject::Create("Stack", boxObj->transform());
  With<Box>(boxObj, [&](Box* b) {
    b->Container = store;
    b->Parts = {engine::Ref<GameObject>(stack)};
    b->soundEvent = "P151Market_PlasticBag";
  });
  SandboxObject* first = PlasticBag("First", {0, 1.5f});
  SandboxObject* second = PlasticBag("Second", {0, 1.5f});
  ASSERT_TRUE(Place(store, first));
  ASSERT_TRUE(Place(store, second));
  // Placing may have played sounds of its own; only those of the pulling out are compared below.
  sounds.played.clear();
  // With two bags inside, the stack has to follow the number left and not simply the fact that a
  // bag was taken.
  first->currentBehaviour()->End();
  EXPECT_TRUE(stack->ActiveSelf()) << "one bag is left";
  second->currentBehaviour()->End();
  EXPECT_FALSE(stack->ActiveSelf());
  // One sound for each bag pulled out, not only for the last, and nothing else in between.
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P151Market_PlasticBag", "P151Market_PlasticBag"}));
  Bag* bag = second->GetComponent<Bag>();
  // The drag is started by hand on the bag that the box had made invisible, and has to undo all of
  // it: both sprites and the content.
  bag->StartCustomActionDrag(nullptr, second, nullptr);
  // 155 / 255 is about 0.61, so what lies in the bag shows through the front while the back stays
  // opaque.
  EXPECT_FLOAT_EQ(bag->frontsp->color().a, 155.0f / 255.0f) << "see-through at the front";
  EXPECT_EQ(bag->backsp->color().a, 1.0f);
  EXPECT_TRUE(bag->Cointainer->ActiveSelf());
}

// Built on the tray fixture for its With helper, which starts the animation component with its
// fields already filled.
class PlaceAnimationTest : public TraysAndBagsTest {
 protected:
  Animate* Animated(bool canPlayWhenPlaying, bool hideSpineWhenIdle, const std::string& name = "aniPlay") {
    SandboxObject* obj = MakeObject("Drum", {0, 0}, {1, 1});
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    // The lengths matter to the tests: aniPlay lasts 1.0 s, so a step of 1.2 s ends in the idle
    // time and one of 0.5 s in the middle of the run.
    data->animations = {{"aniPlay", 1.0f}, {"aniIdle", 2.0f}};
    GameObject* spine = GameObject::Create("Spine", obj->transform());
    spine->AddComponent<engine::MeshRenderer>();
    auto* ske = spine->AddComponent<engine::SkeletonAnimation>();
    // The data must be assigned before Initialize, which builds the skeleton's state from it.
    ske->skeletonDataAsset = data;
    ske->Initialize(false);
    GameObject* still = GameObject::Create("Still", obj->transform());
    return With<Animate>(obj, [&](Animate* a) {
      a->skeletonAnimation = ske;
      a->animationName = name;
      a->idleAnimationName = "aniIdle";
      a->spirteGO = still;
      a->soundEventName = "P151Market_Drum";
      a->canPlayWhenPlaying = canPlayWhenPlaying;
      a->hideSpineWhenIdle = hideSpineWhenIdle;
    });
  }
  static std::string Playing(Animate* a) {
    engine::TrackEntry* entry = a->skeletonAnimation->GetCurrent(0);
    // A cleared track may still have an entry without an animation, so both cases read as an empty
    // name.
    return entry && entry->animation() ? entry->animationName() : "";
  }
  // Needs an entry on track 0, so it is to be called only after something has been played.
  static float Time(Animate* a) { return a->skeletonAnimation->GetCurrent(0)->trackTime(); }
};

TEST_F(PlaceAnimationTest, APlacingPlaysTheAnimationWithItsSoundThenTheIdleLoop) {
  Animate* a = Animated(true, false);
  // All three arguments are null: the component plays from its own fields and does not need to
  // know what was placed.
  a->StartCustomActionAfterPlace(nullptr, nullptr, nullptr);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(Playing(a), "aniPlay");
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P151Market_Drum"});
  // 0.2 s past the end of aniPlay, when the idle loop has taken over.
  host.StepSeconds(1.2f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Playing(a), "aniIdle");
}

TEST_F(PlaceAnimationTest, ASecondPlacingRestartsOnlyWhenAllowed) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed ? "may restart" : "may not restart");
    Animate* a = Animated(allowed, false);
    a->PlayAni();
    // Half way through the 1.0 s run, so the second PlayAni() comes while the first is still
    // playing.
    host.StepSeconds(0.5f);
    a->PlayAni();
    host.Step();
    EXPECT_EQ(Playing(a), "aniPlay");
    // After a restart the track time is about one frame; without one it is a little over 0.5 s.
    // The limit of 0.3 s lies between the two.
    EXPECT_EQ(Time(a) < 0.3f, allowed) << "restarted from its start";
  }
}

TEST_F(PlaceAnimationTest, WithHideSpineWhenIdleOnlyTheStillPictureShowsBetweenRuns) {
  Animate* a = Animated(true, true);
  // The skeleton is hidden through its renderer's enabled flag, the still picture through its
  // object's active flag, so the two are checked in different ways.
  auto* mesh = a->skeletonAnimation->GetComponent<engine::MeshRenderer>();
  a->PlayAni();
  EXPECT_TRUE(mesh->Enabled());
  EXPECT_FALSE(a->spirteGO->ActiveSelf());
  // The run is over after 1.0 s, and now the two must have changed places.
  host.StepSeconds(1.2f);
  EXPECT_FALSE(mesh->Enabled());
  EXPECT_TRUE(a->spirteGO->ActiveSelf());
}

TEST_F(PlaceAnimationTest, WithoutAnAnimationAPlacingClearsTheSkeleton) {
  Animate* a = Animated(true, false, "");
  // Something has to be on the track first, or the empty name below would prove nothing.
  a->skeletonAnimation->SetAnimation(0, "aniIdle", true);
  a->PlayAni();
  // With an empty name the idle loop is not put back either: the track stays empty and no run
  // counts as started.
  EXPECT_EQ(Playing(a), "");
  EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace market_test
