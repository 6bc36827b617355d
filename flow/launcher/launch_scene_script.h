#pragma once
// The launch scene's panel: an English and a Chinese variant, each with a progress bar, a figure
// that walks along it and a loading text; a health notice and a publication notice. The panel
// shows the variant of the current language.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/launcher/i_launch_scene_script.h"

class LaunchSceneScript : public engine::Behaviour, public ILaunchSceneScript {
 public:
  static constexpr float kProgressDuration = 0.3f;

  engine::Ref<engine::RectTransform> Panel_EN, Panel_CN;
  engine::Ref<engine::Slider> ProgressBar_CN, ProgressBar_EN;
  engine::Ref<engine::RectTransform> Loading_CN, Loading_EN;
  engine::Ref<engine::Text> LoadingText_CN, LoadingText_EN;
  engine::Ref<engine::Text> HealthText;
  engine::Ref<engine::Text> CopyRightText;

  // The set of the current language, chosen when the panel starts.
  engine::Ref<engine::Slider> ProgressBar;
  engine::Ref<engine::RectTransform> Loading;
  engine::Ref<engine::Text> LoadingText;
  engine::Vector2 sourcePos;
  float progressBarWidth = 0.0f;
  std::string loadingStr;
  int loadingStrLength = 0;
  int updateCount = 0;

  void Start() override;
  void OnDestroy() override;

  void ProgressTo(float p) override;
  engine::Routine ProgressToCoroutine(float p) override;
  // Shows 0, 1, 2 and 3 of the loading text's trailing dots in turn, every half second, while
  // the panel is active.
  engine::Routine UpdateText();

  // The first `count` UTF-16 units of a UTF-8 text; "" for a count below 1.
  static std::string Utf16Prefix(const std::string& text, int count);
  static int Utf16Length(const std::string& text);

  template <class V>
  void VisitFields(V& v) {
    v("Panel_EN", Panel_EN);
    v("Panel_CN", Panel_CN);
    v("ProgressBar_CN", ProgressBar_CN);
    v("ProgressBar_EN", ProgressBar_EN);
    v("Loading_CN", Loading_CN);
    v("Loading_EN", Loading_EN);
    v("LoadingText_CN", LoadingText_CN);
    v("LoadingText_EN", LoadingText_EN);
    v("HealthText", HealthText);
    v("CopyRightText", CopyRightText);
  }

 private:
  engine::Routine StartRoutine();
  engine::Tween StartProgressTween(float p);
};
