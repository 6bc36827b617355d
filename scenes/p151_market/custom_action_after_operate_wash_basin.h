#pragma once
// The market's wash basin. A bath bomb dropped into its bomb slot travels along the helper's path
// through the water and shrinks away over `dur` seconds, while the water's swirl follows it and
// runs through the bomb's colours and the water turns, step by step, to their average. A bomb with
// a picture floats it up on the water; one without fills the basin with bubbles. Whatever is put
// into the water sinks in at its lower part and splashes. The faucet runs the tap and washes a
// colour out in `dur1` seconds, using the bomb up.

#include <string>
#include <vector>

#include "effects/shadertoy/shader_toy_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p151_market/bath_ball.h"

class CustomActionAfterOperateWashBasin : public Sandbox::SandboxMonoBehaviour,
                                          public Sandbox::ICustomActionAfterPlace,
                                          public IPrefabRequiredAssets {
 public:
  static constexpr const char* kBubblePath = "Particles/Prefabs/p151/P151_Bubble.prefab";
  static constexpr const char* kBathBombSound = "P151Market_BathBomb";
  static constexpr const char* kFaucetSound = "P151Market_Faucet";
  static constexpr const char* kFallIntoWaterSound = "P151Market_FallInto_Water";
  static constexpr const char* kFaucetAnimation = "aniPlay";
  static constexpr const char* kAlpha = "_Alpha";
  static constexpr const char* kPicture = "iChannel0";
  // The swirl's point lives in a square of this side over the water's bounds.
  static constexpr float kSplatSquare = 200.0f;
  static constexpr float kPictureFadeOut = 1.0f;
  static constexpr int kBubbleSortGroup = 100;

  engine::Ref<WashBasinHelper> helper;
  engine::Ref<Sandbox::SandboxSlot> bathBallContainer;
  engine::Ref<Sandbox::SandboxSlot> washBasinContainer;
  engine::Ref<Sandbox::SandboxSlot> petContainer;
  engine::Ref<engine::BoxCollider2D> box2d;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshRenderer> meshRenderer2;
  engine::Ref<ShaderToyRenderer> shaderToyRenderer;
  float dur = 5.0f;
  float dur1 = 1.0f;
  engine::Ref<Sandbox::SandboxSlot> clickSlot;
  engine::Ref<engine::SkeletonAnimation> anim;

  bool isChanging() const { return _isChanging; }
  bool isChanged() const { return _isChanged; }
  engine::GameObject* bubblePar() const { return _bubblePar.Get(); }

  void Start() override;
  void OnDestroy() override;
  void OnClickFaucet();
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.push_back(kBubblePath); }

  template <class V>
  void VisitFields(V& v) {
    v("helper", helper);
    v("bathBallContainer", bathBallContainer);
    v("washBasinContainer", washBasinContainer);
    v("petContainer", petContainer);
    v("box2d", box2d);
    v("meshRenderer", meshRenderer);
    v("meshRenderer2", meshRenderer2);
    v("shaderToyRenderer", shaderToyRenderer);
    v("dur", dur);
    v("dur1", dur1);
    v("clickSlot", clickSlot);
    v("anim", anim);
  }

 private:
  engine::Routine Change(engine::Ref<engine::Transform> bomb, std::vector<engine::Color> colors, std::string picPath);
  engine::Routine CleanWater();
  void ShowPicture(const std::string& picPath);
  void UseUp(Sandbox::SandboxObject* bomb);
  engine::Material* PictureMaterial();
  ShaderToyRendererAsset* Water();
  engine::Color WaterColor();
  void SetWaterColor(const engine::Color& color);

  bool _isChanging = false;
  bool _isChanged = false;
  engine::RoutineHandle _changeCor;
  engine::Ref<engine::GameObject> _bubblePar;
  int _listener = 0;
};
