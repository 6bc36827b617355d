#pragma once
// An ambient character or pet of the map scenes: it acts out a random little scene on request (a
// plot: a sound, a body animation value and a picture in a speech bubble). Its skeleton meshes draw
// through the scene's stencil with both faces.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

class P001Spine : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kBubbleFolder = "Contents/P001Main/Textures/UI/";

  struct Plot {
    std::vector<std::string> AudioKeys;
    // The number of the bubble picture.
    int bubbleInt = 0;

    template <class V>
    void VisitFields(V& v) {
      v("AudioKeys", AudioKeys);
      v("bubbleInt", bubbleInt);
    }
  };

  // The page whose bubble pictures are shown.
  PageNumber poltPage = PageNumber::None;
  bool isNpc = false;
  std::vector<Plot> plots;
  engine::Ref<engine::Transform> soundsTF;

  // "Npc" for a character, "Pet" for a pet.
  std::string variety() const { return isNpc ? "Npc" : "Pet"; }
  // The bubble picture of a page, variety and number: the number with at least three digits.
  static std::string BubblePath(PageNumber page, std::string_view variety, int bubbleInt);

  // Acts out one plot chosen at random, its picture shown in `bubbleGO`.
  void PlayPlot(engine::GameObject* bubbleGO);
  // Shows the whole picture at `dynPath` on the bubble's descendant "Sprite" and plays the bubble's
  // idle state; a missing picture is logged and leaves the bubble as it was.
  void SetBubble(engine::GameObject* bubbleGO, const std::string& dynPath);
  // Every mesh renderer below `root` draws where the stencil is 1, without culling.
  static void SetStencil(engine::Transform* root);

  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("poltPage", poltPage);
    v("isNpc", isNpc);
    v("plots", plots);
    v("soundsTF", soundsTF);
  }
};
