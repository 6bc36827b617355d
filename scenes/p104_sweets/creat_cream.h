#pragma once
// The cream pipes over the sweets belt: one of three is chosen by a tap, and the chosen pipe
// squirts its cream onto a cake (or a cream or fruit on it) that stands under it with room on
// top, once the child has handled that food.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxSlot;
}

class CreatCream : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr int kCreams = 3;
  static constexpr float kRayLength = 2.0f;
  static constexpr int kPassFrames = 5;
  static constexpr const char* kSound = "P104Sweets_Cream";

  std::vector<engine::Ref<Sandbox::SandboxSlot>> Pipelines;
  engine::Ref<Sandbox::SandboxSlot> CurrentSlot;

  static std::string CreamPath(int n);
  void ChangeRay(Sandbox::SandboxSlot* pipe);
  void CreateOneCream(Sandbox::SandboxSlot* slot, int pipeIndex);
  // A tap on a pipe: another pipe than the chosen one becomes the chosen one.
  void OnPipeClicked(Sandbox::SandboxSlot* pipe);
  // The foods under the chosen pipe get cream.
  void CheckUnderPipe();

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("Pipelines", Pipelines);
  }
};
