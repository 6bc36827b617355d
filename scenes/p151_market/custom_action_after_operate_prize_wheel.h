#pragma once
// The market's prize wheel. A tap spins it for 2.8 s onto one of six prize levels drawn by weight;
// a sound and a particle tell how good the prize is, and the level's next prize pops out of the
// machine, jumps to its landing point and drops onto what lies below. Levels 0 to 2 hand out their
// list once and leave the draw; levels 3 to 5 start their list again. How far each level has got is
// saved with the wheel.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterOperatePrizeWheel : public Sandbox::SandboxMonoBehaviour,
                                           public Sandbox::IObjectSerializable,
                                           public IPrefabRequiredAssets {
 public:
  static constexpr int kLevels = 6;
  // Levels below this hand out their list once.
  static constexpr int kLimitedLevels = 3;
  static constexpr float kSpinTime = 2.8f;
  static constexpr float kCelebrateTime = 0.2f;
  static constexpr float kJumpTime = 0.5f;
  static constexpr const char* kSpinSound = "P151Market_Wheel";
  static constexpr const char* kPrizeOneParticle = "Particles/Prefabs/p151/P151_prizeone.prefab";
  static constexpr const char* kPrizeFourParticle = "Particles/Prefabs/p151/P151_prizefour.prefab";
  static constexpr const char* kPrizeSixParticle = "Particles/Prefabs/p151/P151_prizesix.prefab";
  static constexpr const char* kBadConfig = "请检查奖品配置！";

  engine::Ref<engine::SkeletonAnimation> anim;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  engine::Ref<engine::Transform> createPos;
  engine::Ref<engine::Transform> fallPos;
  std::vector<int> winningProbability = std::vector<int>(kLevels, 0);
  std::vector<std::string> prize0Path, prize1Path, prize2Path, prize3Path, prize4Path, prize5Path;
  engine::Vector2 offset1, offset2, offset3;

  const std::vector<int>& prizeIndex() const { return _prizeIndex; }
  const std::vector<int>& invalid() const { return _invalid; }
  bool isRotating() const { return _isRotating; }

  // The saved entry of a level: "PrizeLevel" + variety + level + "_Index".
  static std::string LevelKey(const std::string& variety, int level);
  // The winner of a draw of `a` among the levels not in `invalid` (level 5 always takes part).
  static int Winner(const std::vector<int>& weights, const std::vector<int>& invalid, int a);

  void Awake() override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void OnTap();

  template <class V>
  void VisitFields(V& v) {
    v("anim", anim);
    v("mainSlot", mainSlot);
    v("createPos", createPos);
    v("fallPos", fallPos);
    v("winningProbability", winningProbability);
    v("prize0Path", prize0Path);
    v("prize1Path", prize1Path);
    v("prize2Path", prize2Path);
    v("prize3Path", prize3Path);
    v("prize4Path", prize4Path);
    v("prize5Path", prize5Path);
    v("offset1", offset1);
    v("offset2", offset2);
    v("offset3", offset3);
  }

 private:
  engine::Routine WaitingForResult();
  const std::vector<std::string>& Prizes(int level) const;
  int Weight(int level) const;
  bool IsInvalid(int level) const;
  // Hands out the level's next prize; false when there is none to hand out.
  void GivePrize(int level);

  std::vector<int> _prizeIndex = std::vector<int>(kLevels, 0);
  std::vector<int> _invalid;
  bool _isRotating = false;
  int _total = 0;
  int _listener = 0;
};
