// The bath toys: the tub's bubbles where a swimmer settles, the soap's foam on pets and its fall,
// and the towel rack's sorting groups and saving.

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "pets/actions/custom_action_towel.h"
#include "sandbox/i_object_serializable.h"
#include "scenes/p006_pet_room/custum_action_after_drag_soap.h"
#include "scenes/p006_pet_room/custum_action_after_place_towel.h"
#include "scenes/p006_pet_room/custum_action_after_swimming_bathtub.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

// Counts the saves of its object.
class SaveProbe : public engine::Behaviour, public Sandbox::IObjectSerializable {
 public:
  // Only saving is counted; restoring does nothing, so the count moves solely when something asks
  // this object to save.
  void Serialize() override { ++saved; }
  void Deserialize() override {}
  int saved = 0;
};

class BathToys : public PetRoomFixture {
 protected:
  CustumActionAfterDragSoap* Soap() {
    auto* soap = MakeToy<CustumActionAfterDragSoap>("Obj_P006_Soap", {0, 3}, {0.5f, 0.5f});
    soap->bubbleParticle = GameObject::Create("Bubbles", soap->transform())->AddComponent<engine::ParticleSystem>();
    // Stopped before it is handed out, so a later isPlaying can only come from the soap's own
    // contact hooks.
    soap->bubbleParticle->Stop(true);
    return soap;
  }
  // Walks all direct children instead of stopping at the first match, so a second bubble child
  // fails the test rather than staying hidden behind the first. Returns null when the pet has
  // none.
  static GameObject* PetBubbles(PetBase* pet) {
    engine::Transform* found = nullptr;
    int n = 0;
    for (int i = 0; i < pet->transform()->ChildCount(); ++i)
      if (pet->transform()->GetChild(i)->gameObject()->Name() == CustumActionAfterDragSoap::kPetBubbles) {
        found = pet->transform()->GetChild(i);
        ++n;
      }
    EXPECT_LE(n, 1) << "one bubble child at most";
    return found ? found->gameObject() : nullptr;
  }
};

// The expected place is worked out from the duck's own measures, so the test follows the formula
// and not a fixed point.
TEST_F(BathToys, TheTubBubblesWhereTheSwimmersCentreRestsForAMomentPerEntry) {
  auto* tub = MakeToy<CustumActionAfterSwimmingBathtub>("Obj_P006_Bathtub", {1, 0}, {4, 1});
  SandboxSlot* water = tub->GetComponent<SandboxObject>()->mainSlot();
  SandboxObject* duck = MakeObject("Duck", {1.5f, 0.5f}, {1.0f, 0.6f}, {{"_variety", "Toy"}}, world->transform());
  duck->configs().swimming.swimmingOffset = {0.1f, -0.2f};
  const Vector2 c = water->ClosestLocalPoint(duck, true, false);
  const float w = duck->initialMainSlotExtraRect().width;
  const float a = duck->initialMainSlotExtraAnchor().x;
  // The same swimmer enters twice without leaving, which must give two separate bursts: nothing is
  // remembered between entries.
  tub->StartCustomActionAfterSwimming(water, duck, nullptr);
  tub->StartCustomActionAfterSwimming(water, duck, nullptr);
  ASSERT_EQ(Spawned(CustumActionAfterSwimmingBathtub::kBubbles), 2) << "one burst per entry";
  const SpawnedParticle* bubbles = LastSpawned(CustumActionAfterSwimmingBathtub::kBubbles);
  EXPECT_EQ(bubbles->parent.Get(), water->transform());
  EXPECT_EQ(bubbles->sortGroup, 999);
  EXPECT_FLOAT_EQ(bubbles->destroyTime, 1.2f);
  EXPECT_TRUE(bubbles->autoDestroy);
  const Vector3 at = bubbles->instance->transform()->LocalPosition();
  // The 0.1 is the x of swimmingOffset, and the last term moves from the duck's anchor to the
  // middle of its rect. With an anchor of 0.5 that term is zero; with 0.75 and a width of 1 it
  // moves the bubbles 0.25 to the left. The height takes only the offset, -0.2.
  EXPECT_FLOAT_EQ(at.x, c.x + 0.1f - (a - 0.5f) * w);
  EXPECT_FLOAT_EQ(at.y, c.y - 0.2f);
  EXPECT_EQ(at.z, 0.0f);
}

