#pragma once
// The sweets factory's cake dispenser: every CreateInterval seconds of visible belt time it puts a
// random one of the twenty cakes onto the belt, while fewer than MaxCake factory cakes exist. Only
// a dispenser that is there while its page preloads makes cakes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CreatCake : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr int kCakeLooks = 20;

  engine::Ref<engine::Transform> CreatePos;
  float CreateInterval = 4.0f;
  engine::Ref<Sandbox::SandboxSlot> BeltContainer;
  int MaxCake = 10;

  float gameTime = 0.0f;
  bool cancreate = false;

  // The dispenser made last; a destroyed one reads as none.
  static engine::Ref<CreatCake> instance;
  // The live factory cakes counted while a dispenser exists.
  static int CakeCount() { return _cakeCount; }
  static void SetCakeCount(int count) { _cakeCount = count; }

  // Whether the page is still preloading (the page base's flag; tests set their own).
  static std::function<bool()> pageIsPreloading;

  // "Contents/P104Sweets/Prefabs/FactoryFood/FactoryCake_P104_0nn.prefab" for n from 1 to 20.
  static std::string CakePath(int n);
  // Makes one cake at CreatePos and places it onto the belt.
  void MakeCake();

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("CreatePos", CreatePos);
    v("CreateInterval", CreateInterval);
    v("BeltContainer", BeltContainer);
    v("MaxCake", MaxCake);
  }

 private:
  static inline int _cakeCount = 0;
  engine::Ref<Sandbox::SandboxObject> _belt;
};
