// End to end: a suit item built by its own deployer, dropped on a real doll's suit slot, goes
// through the wear behaviour to the doll's dressing deployer, which puts the suit's pictures on.

#include <gtest/gtest.h>

#include "dolls/npc_manager.h"
#include "dolls/suit_deployer.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "dolls/tests/dressing_fixture.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"

namespace dolls_test {
namespace {

// Looking up a behaviour needs both the manager's hooks and the character classes registered.
// These registrations reach beyond one test, so the destructor takes them back.
class DollWearTest : public DressingTest {
 protected:
  DollWearTest() {
    Sandbox::SandboxBehaviourManager::InstallHooks();
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
  }
  ~DollWearTest() override {
    Sandbox::SandboxBehaviourManager::ResetForTests();
    Sandbox::SandboxCharacterBehaviours::UnregisterClasses();
  }
};

TEST_F(DollWearTest, ASuitDroppedOnTheDollDressesItInThatSuit) {
  // Of suit 2 just the left leg has a picture, so that is the slot checked at the end. The second
  // picture is the suit item's own.
  Add("Spines/Npc/images/dress/legL/cloth002_legL.dyn");
  Add("Contents/DressUp/Suit/Suit002.dyn", 40, 60);
  Doll d = MakeDoll();
  auto* npc = d.generator->gameObject()->AddComponent<NpcManager>();
  // Start values that differ from the expected result: true and -1 must become false and 2, which
  // proves that wearing wrote them.
  npc->isDiyDress = true;
  npc->diyIndex = -1;
  SandboxSlot* slot = NewSlot(d.obj, "Suit", {0, 0, 0}, {2, 2},
                              {{"_slotTag", static_cast<int>(SandboxSlot::SlotTag::Wearable)}, {"_maxObjectCount", 2}});
  slot->transform()->SetParent(d.obj->transform()->Find("AllItems"), false);

  // The number in the item's name ties the test together: Suit002 gives suit index 2, and with it
  // the cloth002 picture on the leg.
  SandboxObject* item = NewObject("Suit002", {3, 0, 0}, nullptr,
                                  {{"_variety", "Suit"}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
  SandboxSlot* main = NewSlot(item, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  // The children, collider and generator are all in place before the item is activated; after that
  // the generator must have a suit deployer.
  GameObject* drag = GameObject::Create("drag", main->transform());
  GameObject::Create("Sprite", drag->transform())->AddComponent<engine::SpriteRenderer>();
  GameObject::Create("SpriteS", drag->transform())->AddComponent<engine::SpriteRenderer>();
  GameObject::Create("fold", main->transform());
  main->gameObject()->AddComponent<engine::PolygonCollider2D>();
  auto* suitGenerator = main->gameObject()->AddComponent<DeployersGenerator>();
  Activate(item);
  ASSERT_NE(suitGenerator->suitDeployer(), nullptr);

  // No drag is played out: the behaviour for this slot and item is fetched directly, then entered
  // and started by hand in that order.
  Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, slot, item);
  ASSERT_NE(wear, nullptr);
  wear->Enter(nullptr);
  wear->Start(nullptr, nullptr);
  EXPECT_EQ(d.cloth()->SuitIndex(), 2);
  EXPECT_FALSE(d.cloth()->DiySuit());
  EXPECT_EQ(Shown(d, "legL"), "Spines/Npc/images/dress/legL/cloth002_legL.dyn");
  EXPECT_FALSE(npc->isDiyDress);
  EXPECT_EQ(npc->diyIndex, 2);
  // The flag checked is the main slot's own, not that of the item object above it.
  EXPECT_FALSE(main->gameObject()->ActiveSelf()) << "the item itself is put away";
}

}  // namespace
}  // namespace dolls_test
