#pragma once
// The small buttons that promote the maker's other games: the icon button (a promoted game's
// icon with rounded corners and an optional "ad" mark, changed every 600 frames; its clicks open
// the native more-games dialog, behind the parental gate when it is on), the scene buttons shown
// only on some pages (the big one shakes), the channel's own more-games button, and the labelled
// buttons that hide while the feature is off.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "panels/promotion/web_image.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/page_number.h"

namespace engine {
class GameObject;
class PointerEventData;
class RoundedCorners;
class Texture2D;
}  // namespace engine

enum class MoreGameType : int32_t { moregame_butt_main_entry = 0, moregame_butt_game_own = 1 };
const char* MoreGameTypeName(MoreGameType type);

namespace OSTREL::CommonUI {

class EmbededMoreGameScript : public engine::Behaviour {
 public:
  using PointerUpHandler = std::function<void(engine::GameObject*, engine::PointerEventData&)>;
  // One-shot hook that takes over the next click; its answer becomes the click gate.
  static inline std::function<bool(PointerUpHandler, engine::GameObject*, engine::PointerEventData&)>
      takeOverIconClickOnce;
  // Shows the parental gate in place of the dialog; without it the panels' gate is asked.
  static inline std::function<void()> showParentControllerCallBack;

  bool isDragged = false;
  bool isEmbedded = false;
  MoreGameType moreGameType = MoreGameType::moregame_butt_game_own;
  bool IsShowAdCornerMark = false;
  float CornerSizeScale = 0.3f;
  bool isClickable = true;
  std::string mCurrentUrl;

  void Start() override;
  void Update() override;
  WebImage* rawImage();
  void SetGameIcon();
  void SetCornerMark(const std::string& markType, int roundAngle);
  void OnBeginDragging(engine::GameObject* go, engine::PointerEventData& data);
  void OnUp(engine::GameObject* go, engine::PointerEventData& data);
  void OnMoreGameClicked();
  engine::RawImage* mMarker() const { return mMarker_.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("isEmbedded", isEmbedded);
    v("IsShowAdCornerMark", IsShowAdCornerMark);
    v("CornerSizeScale", CornerSizeScale);
  }

 private:
  engine::Routine StartRoutine();
  engine::Ref<WebImage> _rawImage;
  engine::Ref<engine::RoundedCorners> _RoundScript;
  engine::Ref<engine::RawImage> mMarker_;
};

}  // namespace OSTREL::CommonUI

// Shows a scene's more-games button only on its pages; the big one ("Big" in its name) shakes.
class MoreGameController : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kShakeId = "ShakeRotateEffect";
  bool _isBig = false;

  void Awake() override;
  void Start() override;
  // Big buttons on pages 0 and 1, small ones on pages 3 to 8.
  static bool IsShownOn(bool big, PageNumber page);
  static void PlayShakeRotateEffect(engine::GameObject* go, float duration, float power, int count, float delaytime);

 private:
  engine::Routine Visibility();
};

// The channel's own more-games page, on its channel only.
class MoreWonderfulController : public engine::Behaviour {
 public:
  static constexpr const char* kChannel = "OPPO";
  void Start() override;
};

// Labelled buttons that deactivate themselves once the server has turned the feature off.
class MoreGameButtonScript : public engine::Behaviour {
 public:
  // The Chinese and the English label (a raw or a sprite picture).
  engine::Ref<engine::Graphic> zh, en;
  std::function<void()> OnClick;
  std::string DefaultURL;

  MoreGameButtonScript* Show(std::function<void()> onClickClose = nullptr);
  MoreGameButtonScript* Hide();
  void SetupUI() {}
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("zh", zh);
    v("en", en);
    v("DefaultURL", DefaultURL);
  }
};

class MoreGameBigButton : public engine::Behaviour {
 public:
  // The Chinese and the English label (a raw or a sprite picture).
  engine::Ref<engine::Graphic> zh, en;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("zh", zh);
    v("en", en);
  }
};
