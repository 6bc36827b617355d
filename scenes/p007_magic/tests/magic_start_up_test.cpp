/*
 * Runs the magic room's start-up, then looks up five toy names in the component registry, which
 * must know every one of them.
 */
#include "scenes/p007_magic/magic_start_up.h"

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"

TEST(MagicStartUpTest, NamesTheMagicRoomsToysForTheContentFiles) {
  MagicStartUp::Run();
  for (const char* name : {"CustumActionAfterPlacePot", "CustumActionSkinColorTube", "CustumActionSpoon",
                           "CustumActionAfterDragMagicPotions", "CustomActionAfterContactMagicRevertSkin"})
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}
