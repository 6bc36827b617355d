/*
 * Declares the gesture state, the scene references and the limits that the paster's methods share.
 * Init has to supply the sprite, the limits and the canvases, and Start the camera and the
 * transform, before Update can move or scale anything.
 */
#pragma once
// A picture laid over the suit to be stamped into the part canvases: one finger drags it, two
// resize it (the scale is brought back into its limits on release), the `yes` button stamps it and
// the `close` button drops it; either way it fades out and removes itself.

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/sandbox_mono_behaviour.h"

class DoodlingSceneManager;

class Paster : public Sandbox::SandboxMonoBehaviour {
 public:
  enum class TouchType { None = 0, Move = 1, Click = 2, Zoom = 3 };
  // Marks a point as not set. Infinity equals itself, unlike NaN, so IsNone can use a plain
  // comparison.
  static constexpr float kNone = std::numeric_limits<float>::infinity();
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kCorrectTime = 0.1f;

  // Called once, at the start of DestroyPaster; `draw` is true for `yes` and false for `close`.
  std::function<void(Paster*, bool draw)> onDestroy;
  // Thickness of the frame bars, also added to their length so that they meet at the corners.
  engine::Vector2 defaultSize{0.1f, 0.1f};
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::SpriteRenderer> left;
  engine::Ref<engine::SpriteRenderer> right;
  engine::Ref<engine::SpriteRenderer> bottom;
  engine::Ref<engine::SpriteRenderer> top;
  engine::Ref<engine::GameObject> close;
  engine::Ref<engine::GameObject> yes;
  // Follows the x scale of `icon` and sizes the frame during a zoom.
  float curScale = 1;
  engine::Vector2 iconSize{0, 0};
  std::vector<engine::Ref<engine::GameObject>> canvasGoList;
  engine::Ref<DoodlingSceneManager> manager;
  // Set once and never cleared: it stops Update and makes a second DestroyPaster do nothing.
  bool isDestory = false;
  TouchType touchType = TouchType::None;
  // True from a press on the picture until release; a press that hits just a button leaves it
  // alone.
  bool _touchDown = false;
  engine::Vector3 prePos1{kNone, kNone, kNone};
  engine::Vector3 prePos2{kNone, kNone, kNone};
  float moveThreshold = 0.05f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Transform> targetTransform;
  float dragMoveDamp = 0.01f;
  engine::Vector3 dragOffset;
  float pasterMaxScale = 2;
  float pasterMinScale = 0.5f;

  // Hands over the fields set from outside; the others are filled by Init and Start or change
  // during gestures.
  template <class V>
  void VisitFields(V& v) {
    v("defaultSize", defaultSize);
    v("sprite", sprite);
    v("icon", icon);
    v("line", line);
    v("left", left);
    v("right", right);
    v("bottom", bottom);
    v("top", top);
    v("close", close);
    v("yes", yes);
  }

  void Init(engine::Sprite* sp, float maxScale, float minScale, const std::vector<engine::Ref<engine::GameObject>>& goList);
  void DestroyPaster(bool draw);
  void UpdateLine(engine::Vector2 size);
  void ShowLine(bool show);
  void Zoom();
  void ZoomCorrectBoundary();

 protected:
  void Start() override;
  void Update() override;

 private:
  // Testing x is enough, because the code clears a point by setting its three parts together.
  static bool IsNone(const engine::Vector3& p) { return p.x == kNone; }
  bool Hits(const engine::Vector3& screen, engine::GameObject* go) const;
  void Drag(const engine::Vector3& screen);
  void SetCanvasesPaint(bool canPaint);
};
