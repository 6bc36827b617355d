#pragma once
// The map hub: a sandbox page whose buildings lead to the themed pages. After the sandbox page has
// loaded it starts the map's idle life (buildings that squash in turn, speech bubbles that pop up
// in pairs, a jumping sword-fish) and its music; GotoPage is the one way its entrances change page.

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "flow/pages/sandbox_scene.h"

class P101Main : public SandboxScene {
 public:
  P101Main() { SetCurrentScene(PageNumber::P101); }

  // Between a tap on an entrance and the page change, input is locked this long.
  static constexpr float kGotoWait = 1.5f;
  static constexpr int kGotoEntryMode = 6;
  // Each building waits, then squashes and springs back; after the last one the map rests.
  static constexpr float kPulseWait = 2.0f;
  static constexpr float kPulseTime = 0.4f;
  static constexpr float kPulseStretch = 1.2f;
  static constexpr float kPulseRest = 8.0f;
  // A pair of bubbles grows, stays and shrinks.
  static constexpr float kBubbleGrowTime = 0.5f;
  static constexpr float kBubbleShowTime = 5.0f;

  // The map page loaded last; set when its preload starts.
  static inline engine::Ref<P101Main> Instance;

  std::vector<engine::Ref<engine::Transform>> buildings;
  // In pairs that never show together: 0 and 1, 2 and 3, ...
  std::vector<engine::Ref<engine::Transform>> bubbles;
  engine::Ref<engine::SkeletonAnimation> swordFish;
  int lastIndex1 = -1;
  int lastIndex2 = -1;

  // The two bubbles to show next among `count`: neither one of the last two shown, and not a
  // pair. None when no allowed index is left for either pick.
  static std::optional<std::pair<int, int>> PickBubbles(int count, int last1, int last2);

  // Locks input, plays the leaving sound, waits, unlocks and asks for the page.
  engine::Routine GotoPage(PageNumber pageNumber);
  // Shows the next pair of bubbles and, once they have gone, the next; with fewer than two
  // bubbles, or no allowed pair, nothing.
  void ShowBubble();
  // "aniIdle" once, "aniJump" once, and again.
  void SwordFishJump();
  // The endless pulse of the buildings, started by the preload.
  engine::Sequence buildingPulses() const { return _buildingPulses; }

  template <class V>
  void VisitFields(V& v) {
    SandboxScene::VisitFields(v);
    v("buildings", buildings);
    v("bubbles", bubbles);
    v("swordFish", swordFish);
  }

 protected:
  // The sandbox page's preload, then the map's idle life.
  engine::Routine Preload() override;

 private:
  engine::Sequence PulseBuildings() const;

  engine::Sequence _buildingPulses;
};
