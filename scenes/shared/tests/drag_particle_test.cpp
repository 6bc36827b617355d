// Drag effects and hold looks: the trail waits for its delay, a touched matching slot gets one
// named copy of the receiver effect (replaced at once when touched again), each object is reported
// once per drag, an object released on a slot that takes only contact givers falls; a held object
// shows its hold look and steps back one look when released.

#include "scenes/shared/custum_action_after_drag_and_play_particle.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_object_maskable.h"
#include "scenes/shared/custom_action_hold_change_state.h"
#include "scenes/shared/tests/food_fixture.h"

namespace food_test {
namespace {

using Wand = CustumActionAfterDragAndPlayParticle;

// Drives the drag effect and the hold look by calling their custom action callbacks directly, so
// no pointer input or overlap is needed. MakeWand builds the giver with its three effects, and
// Target builds receivers whose "Head" slot matches the wand's filter as long as their variety is
// "Adult". A receiver copy is recognised by its name, which equals the touched object's, and
// reports are counted from the analytics lines the base fixture collects. Time passes through host
// steps, so a check made with no step after a callback proves an immediate effect, while delays
// and lingering need StepSeconds.
class DragParticleTest : public FoodFixture {
 protected:
  // Adds no SortingGroup and leaves the system stopped, so a sorting order or a playing state seen
  // later must come from the code under test.
  static GameObject* Effect(const std::string& name, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    go->AddComponent<engine::ParticleSystemRenderer>();
    ps->Stop();
    return go;
  }
  // Must run before a test uses wandObj, which it fills. `delay` is the wait before the trail
  // appears, and `linger` is how long a receiver copy outlives its contact.
  Wand* MakeWand(float delay = 0.5f, float linger = 1.0f) {
    wandObj = NewObject("Wand", {0, 0, 0}, world->transform(), {{"_variety", "Toy"}, {"_path", "Objects/Wand.prefab"}});
    NewSlot(wandObj, "Main", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    auto* wand = wandObj->gameObject()->AddComponent<Wand>();
    GameObject* trail = Effect("Trail", wandObj->transform());
    trail->SetActive(false);
    wand->dragParticleRoot = trail;
    wand->delayTime = delay;
    wand->particleOnGiver = Effect("Sparkle", wandObj->transform());
    // The receiver effect sits under an inactive parent, so the template itself stays hidden and
    // just its copies can be seen.
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    wand->particleOnReceiver = Effect("Magic", templates->transform());
    wand->receiverDelayDestroy = linger;
    wand->sendYQ = true;
    // Each entry pairs an object variety with a slot name, and both have to match the touched
    // slot.
    wand->filterList = {{"Adult", "Head"}};
    // Activated last, when the slot, the effects and the settings are all in place; the step after
    // it gives the components a frame before the first callback.
    Activate(wandObj);
    host.Step();
    return wand;
  }
  // A doll-like object with a slot "Head" (and "Hand"), contact only for contact givers unless `allowAll`.
  SandboxSlot* Target(const std::string& name, const std::string& variety = "Adult", bool allowAll = false) {
    // Stands two units to the right, clear of the wand at the origin, so the contacts in these
    // tests are the ones made by hand.
    SandboxObject* obj = NewObject(name, {2, 0, 0}, world->transform(),
                                   {{"_variety", variety}, {"_path", "Objects/" + name + ".prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    SandboxSlot* head = NewSlot(obj, "Head", {0, 1, 0}, {0.5f, 0.5f},
                                {{"_configs", {{"contact", {{"allowAllDragableObject", allowAll}}}}}});
    Activate(obj);
    return head;
  }
  // Counts direct children that bear the object's own name. The slots are children too, so a
  // target must not be called "Body" or "Head".
  static int Copies(SandboxSlot* slot) {
    SandboxObject* obj = slot->sandboxObject();
    int n = 0;
    for (int i = 0; i < obj->transform()->ChildCount(); ++i) n += obj->transform()->GetChild(i)->gameObject()->Name() == obj->Name();
    return n;
  }
  // Returns the first such child, or null when there is no copy; callers check Copies first or
  // know that a matching touch was just made.
  static engine::Transform* CopyOf(SandboxSlot* slot) {
    SandboxObject* obj = slot->sandboxObject();
    for (int i = 0; i < obj->transform()->ChildCount(); ++i)
      if (obj->transform()->GetChild(i)->gameObject()->Name() == obj->Name()) return obj->transform()->GetChild(i);
    return nullptr;
  }
  int Reports() const {
    int n = 0;
    // The emptiness check must come first, since e[0] on an empty line would be out of range.
    for (const Lines& e : analytics) n += !e.empty() && e[0] == "interact";
    return n;
  }

  SandboxObject* wandObj = nullptr;
};

TEST_F(DragParticleTest, ADragShorterThanTheDelayShowsNoTrail) {
  Wand* wand = MakeWand(0.5f);
  wand->StartCustomActionDrag(nullptr, wandObj, nullptr);
  host.StepSeconds(0.3f);
  wand->EndCustomActionDrag(nullptr, wandObj, nullptr);
  // By now 0.8 seconds have passed since the drag began, more than the 0.5 delay, so a timer that
  // survived the end of the drag would have shown the trail.
  host.StepSeconds(0.5f);
  EXPECT_FALSE(wand->dragParticleRoot->ActiveSelf());

  wand->StartCustomActionDrag(nullptr, wandObj, nullptr);
  // The second drag gets a full wait of its own: 0.7 seconds is past the delay, so the trail is on
  // and playing.
  host.StepSeconds(0.7f);
  EXPECT_TRUE(wand->dragParticleRoot->ActiveSelf());
  EXPECT_TRUE(wand->dragParticleRoot->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(wand->dragParticleRoot->GetComponent<engine::SortingGroup>()->SortingOrder(), 100);
}

TEST_F(DragParticleTest, ATouchedMatchingSlotGetsOneNamedCopy) {
  Wand* wand = MakeWand();
  SandboxSlot* head = Target("Doll");
  SandboxSlot* other = Target("Cat", "Pet");
  // The mask is set on the doll before the touch, because the copy's renderer is expected to take
  // over the interaction its receiver has at that moment.
  Sandbox::SandboxObjectMaskable::GetMaskable(head->sandboxObject())
      ->SetMask(engine::SpriteMaskInteraction::VisibleInsideMask, true, false);
  wand->EnterCustomActionContact(head, wandObj, nullptr);
  // The cat has a "Head" slot as well, so the variety alone makes the filter refuse it.
  wand->EnterCustomActionContact(other, wandObj, nullptr);
  ASSERT_EQ(Copies(head), 1);
  EXPECT_EQ(Copies(other), 0) << "another variety";
  engine::Transform* copy = CopyOf(head);
  EXPECT_EQ(copy->GetComponent<engine::SortingGroup>()->SortingOrder(), 100);
  EXPECT_TRUE(copy->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(copy->GetComponent<engine::ParticleSystemRenderer>()->MaskInteraction(),
            engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_TRUE(wand->particleOnGiver->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(wand->isPlayingParticle);
}

TEST_F(DragParticleTest, TouchingAgainWhileTheCopyLingersReplacesItAtOnce) {
  Wand* wand = MakeWand(0.5f, 1.0f);
  SandboxSlot* head = Target("Doll");
  wand->EnterCustomActionContact(head, wandObj, nullptr);
  // The Ref turns false once its object is destroyed, which lets the test tell the first copy from
  // a later one of the same name.
  engine::Ref<engine::Transform> first = CopyOf(head);
  wand->EndCustomActionContact(head, wandObj, nullptr);
  host.StepSeconds(0.3f);
  ASSERT_TRUE(first) << "lingers for a second";
  // The giver's sparkle does not linger: it is already off 0.3 seconds after the contact ended,
  // while the receiver's copy is still there.
  EXPECT_FALSE(wand->particleOnGiver->ActiveSelf());
  wand->EnterCustomActionContact(head, wandObj, nullptr);
  // No frame is stepped between the touch and this check, so a removal put off to the end of the
  // frame would fail here.
  EXPECT_FALSE(first) << "removed at once";
  EXPECT_EQ(Copies(head), 1);
  wand->EndCustomActionContact(head, wandObj, nullptr);
  // 1.2 seconds outlast the linger of 1.0, counted from the second end of contact.
  host.StepSeconds(1.2f);
  EXPECT_EQ(Copies(head), 0) << "gone after lingering";
}

// The first touch runs with one filter entry and leaves one copy. Then the list holds the same
// pair twice and the slot is entered again without an end between. With a linger of 1 the first
// copy is replaced, with 0 it is kept, and either way one copy remains.
TEST_F(DragParticleTest, TwoNodesOnOneSlotReplaceTheCopyOnlyWhenItLingers) {
  struct Case {
    float linger;
    bool keepsFirst;
  };
  for (const Case& c : {Case{1.0f, false}, Case{0.0f, true}}) {
    Wand* wand = MakeWand(0.5f, c.linger);
    SandboxSlot* head = Target("Doll");
    wand->EnterCustomActionContact(head, wandObj, nullptr);
    engine::Ref<engine::Transform> first = CopyOf(head);
    wand->filterList = {{"Adult", "Head"}, {"Adult", "Head"}};
    wand->EnterCustomActionContact(head, wandObj, nullptr);
    EXPECT_EQ(Copies(head), 1) << c.linger;
    EXPECT_EQ(static_cast<bool>(first), c.keepsFirst) << c.linger;
    // Both objects go at once, so the next case starts with a new wand and a new "Doll".
    engine::Object::DestroyImmediate(wandObj->gameObject());
    engine::Object::DestroyImmediate(head->sandboxObject()->gameObject());
  }
}

TEST_F(DragParticleTest, EachObjectIsReportedOncePerDrag) {
  Wand* wand = MakeWand();
  SandboxSlot* a = Target("DollA");
  SandboxSlot* b = Target("DollB");
  wand->StartCustomActionDrag(nullptr, wandObj, nullptr);
  // Two rounds over two dolls make four contacts but two reports, as the second round finds both
  // dolls already reported in this drag.
  for (int i = 0; i < 2; ++i) {
    wand->EnterCustomActionContact(a, wandObj, nullptr);
    wand->EndCustomActionContact(a, wandObj, nullptr);
    wand->EnterCustomActionContact(b, wandObj, nullptr);
    wand->EndCustomActionContact(b, wandObj, nullptr);
  }
  EXPECT_EQ(Reports(), 2);
  // The second field is compared with itself, so any value passes there; the last two fields are
  // the paths of the giver and of the touched object.
  EXPECT_EQ(analytics.back(), (Lines{"interact", analytics.back()[1], "2", "Objects/Wand.prefab", "Objects/DollB.prefab"}));
  wand->EndCustomActionDrag(nullptr, wandObj, nullptr);
  wand->StartCustomActionDrag(nullptr, wandObj, nullptr);
  wand->EnterCustomActionContact(a, wandObj, nullptr);
  EXPECT_EQ(Reports(), 3) << "a new drag reports again";
}

TEST_F(DragParticleTest, ReleasedOnASlotForContactGiversOnlyTheObjectFalls) {
  Wand* wand = MakeWand();
  SandboxObject* ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
  // With Place and Swimming refusing everything and Ground taking only slots tagged as ground, a
  // released wand can land on the ground object.
  Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
  Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  for (bool allowAll : {false, true}) {
    SandboxSlot* head = Target(allowAll ? "Open" : "Closed", "Adult", allowAll);
    SandboxBehaviour* touch = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, head, wandObj);
    touch->Start();
    // Empties the journal, so the later Take holds just what the two callbacks wrote.
    Take();
    wand->EnterCustomActionContact(head, wandObj, touch);
    wand->StartCustomActionContact(head, wandObj, touch);
    // The contact is ended in both cases; what differs is whether a fall to the ground follows.
    EXPECT_EQ(touch->status(), BehaviourStatus::Ended) << allowAll;
    const Lines journal = Take();
    const bool fell = std::find(journal.begin(), journal.end(), "Ground.start") != journal.end();
    EXPECT_EQ(fell, !allowAll) << allowAll;
    if (!allowAll) {
      EXPECT_EQ(wandObj->currentBehaviour()->receiver(), ground->mainSlot());
    }
    EXPECT_EQ(Copies(head), 1) << "the copy lingers";
  }
}

// Holding shows child 1 without moving currentIndex, which stays 0. Releasing steps back from that
// index, not from the look shown, and wraps round: one before 0 among three looks is 2, so "C"
// appears and "B" goes.
TEST_F(DragParticleTest, AHeldObjectShowsItsHoldLookAndStepsBackWhenReleased) {
  GameObject* cup = GameObject::Create("Cup");
  for (const char* look : {"A", "B", "C"}) GameObject::Create(look, cup->transform());
  auto* looks = cup->AddComponent<Sandbox::SwitchActiveChild>();
  auto* hold = cup->AddComponent<CustomActionHoldChangeState>();
  hold->switchChild = looks;
  hold->holdState = 1;
  host.Step();
  hold->StartCustomActionHold(nullptr, nullptr, nullptr);
  EXPECT_TRUE(cup->transform()->GetChild(1)->gameObject()->ActiveSelf());
  EXPECT_EQ(looks->currentIndex, 0);
  hold->EndCustomActionHold(nullptr, nullptr, nullptr);
  EXPECT_EQ(looks->currentIndex, 2);
  EXPECT_TRUE(cup->transform()->GetChild(2)->gameObject()->ActiveSelf());
  EXPECT_FALSE(cup->transform()->GetChild(1)->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace food_test
