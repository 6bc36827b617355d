#pragma once
// The testers' tools of the debug panel and the limit on dolls per scene. Every page marks the
// class initialised; filling the panel and watching for its gesture are left to a tester build.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class InitDebugButtons {
 public:
  // The most dolls that may stand placed in one scene.
  static inline int npcMaxCount = 21;
  // The in-game log console's object; nothing registers one, so its two buttons do nothing.
  static inline engine::Ref<engine::GameObject> inGameDebugConsole;

  static void Init() { s_isInitialized = true; }
  static bool IsInitialized() { return s_isInitialized; }

  // The tools below live in the library flow_pages_debug, which the game's code image carries only
  // in builds with MOSSFOLD_DEBUG_BUTTONS; nothing in the game calls them.

  // Adds the buttons to the debug panel, in their fixed order.
  static void AddDebugButtons();
  // Shows the panel on the frame F1 goes down or exactly four touches are on the screen.
  static engine::Routine CheckInput();

  // The side of the square test textures; smaller in tests.
  static inline int testTextureSize = 2048;
  // The test textures held by the texture buttons.
  static size_t TestTextureCount();
  static void ResetForTests();

 private:
  static inline bool s_isInitialized = false;
};
