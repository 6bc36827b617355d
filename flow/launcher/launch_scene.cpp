/*
 * Build creates the launch scene's objects in code, from the camera and canvas down to the
 * start-up driver. The LaunchSceneScript is made before the panels, because BuildPanel runs once
 * per language and stores each panel's widgets in the script's matching fields. Both panels are
 * left active here; the script's StartRoutine later shows one and hides the other. The driver
 * comes last, when the version label and the script it points to exist.
 */
#include "flow/launcher/launch_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace LaunchScene {
namespace {

constexpr float kBarWidth = 1000.0f;
constexpr float kBarHeight = 24.0f;

// Reuses a RectTransform the object already has and adds one otherwise. Anchors and pivot stay as
// they are, so a caller that needs others sets them afterwards, as the fill does.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 size, engine::Vector2 position) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::GameObject* Child(const char* name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent);
}

// One language's panel: the bar with its fill from the left, the figure at the bar's 0 point and
// the loading text above it.
void BuildPanel(LaunchSceneScript& script, engine::Transform* canvas, bool chinese) {
  engine::GameObject* panel = Child(chinese ? "Panel_CN" : "Panel_EN", canvas);
  engine::RectTransform* panelRect = Rect(panel, {kBarWidth, 200.0f}, {0.0f, -300.0f});

  engine::GameObject* bar = Child("ProgressBar", panel->transform());
  Rect(bar, {kBarWidth, kBarHeight}, {0.0f, 0.0f});
  bar->AddComponent<engine::Image>()->color = engine::Color(0.85f, 0.9f, 0.95f, 1.0f);
  engine::GameObject* fill = Child("Fill", bar->transform());
  engine::RectTransform* fillRect = Rect(fill, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Both x anchors at 0 with a zero size give the fill no width at first, while the y anchors from
  // 0 to 1 give it the bar's full height. The pivot puts its origin on the left edge.
  fillRect->SetAnchorMin({0.0f, 0.0f});
  fillRect->SetAnchorMax({0.0f, 1.0f});
  fillRect->SetPivot({0.0f, 0.5f});
  fill->AddComponent<engine::Image>()->color = engine::Color(0.35f, 0.7f, 0.4f, 1.0f);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fillRect;

  engine::GameObject* figure = Child("Loading", panel->transform());
  // Half the bar's width to the left of centre is -500, the bar's left end. LaunchSceneScript
  // records this position as the figure's start and adds progress times bar width to it, so
  // progress 0.4 puts the figure at -100.
  engine::RectTransform* figureRect = Rect(figure, {48.0f, 48.0f}, {-kBarWidth / 2.0f, 40.0f});
  figure->AddComponent<engine::Image>()->color = engine::Color(0.95f, 0.6f, 0.3f, 1.0f);

  engine::GameObject* label = Child("LoadingText", panel->transform());
  Rect(label, {kBarWidth, 60.0f}, {0.0f, 90.0f});
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 36;
  text->alignment = engine::TextAnchor::MiddleCenter;

  (chinese ? script.Panel_CN : script.Panel_EN) = panelRect;
  (chinese ? script.ProgressBar_CN : script.ProgressBar_EN) = slider;
  (chinese ? script.Loading_CN : script.Loading_EN) = figureRect;
  (chinese ? script.LoadingText_CN : script.LoadingText_EN) = text;
}

}  // namespace

Parts Build() {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject->AddComponent<engine::Camera>();

  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("PopupUI", canvas->transform())->AddComponent<engine::RectTransform>();

  engine::GameObject* panelObject = Child("LaunchSceneScript", canvas->transform());
  // This object only carries the script. The panels are its siblings under the canvas, not its
  // children, so switching a panel off leaves the script's own object active.
  Rect(panelObject, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* script = panelObject->AddComponent<LaunchSceneScript>();
  BuildPanel(*script, canvas->transform(), false);
  BuildPanel(*script, canvas->transform(), true);
  for (const char* name : {"HealthText", "CopyRightText"}) {
    engine::GameObject* go = Child(name, canvas->transform());
    Rect(go, {1600.0f, 40.0f}, {0.0f, std::string(name) == "HealthText" ? -460.0f : -500.0f});
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->alignment = engine::TextAnchor::MiddleCenter;
    (std::string(name) == "HealthText" ? script->HealthText : script->CopyRightText) = text;
  }

  engine::GameObject* version = Child("Version", canvas->transform());
  Rect(version, {600.0f, 40.0f}, {600.0f, 500.0f});
  auto* versionText = version->AddComponent<engine::Text>();
  versionText->fontSize = 20;

  engine::GameObject* launcherObject = engine::GameObject::Create("UnityGameLauncher");
  auto* launcher = launcherObject->AddComponent<UnityGameLauncher>();
  // The references can be set only once AddComponent has returned, so code the driver runs while
  // being added must not count on them.
  launcher->version = versionText;
  launcher->launchSceneScript = script;
  return {launcher, script};
}

}  // namespace LaunchScene
