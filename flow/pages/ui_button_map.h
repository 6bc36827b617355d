#pragma once
// The scene map of the sandbox pages: a button that unfolds a row of page entries (the template
// entry "Home" last, travelling farthest) on a board, and folds them away again.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

class UIButtonMap : public Sandbox::SandboxMonoBehaviour {
 public:
  // The width of one entry on the UI canvas.
  static constexpr float kItemWidth = 101.0f;
  static constexpr float kFoldDuration = 0.3f;
  static constexpr const char* kIconPath = "Contents/Common/Textures/UI/FreeMap/UI_FreeMapListIcon_{0}.dyn";
  // The entry mode the page change reports.
  static constexpr int kEntryMode = 3;

  // The page whose sandbox controller initialised last; the map hub hides the map.
  static inline PageNumber currentScene = PageNumber::None;

  std::string openSoundEvent;
  std::string closeSoundEvent;
  engine::Ref<engine::Transform> _openTrans;
  engine::Ref<engine::Transform> _closeTrans;
  engine::Ref<engine::Image> _boardImage;
  engine::Ref<engine::Transform> _homeTrans;
  std::vector<PageNumber> _sceneList;
  engine::Ease _tweenEase = engine::Ease::OutBack;
  float _itemSpacing = 20.0f;
  float _rightBorder = 90.0f;

  void Awake() override;

  // Shows the closed-state icon when closed and the open-state one when open.
  void SwitchIcon(bool open);
  void SwitchFold(bool open);

  bool isOpen() const { return _isOpen; }
  float animationRatio() const { return _animationRatio; }
  const std::vector<engine::Ref<engine::Transform>>& itemList() const { return _itemList; }

  template <class V>
  void VisitFields(V& v) {
    v("openSoundEvent", openSoundEvent);
    v("closeSoundEvent", closeSoundEvent);
    v("_openTrans", _openTrans);
    v("_closeTrans", _closeTrans);
    v("_boardImage", _boardImage);
    v("_homeTrans", _homeTrans);
    v("_sceneList", _sceneList);
    v("_tweenEase", _tweenEase);
    v("_itemSpacing", _itemSpacing);
    v("_rightBorder", _rightBorder);
  }

 private:
  void OnClick();
  void OnItemClick(engine::Transform* item);
  // The board's width and the entries' places for the fold ratio.
  void Layout(float ratio);
  void ShowItems(bool visible);
  void SetBoardWidth(float width);

  bool _isOpen = false;
  float _animationRatio = 0.0f;
  engine::Tween _tween;
  std::vector<engine::Ref<engine::Transform>> _itemList;
};
