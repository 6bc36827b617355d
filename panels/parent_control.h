#pragma once
// The parental gate: three random digits written as words, to be tapped in order on a keypad.
// Three right taps close the gate and report success; a wrong sequence shakes the panel and starts
// over with the same digits. ParentGate is the one entry that grown-up links go through.
//
// The gate's template holds the layout: "container" (the body), "mask", "closeBtn", "title1",
// "title2", "targetTexts", the entry slots "display0" to "display2" and the ten keys named by
// their digits; the manager binds them by name.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "panels/base_panel.h"

class RandomSource;

class ParentControlScript : public BasePanel {
 public:
  static constexpr float kCloseTime = 0.5f;
  static constexpr float kShakeTime = 0.2f;

  // Called with true after a right entry, when the gate has closed; never with false.
  std::function<void(bool)> OnValidated;
  engine::Ref<engine::Text> title1;
  engine::Ref<engine::Text> title2;
  std::vector<engine::Ref<engine::Text>> displayText;
  std::vector<engine::Ref<engine::Graphic>> numBtns;
  engine::Ref<engine::Text> targetTexts;
  std::array<int, 3> targetNums{0, 0, 0};
  std::array<int, 3> displayNums{-1, -1, -1};
  int clickCount = 0;

  // The digits' source (the shared generator by default); tests seed their own.
  static void SetRandomSource(RandomSource* source);

  // Binds the named parts of the gate's layout below the panel.
  void BindByNames();
  // Opens from `tran`, which is also where the gate closes toward (`isChinese` is not used).
  void Show(bool isChinese, engine::Transform* tran);
  std::array<int, 3> GenerateNums() const;
  // A single space for an empty slot, else the digit.
  std::string GetDisplay(int inx) const;
  bool ValidateInput(const std::string& input) const;
  // A tap of the key of digit `d`.
  void OnNumClick(int d);

 protected:
  engine::Routine StartRoutine() override;

 private:
  void RefreshSlots();
  void ClearSlots();
};

class ParentControlManager {
 public:
  static constexpr const char* kLandscapeTemplate = "ParentControlL";
  static constexpr const char* kPortraitTemplate = "ParentControlP";

  // Makes the gate from its template on `renderCanvas` (the scene's first canvas when none) and
  // opens it from `tran`; nullptr (logged) without a template or a canvas.
  static ParentControlScript* Show(bool isLandscape, std::function<void(bool)> onValidated,
                                   engine::Canvas* renderCanvas = nullptr, engine::Transform* tran = nullptr);
};

// Every outward link of the game goes through here: with the parent control on
// (SettingAsset.IsParentControlEnable) the link opens only once the gate is solved; a wrong entry
// or a closed gate opens nothing. With it off, the link opens at once.
class ParentGate {
 public:
  static bool Enabled();
  // Runs `open` now or after the gate; answers the gate when one was shown.
  static ParentControlScript* Guard(std::function<void()> open, engine::Canvas* renderCanvas = nullptr);
};
