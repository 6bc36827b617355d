#pragma once
// The drink locker beside the drink machine: its screen shows one drink mix at a time as a little
// sum of pictures (two or three ingredients and the drink), in a shuffled order, a new one sliding
// in every 30 s, on a tap on the screen or on the screen's arrows; and its booklet of recipe
// pages, turned with two page buttons.

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace P004 {

class DrinkPageItem : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<engine::Text> text;

  template <class V>
  void VisitFields(V& v) {
    v("text", text);
  }

  void InitPage(int pageIndex);
  int pageIndex() const { return _pageIndex; }

 private:
  int _pageIndex = 0;
};

class DrinkPageController : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr float kTurnSeconds = 0.25f;
  static constexpr float kParked = -1000.0f;

  int pageCount = 0;
  float pageWidth = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> drinkPagePrefabs;

  template <class V>
  void VisitFields(V& v) {
    v("pageCount", pageCount);
    v("pageWidth", pageWidth);
    v("drinkPagePrefabs", drinkPagePrefabs);
  }

  void LastPage() { Turn(false); }
  void NextPage() { Turn(true); }
  DrinkPageItem* GetDrinkPage() const;
  bool pageLock() const { return _pageLock; }
  int currentPage() const { return _curPageIndex; }

  void Awake() override;

 private:
  void Turn(bool forward);

  int _curPageIndex = 1;
  bool _pageLock = false;
  std::map<int, engine::Ref<DrinkPageItem>> _drinkPages;
};

class CustomActionDrinkLocker : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kThreeParts = "Contents/P004Garden/Prefabs/DrinkMix_1+1+1.prefab";
  static constexpr const char* kTwoParts = "Contents/P004Garden/Prefabs/DrinkMix_1+1.prefab";
  static constexpr float kSlideSeconds = 2.0f;

  engine::Ref<DrinkPageController> pageController;
  std::vector<std::string> BlackList;
  float screenScrollInterval = 30.0f;

  template <class V>
  void VisitFields(V& v) {
    v("pageController", pageController);
    v("BlackList", BlackList);
    v("screenScrollInterval", screenScrollInterval);
  }

  // Slides in the mix at the index: downwards, then the index steps forward (`isDown`), or
  // upwards, then it steps back.
  void CheckSwitchScreen(bool isDown);
  // Builds the mix's sum and slides it in; `onEnd` runs when the slide ends (not when a slide is
  // under way, which this call leaves alone).
  void SwitchScreen(const std::string& drinkMixKey, std::function<void()> onEnd, bool isDown);

  void ClickPageButton(bool right);
  void ClickScreenArrow(bool right);

  const std::vector<std::string>& keys() const { return _randomDrinkMixKeyList; }
  int randomIndex() const { return _randomIndex; }
  bool isRunning() const { return _isRunning; }
  engine::GameObject* shownMix() const { return _lastDrinkMixGo.Get(); }
  // The key of the mix on the screen.
  const std::string& shownKey() const { return _shownKey; }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _leftPageSlot;
  engine::Ref<Sandbox::SandboxSlot> _rightPageSlot;
  engine::Ref<Sandbox::SandboxSlot> _screenSlot;
  bool _canClick = true;
  engine::Ref<engine::GameObject> _lastDrinkMixGo;
  bool _isRunning = false;
  float _time = 0.0f;
  std::vector<std::string> _randomDrinkMixKeyList;
  int _randomIndex = 0;
  bool _emptyLogged = false;
  std::string _shownKey;
};

}  // namespace P004
