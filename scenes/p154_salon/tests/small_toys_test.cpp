// The towel, the card holder, the photo frame and the billboard.

#include "pets/actions/switch_active_child.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/p154_salon/salon_small_toys.h"
#include "scenes/p154_salon/tests/salon_fixture.h"
#include "scenes/shared/custom_action_photo.h"

namespace salon_test {
namespace {

// Builds the two toys that need particular slots; the tests for the frame and the billboard put
// theirs together in place.
class SalonSmallToysTest : public SalonFixture {
 protected:
  SalonSmallToysTest() {
    // MakeHolder puts no card in the container itself, yet the test finds one there, so the card's
    // template has to be known before a holder is built.
    Template(CustomActionAfterPlaceCard::kCardPath, "Card", {0.2f, 0.2f});
  }
  CustomActionAfterDragP154Towel* MakeTowel() {
    SandboxObject* obj = NewObject("Obj_P154_Towel001", {5, 0, 0}, world->transform(), {{"_variety", "Towel"}, {"_path", "Objects/Towel.prefab"}});
    NewSlot(obj, "Main", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
    // The component goes on after the main slot exists and before Activate, so the towel is
    // complete when it becomes active.
    auto* towel = obj->gameObject()->AddComponent<CustomActionAfterDragP154Towel>();
    Activate(obj);
    return towel;
  }
  CustomActionAfterPlaceCard* MakeHolder() {
    SandboxObject* obj = NewObject("Obj_P154_CardHolder", {-3, 0, 0}, world->transform(), {{"_path", "Objects/CardHolder.prefab"}});
    NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Room for two cards lets a test put a taken card back beside the one that replaced it.
    SandboxSlot* slot = NewSlot(obj, "Container", {0, 0.3f, 0}, {0.4f, 0.4f}, {{"_maxObjectCount", 2}});
    auto* holder = obj->gameObject()->AddComponent<CustomActionAfterPlaceCard>();
    holder->container = slot;
    Activate(obj);
    // The container is filled by the time this step is over; the card test asserts one card as
    // soon as this returns.
    host.Step();
    return holder;
  }
};

TEST_F(SalonSmallToysTest, TheTowelDriesShortWetHairOutsideTheChairOnly) {
  CustomActionAfterDragP154Towel* towel = MakeTowel();
  SandboxObject* giver = towel->GetComponent<SandboxObject>();
  // Hair 96 with material 2 is the short wet case: the towel turns 96 into 80 and must leave the
  // material at 2.
  SandboxObject* doll = MakeDoll({0, 0}, 96, 2);
  // The contact hook is called directly, with the towel's own object as the giver, so no drag has
  // to be played out.
  towel->EnterCustomActionContact(doll->FindSlot("ParticleHair"), giver, nullptr);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 80);
  EXPECT_EQ(Cloth(doll)->HairMatIndex(), 2);
  EXPECT_EQ(std::count(particles.begin(), particles.end(), SalonKit::kHairParticle), 1);
  EXPECT_EQ(Events("interact")[0], (Lines{"interact", "P102", "2", "Objects/Towel.prefab", "Objects/Npc001.prefab"}));

  SandboxObject* long_ = MakeDoll({2, 0}, 98);
  towel->EnterCustomActionContact(long_->FindSlot("ParticleHair"), giver, nullptr);
  EXPECT_EQ(Cloth(long_)->HairIndex(), 98) << "long wet hair stays";
  // The particle list is never cleared between the contacts, so the count runs on: one from the
  // first doll and one from this one.
  EXPECT_EQ(std::count(particles.begin(), particles.end(), SalonKit::kHairParticle), 2) << "the sparkle plays still";