TEST_F(BathToys, SoapingAPetTwiceMakesOneBubbleChildAtTheOffsetOfItsGradeWhenMade) {
  CustumActionAfterDragSoap* soap = Soap();
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 0));
  // The two grades get different offsets, so the position alone tells which grade was used.
  pet->offsetParticleKid = {0.3f, 0.7f};
  pet->offsetParticleGrown = {1.0f, 2.0f};
  SandboxObject* soapObj = soap->GetComponent<SandboxObject>();
  soap->EnterCustomActionContact(pet->sandboxObject()->mainSlot(), soapObj, nullptr);
  GameObject* bubble = PetBubbles(pet);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->transform()->LocalPosition(), Vector3(0.3f, 0.7f, 0));
  EXPECT_TRUE(bubble->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(soap->bubbleParticle->isPlaying()) << "the soap foams too";
  // The end hook is judged by isEmitting, so nothing is claimed here about particles that are
  // already out.
  soap->EndCustomActionContact(pet->sandboxObject()->mainSlot(), soapObj, nullptr);
  EXPECT_FALSE(bubble->GetComponent<engine::ParticleSystem>()->isEmitting());
  EXPECT_FALSE(soap->bubbleParticle->isEmitting());
  // The pet grows up between the two contacts. A bubble made anew, or moved on reuse, would now
  // stand at (1, 2) instead of (0.3, 0.7).
  pet->SetPetGrade(Sandbox::PetGrade::Adult);
  soap->EnterCustomActionContact(pet->sandboxObject()->mainSlot(), soapObj, nullptr);
  EXPECT_EQ(PetBubbles(pet), bubble) << "reused";
  EXPECT_EQ(bubble->transform()->LocalPosition(), Vector3(0.3f, 0.7f, 0)) << "where it was made";
}

TEST_F(BathToys, SoapOnADollOrAToyMakesNoBubblesAndTheSoapFallsWhenLetGo) {
  // Ground accepts only slots tagged Ground, while Place and Swimming refuse everything, so the
  // soap that is let go cannot settle on the pet or the other objects and has just the floor to
  // land on.
  Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
  Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  CustumActionAfterDragSoap* soap = Soap();
  SandboxObject* soapObj = soap->GetComponent<SandboxObject>();
  // The floor lies at y -3, below the soap's starting height of 3, and is wide enough to be under
  // it.
  SandboxObject* floor = MakeObject("Floor", {0, -3}, {20, 1}, {}, nullptr, Tag::Ground);
  // Both varieties go through the same hook as a pet would. Neither the other object nor the soap
  // itself may foam, so the pet check has to come before either effect.
  for (const char* variety : {"Adult", "Toy"}) {
    SandboxObject* other = MakeObject(std::string("A") + variety, {0, 0}, {1, 1}, {{"_variety", variety}}, world->transform());
    soap->EnterCustomActionContact(other->mainSlot(), soapObj, nullptr);
    EXPECT_EQ(other->transform()->Find(CustumActionAfterDragSoap::kPetBubbles), nullptr) << variety;
    EXPECT_FALSE(soap->bubbleParticle->isPlaying()) << variety;
  }
  PetBase* pet = MakePet();
  SandboxBehaviour* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, pet->sandboxObject()->mainSlot(), soapObj);
  ASSERT_NE(contact, nullptr);
  // The contact is really started, so that ending it leaves a line in the log that is compared
  // below.
  contact->Start();
  soap->EnterCustomActionContact(pet->sandboxObject()->mainSlot(), soapObj, contact);
  // Empties the log of what starting the contact wrote; the next Take then holds only what letting
  // go causes.
  Take();
  soap->StartCustomActionContact(pet->sandboxObject()->mainSlot(), soapObj, contact);
  // The order matters: the contact ends before the ground behaviour is entered, so the soap is
  // never in both at once.
  EXPECT_EQ(Take(), (Lines{"Contact.end", "Ground.enter", "Ground.start"}));
  EXPECT_EQ(soapObj->currentBehaviour()->receiver(), floor->mainSlot());
  EXPECT_FALSE(soap->bubbleParticle->isEmitting()) << "the foaming stops";
  // Relies on the enter hook above having made the bubble child; without it this would dereference
  // null.
  EXPECT_FALSE(PetBubbles(pet)->GetComponent<engine::ParticleSystem>()->isEmitting());
}

