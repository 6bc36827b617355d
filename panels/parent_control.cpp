/*
 * Shows a gate that spells three random digits as words and opens only when the same digits are
 * tapped in on the number keys. The guard decides whether a gate is needed at all, the manager
 * builds it from a template, and the script then compares each third tap with the target. A right
 * answer closes the panel and reports the pass as it goes; a wrong one shakes it and empties the
 * slots. Parts must be bound before the start routine, which writes the words and attaches the
 * keys.
 */
#include "panels/parent_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_shortcuts.h"
#include "fmt/format.h"
#include "foundation/extensions.h"
#include "foundation/foundation_host.h"
#include "foundation/i18n.h"
#include "foundation/my_common_constants.h"
#include "foundation/random_source.h"
#include "foundation/setting_reader.h"
#include "foundation/transform_utility.h"

namespace {

// Not owned: a source set here must outlive the gates that draw from it. While it is null the
// system source is used.
RandomSource* s_random = nullptr;

template <class T>
T* Part(engine::Transform* root, std::string_view name) {
  engine::Transform* found = TransformUtility::GetChildByNameRecursively(root, name);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void ParentControlScript::SetRandomSource(RandomSource* source) { s_random = source; }

void ParentControlScript::BindByNames() {
  engine::Transform* root = transform();
  if (!container) container = Part<engine::RectTransform>(root, "container");
  if (!maskLayer) maskLayer = Part<engine::RectTransform>(root, "mask");
  if (!closeBtn) closeBtn = Part<engine::Graphic>(root, "closeBtn");
  if (!title1) title1 = Part<engine::Text>(root, "title1");
  if (!title2) title2 = Part<engine::Text>(root, "title2");
  if (!targetTexts) targetTexts = Part<engine::Text>(root, "targetTexts");
  // A missing slot is still pushed as an empty entry, so index i keeps meaning slot i. Missing
  // number keys below are left out instead, since each key's digit comes from its name and not its
  // position.
  if (displayText.empty())
    for (int i = 0; i < 3; ++i) displayText.push_back(Part<engine::Text>(root, "display" + std::to_string(i)));
  if (numBtns.empty())
    for (int d = 0; d <= 9; ++d)
      if (auto* key = Part<engine::Graphic>(root, std::to_string(d))) numBtns.push_back(key);
}

void ParentControlScript::Show(bool, engine::Transform* tran) {
  // Kept so that closing flies back to the place the gate opened from.
  mOrigin = tran;
  StartCoroutine(Open(tran, kCloseTime, AnimationCurve()));
}

std::array<int, 3> ParentControlScript::GenerateNums() const {
  RandomSource& random = s_random ? *s_random : MyCommonConstants::SystemRandom();
  std::array<int, 3> nums{};
  // The fraction is cut off, so 0.37 gives 3 and 0.99 gives 9; the min holds a draw of exactly 1.0
  // at 9. Digits may repeat.
  for (int& n : nums) n = std::min(9, static_cast<int>(random.NextDouble() * 10));
  return nums;
}

std::string ParentControlScript::GetDisplay(int inx) const {
  // A negative entry marks an empty slot and is shown as a space.
  if (inx < 0 || inx >= static_cast<int>(displayNums.size()) || displayNums[inx] < 0) return " ";
  return std::to_string(displayNums[inx]);
}

bool ParentControlScript::ValidateInput(const std::string& input) const {
  // Compared as text in order: targets 4, 0, 7 match only "407".
  return input == fmt::format("{}{}{}", targetNums[0], targetNums[1], targetNums[2]);
}

void ParentControlScript::RefreshSlots() {
  for (size_t i = 0; i < displayText.size(); ++i)
    if (engine::Text* slot = displayText[i].Get()) slot->text = GetDisplay(static_cast<int>(i));
}

void ParentControlScript::ClearSlots() {
  displayNums = {-1, -1, -1};
  RefreshSlots();
}

engine::Routine ParentControlScript::StartRoutine() {
  if (title1) title1->text = I18N::Get("PARENT_VERIFY");
  if (title2) title2->text = I18N::Get("NUM_CONTINUE");
  targetNums = GenerateNums();
  ClearSlots();
  if (targetTexts) {
    std::string words[3];
    // A target of 4 is looked up under the key NUM_4, so the answer is shown as a word and not as
    // a figure.
    for (int i = 0; i < 3; ++i) words[i] = I18N::Get("NUM_" + std::to_string(targetNums[i]));
    // The words stand further apart in Chinese.
    targetTexts->text = I18N::isChinese() ? fmt::format("{0}         {1}         {2}", words[0], words[1], words[2])
                                          : fmt::format("{0}     {1}     {2}", words[0], words[1], words[2]);
  }
  for (const engine::Ref<engine::Graphic>& key : numBtns) {
    engine::Graphic* graphic = key.Get();
    if (!graphic) continue;
    // The key's object name is its digit: the object named "7" enters 7.
    const int digit = std::atoi(graphic->gameObject()->Name().c_str());
    engine::Ref<ParentControlScript> self(this);
    OSTREL::Extensions::OnUpClick(
        graphic->gameObject(),
        [self, digit](engine::GameObject*, engine::PointerEventData&) {
          if (ParentControlScript* gate = self.Get()) gate->OnNumClick(digit);
        },
        true);
  }
  // The base start binds the close button. Leaving that way doesn't touch OnValidated, so the
  // guarded action isn't run.
  co_await BasePanel::StartRoutine();
}

void ParentControlScript::OnNumClick(int d) {
  PlaySound(kButtonSound);
  // The count is the next slot to fill, 0 to 2; any other value starts again from the first.
  if (clickCount < 0 || clickCount > 2) clickCount = 0;
  displayNums[clickCount] = d;
  ++clickCount;
  RefreshSlots();
  // After the first and second tap the count is 1 and 2 and the gate waits; the third makes it 3
  // and the check follows.
  if (clickCount <= 2) return;
  clickCount = 0;
  std::string input;
  // Reads back what the slots show, falling back to the stored digit where the template has no
  // such slot.
  for (size_t i = 0; i < displayText.size(); ++i) input += displayText[i] ? displayText[i]->text : GetDisplay(static_cast<int>(i));
  if (ValidateInput(input)) {
    // The pass is reported from OnClosed, so the guarded action runs once the closing animation is
    // over. Close raises it before destroying the panel, so `this` is still valid there, and a
    // handler set earlier is kept and called afterwards.
    std::function<void()> previous = OnClosed;
    OnClosed = [this, previous] {
      if (OnValidated) {
        PlaySound(kAwardSound);
        OnValidated(true);
      }
      if (previous) previous();
    };
    Close(kCloseTime, AnimationCurve());
    return;
  }
  engine::Transform* body = container ? container->transform() : transform();
  engine::Ref<ParentControlScript> self(this);
  // The wrong digits stay visible during the shake and are cleared on its completion, if the gate
  // still exists.
  engine::DOShakePosition(body, kShakeTime, engine::Vector3(30, 0, 0), 50, 90, false, true).OnComplete([self] {
    ParentControlScript* gate = self.Get();
    if (!gate) return;
    PlaySound(kWrongSound);
    gate->ClearSlots();
  });
}

ParentControlScript* ParentControlManager::Show(bool isLandscape, std::function<void(bool)> onValidated,
                                                engine::Canvas* renderCanvas, engine::Transform* tran) {
  if (!renderCanvas) renderCanvas = engine::Object::FindObjectOfType<engine::Canvas>();
  ENGINE_FAIL_COND_V_MSG(!renderCanvas, nullptr, "The parental gate has no canvas to open on");
  FoundationHost::ChannelServices().GetLanguageByChannel();
  const char* name = isLandscape ? kLandscapeTemplate : kPortraitTemplate;
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(name);
  ENGINE_FAIL_COND_V_MSG(!original, nullptr, std::string("The parental gate has no template ") + name);
  engine::GameObject* made = engine::Object::Instantiate(original, renderCanvas->transform());
  made->transform()->SetLocalScale(engine::Vector3::One());
  made->transform()->SetLocalPosition(engine::Vector3::Zero());
  // The template's parts take their places in the canvas at once, before the gate grows in.
  for (engine::RectTransform* part : made->GetComponentsInChildren<engine::RectTransform>(true))
    part->ForceUpdateRectTransforms();
  // Parts and callback are in place before Show starts the opening.
  auto* gate = made->GetOrAddComponent<ParentControlScript>();
  gate->BindByNames();
  gate->OnValidated = std::move(onValidated);
  gate->Show(false, tran);
  return gate;
}

bool ParentGate::Enabled() {
  const SettingAsset* settings = SettingReader::ScriptableObject();
  // With no settings asset the gate counts as switched off.
  return settings && settings->IsParentControlEnable;
}

// A null result isn't a sign of failure: it is also returned when the link was opened directly.
ParentControlScript* ParentGate::Guard(std::function<void()> open, engine::Canvas* renderCanvas) {
  if (!open) return nullptr;
  if (!Enabled()) {
    open();
    return nullptr;
  }
  // A square screen counts as landscape.
  const bool landscape = engine::Screen::Width() >= engine::Screen::Height();
  // The link is held until the gate reports a pass; if no gate could be made, it stays unopened.
  return ParentControlManager::Show(landscape, [open](bool passed) {
    if (passed) open();
  }, renderCanvas);
}
