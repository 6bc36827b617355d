#pragma once
// Installs the cross-promotion into the game at start-up: the component types of its templates,
// the bridge's two questions, the client (its hosts from the settings, or from the environment's
// "MOSSFOLD_PROMOTE_URL" for a local service), and the overlay that carries the icon button on the
// map and the tester button that shows the next ready interstitial (also in the testers' debug
// column).

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "platform/ads/platform_start_up.h"

class PromotionStartUp {
 public:
  static void Run();
  static void RegisterComponents();
};

// The platform layer's host of the pages with the cross-promotion's part: the game launch starts
// the client and hands it the settings' log switch (a local service keeps the lines on).
class PromotionPlatformHost : public PlatformHost {
 public:
  static PromotionPlatformHost& Installed();
  bool localService = false;
  void StartupPromoteManager(bool isPromoteLogEnabled) override;
};

// Makes the overlay once the first page shows, when the content's pictures can be served.
class PromotionOverlayLoader : public engine::Behaviour {
 public:
  void Update() override;
};

// The persistent overlay: the icon button shows on the map only; the tester button (shown when
// the environment gives "MOSSFOLD_PROMOTE_TESTER") shows the next ready interstitial.
class PromotionOverlay : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "PromotionOverlay";
  engine::Ref<engine::Graphic> icon, tester;

  void Awake() override;
  void Update() override;
};