TEST_F(BathToys, TheRackHangsTowelsAndSpongesWithTheirGroupsOffUntilTheLastIsTaken) {
  auto* rack = MakeToy<CustumActionAfterPlaceTowel>("Obj_P006_TowelRack", {0, 0});
  SandboxObject* rackObj = rack->GetComponent<SandboxObject>();
  // Both slots carry the Platform tag and differ in name and place, so the rack has to tell the
  // hanging slot by its name.
  SandboxSlot* hang = MakeSlot(rackObj, CustumActionAfterPlaceTowel::kHangSlot, Tag::Platform, {0, 1}, {2, 0.5f});
  SandboxSlot* shelf = MakeSlot(rackObj, "Shelf", Tag::Platform, {0, -1}, {2, 0.5f});
  SandboxObject* towel = MakeObject("Towel", {0, 1}, {0.5f, 0.5f}, {{"_variety", "Towel"}}, world->transform());
  auto* towelLook = towel->gameObject()->AddComponent<Sandbox::CustomActionTowel>();
  auto* towelSaves = towel->gameObject()->AddComponent<SaveProbe>();
  SandboxObject* sponge = MakeObject("Sponge", {0.5f, 1}, {0.5f, 0.5f}, {{"_variety", "Sponge"}}, world->transform());
  SandboxObject* ball = MakeObject("Ball", {0, 1}, {0.5f, 0.5f}, {{"_variety", "Toy"}}, world->transform());
  host.Step();
  // Folded beforehand, so that the Hang look checked below must have been set by the rack.
  towelLook->UpdateTowel(Sandbox::TowelType::Fold);

  SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, hang, towel);
  place->Start();
  Hold(hang, towel);
  rack->StartCustomActionAfterPlace(hang, towel, place);
  EXPECT_FALSE(hang->sortingGroup()->Enabled());
  EXPECT_FALSE(towel->sortingGroup()->Enabled());
  EXPECT_EQ(towelLook->towelType(), Sandbox::TowelType::Hang);
  EXPECT_EQ(towelSaves->saved, 1) << "saved at once";
  // The same hook runs again as it would during a restore. The count stays at 1, because saving
  // while data is being read back is not wanted.
  place->SetIsDeserializing(true);
  rack->StartCustomActionAfterPlace(hang, towel, place);
  EXPECT_EQ(towelSaves->saved, 1) << "not while restoring";
  place->SetIsDeserializing(false);
  Hold(hang, sponge);
  // No behaviour is passed here, so the hook must cope with null when it looks for the restoring
  // flag.
  rack->StartCustomActionAfterPlace(hang, sponge, nullptr);
  EXPECT_FALSE(sponge->sortingGroup()->Enabled());

  // The end hook runs before the slot lets the giver go.
  rack->EndCustomActionAfterPlace(hang, towel, place);
  // Both objects are still in the slot at this point. The towel gets its own group back, but the
  // slot's group stays off for the sponge.
  EXPECT_TRUE(towel->sortingGroup()->Enabled());
  EXPECT_FALSE(hang->sortingGroup()->Enabled()) << "the sponge still hangs";
  // The towel is taken out by hand, as the hook leaves that to the slot. The sponge is now the
  // only object left, so its end hook must count the slot as empty although the sponge is still in
  // it.
  hang->RemoveObject(towel, world->transform());
  rack->EndCustomActionAfterPlace(hang, sponge, nullptr);
  EXPECT_TRUE(hang->sortingGroup()->Enabled()) << "the last one taken";
  EXPECT_TRUE(sponge->sortingGroup()->Enabled());

  Hold(shelf, ball);
  rack->StartCustomActionAfterPlace(shelf, ball, nullptr);
  EXPECT_TRUE(ball->sortingGroup()->Enabled()) << "neither the hanging slot nor a towel";
  // A sponge that was accepted on the hanging slot is ignored on the shelf: the variety alone is
  // not enough to switch a group off.
  rack->StartCustomActionAfterPlace(shelf, sponge, nullptr);
  EXPECT_TRUE(sponge->sortingGroup()->Enabled());
}

}  // namespace
}  // namespace pet_room_test
