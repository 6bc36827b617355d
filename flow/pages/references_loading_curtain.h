#pragma once
// Lists the pictures the loading curtain needs, so that they are present before the curtain's
// template is created; and the note step of the curtain's looping icon animation.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "sandbox/i_prefab_required_assets.h"

class ReferencesLoadingCurtain : public engine::Behaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kFingerClick = "Particles/Prefabs/Loading/FingerClick.prefab";

  // The finger effect, then the icons of every page's three loading looks, each path once.
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  // Adds `path` to both lists unless `paths` holds it already.
  static void AddToAssets(std::vector<std::string>& assets, std::vector<std::string>& paths, const std::string& path);

  // One note of the curtain's animation, just before the icon's scale tween: hides the icon's
  // first child, plays its note as a loading sound, and marks the first and the last note.
  static void PlayNoteStep(engine::Transform* icon, int iconCount, bool& isLastSoundPlayed);
  // "Loading_Note_04" for the 7th icon, else "Loading_Note_" and the icon's place, two digits.
  static std::string NoteSoundName(int siblingIndex);
};
