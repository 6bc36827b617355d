#pragma once
// The popup base of the fixed launcher, which runs before the view framework and the game's
// container exist: a per-type singleton that instantiates its template from the packaged
// resources under "PopupUI", scales its "View" child in and out, and takes no touches while it
// animates.
//
//   class AOTUIPopupCanUpdate : public AOTUIPopupBase<AOTUIPopupCanUpdate> {
//     std::string GetPrefabPath() override { return "HotfixUI/UIPopupCanUpdate"; }
//   };
//   AOTUIPopupCanUpdate::instance()->Show({});

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

namespace Framework {

// Marks the launcher's popups.
class IAOTUIPopup {
 public:
  virtual ~IAOTUIPopup() = default;
};

// What every launcher popup does, whatever its type.
class AOTUIPopupCore : public IAOTUIPopup {
 public:
  using Callback = std::function<void()>;

  // Shows the popup and calls `callback` once the show animation has ended; nothing (and no
  // callback) while it is shown already.
  virtual void Show(Callback callback);
  // Hides and destroys the popup, then calls `callback`; nothing while it is not shown.
  virtual void Hide(Callback callback);
  virtual std::string GetPrefabPath() { return {}; }
  virtual void OnInit() {}
  virtual void OnDeinit() {}
  // "View" scaled from 0.0001 to 1 in 0.3 s with out-back easing (resp. from 1 to 0.0001 with
  // in-back); the callback runs when the tween completes, never when a later one kills it.
  virtual void PlayShowAnimation(Callback callback);
  virtual void PlayHideAnimation(Callback callback);

  bool isShown() const { return static_cast<bool>(_gameObject); }
  // The popup's instance while it is shown.
  engine::GameObject* gameObject() const { return _gameObject.Get(); }
  engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

  static constexpr float kDuration = 0.3f;
  static constexpr float kHiddenScale = 0.0001f;

 private:
  void PlayScale(float from, float to, bool in, Callback callback);
  void BlockRaycasts(bool block);

  engine::Ref<engine::GameObject> _gameObject;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

template <class T>
class AOTUIPopupBase : public AOTUIPopupCore {
 public:
  // The popup of type T, made on first use and kept for the run.
  static T* instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return _instance.get();
  }

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace Framework
