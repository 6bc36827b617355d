#pragma once
// The state callbacks a doll's body states carry, made by the animation components: the doll runs
// them itself as its animator's body layer moves from one state to another. `StateBaseBehaviour`
// runs as any body state is entered (the doll stands idle only in "aniIdle");
// `StateAniPlayOnceBehaviour` runs, in its place, as an idle show ("aniShow001" to "aniShow003")
// is entered (the body number goes back to 0) and as it is left (the show gives back its count).
// The animation components install their maker at start-up; with none installed a doll runs no
// state callback and only watches its own show end.

#include <memory>

#include "engine/anim/state_machine_behaviour.h"

class DollStateCallbacks {
 public:
  virtual ~DollStateCallbacks() = default;
  // Each call makes a new callback, which one doll keeps for as long as it lives.
  virtual std::unique_ptr<engine::StateMachineBehaviour> MakeStateBaseBehaviour() = 0;
  virtual std::unique_ptr<engine::StateMachineBehaviour> MakeStateAniPlayOnceBehaviour() = 0;

  // The installed maker; none until the animation components install one.
  static inline DollStateCallbacks* instance = nullptr;
};
