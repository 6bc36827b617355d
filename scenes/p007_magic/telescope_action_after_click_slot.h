#pragma once
// The magic room's telescope: a tap swings the scene camera up to the top right of the scene and
// zooms in on a starry sky with a meteor sound, with the scene's input off; the next touch anywhere
// zooms back out, lets the stars fade and gives the input back.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_system.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

// What the telescope moves: the scene camera's place over its movable range (0 to 1 a side) and
// its zoom (the orthographic size).
class ITelescopeCamera {
 public:
  virtual ~ITelescopeCamera() = default;
  virtual engine::Vector2 normalizedPosition() const = 0;
  virtual void SetNormalizedPosition(engine::Vector2 position) = 0;
  virtual float orthographicSize() const = 0;
  virtual void SetOrthographicSize(float size) = 0;
};

class TelescopeActionAfterClickSlot : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kStarEffect = "Particles/Prefabs/P008Coloring/P008_SenceStar.prefab";
  static constexpr int kStarSortGroup = -14999;
  static constexpr float kSkyX = 0.74f;
  static constexpr float kSkyY = 0.99f;

  // The camera the telescope moves; unset, the page's scene camera.
  static inline std::function<ITelescopeCamera*()> cameraSource;

  engine::Ref<engine::Transform> parTF;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<engine::Transform> soundsTF;
  engine::Ref<engine::EventSystem> eventSystem;
  float dur = 1.5f;
  // The zoom on the sky and the scene's own zoom, which the return ends on: the design's camera
  // sizes, set on the template for a scene drawn at another scale.
  float skySize = 3.0f;
  float sceneSize = 5.4f;
  bool isCameraMoving = false;
  bool isPointing = false;
  bool isReverting = false;

  template <class V>
  void VisitFields(V& v) {
    v("parTF", parTF);
    v("slot", slot);
    v("soundsTF", soundsTF);
    v("dur", dur);
    v("skySize", skySize);
    v("sceneSize", sceneSize);
  }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnClick();
  void GetRequiredAssets(std::vector<std::string>& assets) override;

 private:
  static ITelescopeCamera* Camera();
  void ShowStars();
  // Steps the camera each frame for `dur` seconds, then arrives.
  engine::Routine Move(std::function<void(ITelescopeCamera&, float)> step, std::function<void()> arrive);
  engine::Routine Focus();
  engine::Routine Return();
  // Gives the input back when a view is cut short.
  void EndViewEarly();
};
