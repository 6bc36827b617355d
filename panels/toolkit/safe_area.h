#pragma once
// The program's own safe area: a screen whose long side is more than 1.8277777 times its short side
// counts as a notched phone and loses 100 pixels at each end of its long side. GameViewAnchor keeps
// a world object at a point of it; SafeAreaUGUI fits a UI rectangle to it.
//
// The simulated notch tables are kept for the designers' tools; this program has no editor, so they
// never replace the measured area here.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace safe_area {

constexpr float kNotchRatio = 1.8277777f;
constexpr float kNotchInset = 100.0f;

// Long side over short side of the screen above the notch ratio.
bool IsIphoneXSeries();
// `area` less the notch insets on the long side of a notched screen.
engine::Rect WithoutNotch(engine::Rect area);
// `area` with the full screen on the sides that do not conform.
engine::Rect Conformed(engine::Rect area, bool conformX, bool conformY);
// The "New safe area applied to ..." line.
void LogApplied(const std::string& name, const engine::Rect& area);

enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2 };
// Simulated safe areas as fractions of the screen: portrait, then landscape.
struct SimulatedAreas {
  engine::Rect portrait;
  engine::Rect landscape;
};
inline constexpr SimulatedAreas kIPhoneX{{0, 102.0f / 2436, 1, 2202.0f / 2436},
                                         {132.0f / 2436, 63.0f / 1125, 2172.0f / 2436, 1062.0f / 1125}};
inline constexpr SimulatedAreas kIPhoneXsMax{{0, 102.0f / 2688, 1, 2454.0f / 2688},
                                             {132.0f / 2688, 63.0f / 1242, 2424.0f / 2688, 1179.0f / 1242}};

}  // namespace safe_area

class GameViewAnchor : public engine::Behaviour {
 public:
  enum class GameViewAnchorPos {
    Top_Left = 0,
    Top_Right = 1,
    Top = 2,
    Left = 3,
    Right = 4,
    Bottom = 5,
    Bottom_Left = 6,
    Bottom_Right = 7,
    Center = 8
  };
  using SimDevice = safe_area::SimDevice;

  bool ConformX = true;
  bool ConformY = true;
  // The main camera when empty.
  engine::Ref<engine::Camera> followCamera;
  GameViewAnchorPos anchorPostion = GameViewAnchorPos::Top_Left;
  SimDevice Sim = SimDevice::None;
  safe_area::SimulatedAreas NSA_iPhoneX = safe_area::kIPhoneX;
  safe_area::SimulatedAreas NSA_iPhoneXsMax = safe_area::kIPhoneXsMax;

  static bool IsIphoneXSeries() { return safe_area::IsIphoneXSeries(); }
  // The platform's safe area less the notch insets.
  static engine::Rect GetSafeArea();

  void Update() override;

 private:
  void ApplySafeArea(const engine::Rect& area);

  engine::Rect _lastSafeArea;
  GameViewAnchorPos _lastAnchorPos = GameViewAnchorPos::Top_Left;
  int _lastScreenWidth = 0;
  int _lastScreenHeight = 0;
  engine::Vector3 _lastLossyScale;
  bool applied_ = false;
};

namespace OSTREL::MODULE {

class SafeAreaUGUI : public engine::Behaviour {
 public:
  using SimDevice = safe_area::SimDevice;

  SimDevice Sim = SimDevice::None;
  safe_area::SimulatedAreas NSA_iPhoneX = safe_area::kIPhoneX;
  safe_area::SimulatedAreas NSA_iPhoneXsMax = safe_area::kIPhoneXsMax;
  engine::Ref<engine::RectTransform> Panel;
  engine::Rect LastSafeArea;
  bool ConformX = true;
  bool ConformY = true;

  static bool IsIphoneXSeries() { return safe_area::IsIphoneXSeries(); }
  // The full screen less the notch insets (not the platform's safe area).
  static engine::Rect GetSafeArea();

  void Awake() override;
  void Update() override { Refresh(); }

 private:
  void Refresh();
  void ApplySafeArea(const engine::Rect& area);

  bool applied_ = false;
};

}  // namespace OSTREL::MODULE
