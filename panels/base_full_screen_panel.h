#pragma once
// The base of full-screen panels: the background and the content are fitted to the screen's
// aspect ratio, the container fades in and out, and touches can be locked in nested depths.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"

class BaseFullScreenPanel : public engine::Behaviour {
 public:
  static constexpr float kFadeTime = 0.5f;

  engine::Event<> OnBeginOpen;
  engine::Event<> OnEndOpen;
  engine::Event<> OnBeginClose;
  engine::Event<> OnEndClose;

  engine::Ref<engine::Canvas> RootCanvas;
  engine::Ref<engine::CanvasScaler> RootCanvasScaler;
  engine::Ref<engine::CanvasGroup> ContainerCanvasGroup;
  engine::Ref<engine::Transform> BgImgNode;
  engine::Ref<engine::Transform> EntityNode;

  // Screen width / height, the design's, and the design's ratio over the screen's.
  static inline float _mCurResolutionRatio = 1.0f;
  static inline float _mReferenceResolutionRatio = 1.0f;
  static inline float _mFitRatio = 1.0f;

  void Awake() override { OnCreate(); }
  void OnDestroy() override { OnRemove(); }

  virtual void Open(bool withAnime);
  virtual void Close(bool withAnime);
  // Each callback runs once, at the next such phase, and then detaches itself.
  virtual void RegisterOnBeginOpen(std::function<void()> callback) { Once(OnBeginOpen, std::move(callback)); }
  virtual void RegisterOnEndOpen(std::function<void()> callback) { Once(OnEndOpen, std::move(callback)); }
  virtual void RegisterOnBeginClose(std::function<void()> callback) { Once(OnBeginClose, std::move(callback)); }
  virtual void RegisterOnEndClose(std::function<void()> callback) { Once(OnEndClose, std::move(callback)); }

  // Nested: each LockTouch needs its UnlockTouch; the depth never goes below 0.
  void LockTouch();
  void UnlockTouch();
  int LockDepth() const { return _mLockCount; }

  static void PlaySound(const std::string& clipPath);
  // The particle template at the resource path, made under `parent` and fitted like the content.
  engine::ParticleSystem* LoadParticle(const std::string& particlePath, engine::Transform* parent);

 protected:
  virtual void OnCreate();
  virtual void OnRemove();

 private:
  static void Once(engine::Event<>& phase, std::function<void()> callback);
  void SetTouchable(bool touchable);

  int _mLockCount = 0;
};
