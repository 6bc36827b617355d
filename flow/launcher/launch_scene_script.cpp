/*
 * StartRoutine picks the widgets of the current language and records the figure's start position
 * and the bar's width. The progress tween and the text loop then work through those chosen fields,
 * so they depend on it having run. Both progress calls share StartProgressTween; the routine form
 * also waits for the tween to end.
 */
#include "flow/launcher/launch_scene_script.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/font.h"
#include "foundation/i18n.h"
#include "foundation/setting_reader.h"
#include "flow/launcher/g.h"

namespace {

// Without a settings asset the defaults of SettingAsset apply; they are static so that the
// returned reference stays valid.
const SettingAsset& Settings() {
  static const SettingAsset defaults;
  const SettingAsset* settings = SettingReader::ScriptableObject();
  return settings ? *settings : defaults;
}

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// The byte length of the UTF-8 sequence that starts with `lead`, and its UTF-16 units.
void Measure(unsigned char lead, size_t& bytes, int& units) {
  // A byte that cannot start a sequence counts as one byte and one unit, so the loops below always
  // advance.
  bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  units = bytes == 4 ? 2 : 1;
}

}  // namespace

// The letter "a" followed by an emoji of four bytes gives 1 + 2 = 3 units from five bytes.
int LaunchSceneScript::Utf16Length(const std::string& text) {
  int length = 0;
  for (size_t i = 0; i < text.size();) {
    size_t bytes = 1;
    int units = 1;
    Measure(static_cast<unsigned char>(text[i]), bytes, units);
    i += bytes;
    length += units;
  }
  return length;
}

// Stops before a character that would pass `count`, so no character is split: for "a" and a
// four-byte emoji, a count of 2 returns just "a". A zero or negative count gives an empty string.
std::string LaunchSceneScript::Utf16Prefix(const std::string& text, int count) {
  size_t end = 0;
  int taken = 0;
  while (end < text.size()) {
    size_t bytes = 1;
    int units = 1;
    Measure(static_cast<unsigned char>(text[end]), bytes, units);
    if (taken + units > count) break;
    taken += units;
    // A sequence cut off at the end of the text would otherwise push `end` past it.
    end = std::min(text.size(), end + bytes);
  }
  return text.substr(0, end);
}

void LaunchSceneScript::Start() { StartCoroutine(StartRoutine()); }

engine::Routine LaunchSceneScript::StartRoutine() {
  const SettingAsset& settings = Settings();
  SetShown(HealthText.Get(), settings.showHealthNotice);
  bool chinese = I18N::isChinese();
  ProgressBar = chinese ? ProgressBar_CN : ProgressBar_EN;
  Loading = chinese ? Loading_CN : Loading_EN;
  LoadingText = chinese ? LoadingText_CN : LoadingText_EN;
  SetShown(Panel_CN.Get(), chinese);
  SetShown(Panel_EN.Get(), !chinese);

  loadingStr = I18N::Get("LOADING");
  if (engine::Text* text = LoadingText.Get()) {
    if (auto* font = engine::Resources::Load<engine::Font>(I18N::Font(true))) text->font = font;
  }
  loadingStrLength = Utf16Length(loadingStr);

  if (engine::Text* copyRight = CopyRightText.Get())
    copyRight->text = chinese && settings.showOstrelGameCode ? settings.GetCopyRightString() : std::string();

  // Must be read before a tween moves the figure, because every later position is measured from
  // it.
  if (engine::RectTransform* figure = Loading.Get()) sourcePos = figure->AnchoredPosition();
  if (engine::Slider* bar = ProgressBar.Get())
    if (auto* rect = bar->gameObject()->GetComponent<engine::RectTransform>()) progressBarWidth = rect->rect().width;
  co_await engine::NextFrame{};
}

engine::Tween LaunchSceneScript::StartProgressTween(float p) {
  engine::Slider* bar = ProgressBar.Get();
  if (!bar) return {};
  // The tween's callbacks copy the references and numbers instead of capturing `this`, so they
  // never touch the script. The slider and figure are checked on each step and may vanish
  // meanwhile.
  engine::Ref<engine::Slider> barRef = ProgressBar;
  engine::Ref<engine::RectTransform> figure = Loading;
  engine::Vector2 start = sourcePos;
  float width = progressBarWidth;
  return engine::Tweens::To<float>(
             [barRef] { return barRef ? barRef->value() : 0.0f; },
             [barRef, figure, start, width](const float& value) {
               engine::Slider* slider = barRef.Get();
               if (!slider) return;
               slider->SetValue(value);
               // The position uses the value read back from the slider, so the figure matches what
               // the bar really holds.
               if (engine::RectTransform* walker = figure.Get())
                 walker->SetAnchoredPosition({start.x + slider->value() * width, start.y});
             },
             p, kProgressDuration)
      .SetTarget(engine::TweenTarget::Of(bar));
}

void LaunchSceneScript::ProgressTo(float p) { StartProgressTween(p); }

engine::Routine LaunchSceneScript::ProgressToCoroutine(float p) {
  auto done = std::make_shared<bool>(false);
  engine::Tween tween = StartProgressTween(p);
  // Without a bar there is no tween, and the routine ends at once.
  if (!tween) co_return;
  // A killed tween counts as ended too; otherwise the routine would wait for ever.
  tween.OnComplete([done] { *done = true; }).OnKill([done] { *done = true; });
  engine::WaitUntil finished{[done] { return *done; }};
  co_await finished;
}

// For a text of 10 units the successive lengths are 7, 8, 9 and 10, then 7 again. The loop ends
// once the component is inactive and has to be started anew after that.
engine::Routine LaunchSceneScript::UpdateText() {
  while (IsActiveAndEnabled()) {
    // A text of fewer than three units has no dots to animate: it shows as much of it as the
    // count allows, never a negative length.
    if (engine::Text* text = LoadingText.Get())
      text->text = Utf16Prefix(loadingStr, loadingStrLength + (updateCount % 4) - 3);
    ++updateCount;
    co_await G::HalfSeconds;
  }
}

void LaunchSceneScript::OnDestroy() {
  // The tween was given the slider as its target, which is how it is found here; killing it also
  // releases a waiting ProgressToCoroutine.
  if (engine::Slider* bar = ProgressBar.Get()) engine::Tweens::KillTarget(bar);
}