  SandboxObject* chair = MakeObject("Chair", {-4, 0}, {2, 1}, {{"_variety", "ShampooChair"}});
  SandboxSlot* seat = MakeSlot(chair, "AdultSeat", Tag::Bed, {0, 0}, {1, 1});
  // The same hair index as the first doll, which did dry to 80, so the seat is what makes the
  // difference here.
  SandboxObject* seated = MakeDoll({-4, 0}, 96);
  // The doll has to be in the seat before the contact.
  Hold(seat, seated);
  towel->EnterCustomActionContact(seated->FindSlot("ParticleHair"), giver, nullptr);
  EXPECT_EQ(Cloth(seated)->HairIndex(), 96) << "in the chair nothing";
}

TEST_F(SalonSmallToysTest, TheCardHolderReplacesATakenCardAndSwallowsOnePutBack) {
  CustomActionAfterPlaceCard* holder = MakeHolder();
  SandboxSlot* slot = holder->container.Get();
  ASSERT_EQ(slot->objects().size(), 1u);
  SandboxObject* card = slot->objects().front().Get();
  // The stocked card does not count as New while it sits in the holder; it becomes New only once
  // it has been taken out, as the last check of this block shows.
  EXPECT_NE(card->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // The card leaves the slot before the end hook runs. The container is then empty, so the single
  // object found afterwards can only be a replacement.
  slot->RemoveObject(card, world->transform());
  holder->EndCustomActionAfterPlace(slot, card, nullptr);
  ASSERT_EQ(slot->objects().size(), 1u) << "a new card at once";
  EXPECT_NE(slot->objects().front().Get(), card);
  EXPECT_EQ(card->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);

  // The reference turns false once the card is destroyed, while the raw pointer would dangle;
  // after the waits below only the reference may be asked.
  engine::Ref<SandboxObject> back(card);
  // The container now holds two cards, the replacement and the returned one.
  Hold(slot, card);
  // Taken before the start hook, so that the jolt is measured against the undisturbed position.
  const engine::Vector3 rest = holder->transform()->LocalPosition();
  holder->StartCustomActionAfterPlace(slot, card, nullptr);
  // The returned card leaves the container at once, though its object lives on for a moment.
  EXPECT_EQ(slot->objects().size(), 1u);
  EXPECT_EQ(sounds.played.front(), "Common_FallIn_01");
  // The waits add up to 0.1 s, 0.3 s and 0.4 s after the start: card alive with the holder's
  // collider off, card gone, collider on again.
  host.StepSeconds(0.1f);
  EXPECT_TRUE(back) << "still there before 0.2 s";
  EXPECT_GT((holder->transform()->LocalPosition() - rest).Magnitude(), 1e-4f) << "the holder jolts";
  EXPECT_FALSE(holder->GetComponent<SandboxObject>()->mainSlot()->eventCollider()->Enabled());
  host.StepSeconds(0.2f);
  EXPECT_FALSE(back);
  host.StepSeconds(0.1f);
  EXPECT_TRUE(holder->GetComponent<SandboxObject>()->mainSlot()->eventCollider()->Enabled());
}

TEST_F(SalonSmallToysTest, APhotoTakenOutOfTheFrameReturnsToItsSize) {
  SandboxObject* frame = MakeObject("Frame", {0, 3}, {1, 1});
  SandboxSlot* slot = MakeSlot(frame, "Inside", Tag::None, {0, 0}, {1, 1});
  auto* framing = frame->gameObject()->AddComponent<CustomActionAfterPlacePhotoFrame>();
  framing->Scale = {0.5f, 0.5f, 1};
  // Sizes below, at and above 1, none equal to the frame's 0.5, so a photo that merely kept the
  // frame's scale would fail.
  for (float size : {0.7f, 1.0f, 1.2f}) {
    SandboxObject* photo = MakeObject("Photo", {0, 0}, {0.4f, 0.4f});
    photo->gameObject()->AddComponent<P004::CustomActionPhoto>()->CurrentScale = size;
    Hold(slot, photo);
    framing->StartCustomActionAfterPlace(slot, photo, nullptr);
    EXPECT_EQ(photo->mainSlot()->transform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 1));
    // The same frame serves the three photos, so its slot has to be emptied before the next round.
    slot->RemoveObject(photo, world->transform());
    framing->EndCustomActionAfterPlace(slot, photo, nullptr);
    // The photo's size comes back on the three axes alike, taken from its CurrentScale and not
    // from the scale it had before framing.
    EXPECT_EQ(photo->mainSlot()->transform()->LocalScale(), engine::Vector3(size, size, size));
  }
}

TEST_F(SalonSmallToysTest, TheBillboardSwitchesEveryThreeSecondsAndAtOnceWhenTapped) {
  SandboxObject* board = MakeObject("Billboard", {0, 5}, {2, 1});
  GameObject* pictures = GameObject::Create("Pictures", board->transform());
  // Only Ad0 starts active, which makes index 0 the starting point of the counts below.
  for (int i = 0; i < 3; ++i) GameObject::Create("Ad" + std::to_string(i), pictures->transform())->SetActive(i == 0);
  auto* switcher = pictures->AddComponent<Sandbox::SwitchActiveChild>();
  auto* billboard = board->gameObject()->AddComponent<CustomActionAfterClickAdvertising>();
  // The fields are wired by hand before the first step, so the billboard already has its slot and
  // switcher when it starts to run.
  billboard->slot = board->mainSlot();
  billboard->switchActiveChild = switcher;
  host.Step();
  // Gives the index of the first active picture, or -1 when none is active.
  auto shown = [pictures] {
    for (int i = 0; i < 3; ++i)
      if (pictures->transform()->GetChild(i)->gameObject()->ActiveSelf()) return i;
    return -1;
  };
  host.StepSeconds(2.9f);
  EXPECT_EQ(shown(), 0);
  // 2.9 s and 0.2 s make 3.1 s, just past the first three-second wait.
  host.StepSeconds(0.2f);
  EXPECT_EQ(shown(), 1);
  board->mainSlot()->onClick().Invoke();
  EXPECT_EQ(shown(), 2) << "at once";
  host.StepSeconds(2.8f);
  EXPECT_EQ(shown(), 2) << "the wait starts again";
  // 3.1 s after the tap the next switch is due, and from the last picture, 2, it wraps round to 0.
  host.StepSeconds(0.3f);
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace salon_test
