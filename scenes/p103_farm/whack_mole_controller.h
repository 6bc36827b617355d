#pragma once
// The farm's whack-a-mole field: gophers pop up one after another at random free places of the
// field that lie within the camera's view, one each `interval` seconds after `delay`.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class RectTransform;
}  // namespace engine

class Gopher;

class WhackMoleController : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kGopherPath = "Contents/P103Planting/Prefabs/P103_Gopher.prefab";
  static constexpr const char* kCanvasName = "QVRendererClipperCameraCanvas";
  static constexpr const char* kFindingCanvas = "尝试寻找QVRendererClipperCameraCanvas-------------";
  static constexpr int kTries = 20;

  // Settings of the template.
  engine::Ref<engine::BoxCollider2D> col;
  engine::Vector2 gopherSize{1.35f, 0.6f};
  float delay = 0.0f;
  float interval = 1.5f;

  void Update() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // The place is clear of every gopher that is up and strictly inside the view.
  bool IsFree(engine::Vector2 at) const;
  bool InView(engine::Vector2 at);

  size_t gopherCount() const { return gopherPos.size(); }
  const std::map<const Gopher*, engine::Vector2>& gophers() const { return gopherPos; }

  template <class V>
  void VisitFields(V& v) {
    v("col", col);
    v("gopherSize", gopherSize);
    v("delay", delay);
    v("interval", interval);
  }

 private:
  bool FindCanvas();
  bool TryGopher();
  void PlaceGopher(engine::Vector2 at);

  float _countingTime = 0.0f;
  std::map<const Gopher*, engine::Vector2> gopherPos;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::RectTransform> _canvasRect;
  std::array<engine::Vector3, 4> _cameraCorners{};
};
