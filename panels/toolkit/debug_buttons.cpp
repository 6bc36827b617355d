/*
 * Builds a column of debug buttons from resource templates and shows or hides it. The static calls
 * reach the column through instance(), which finds or creates it on demand, so callers need no
 * set-up. Awake puts in the first button and links the scroll view to its content; Add then places
 * each further button in the next row and wires its click.
 */
#include "panels/toolkit/debug_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"

namespace DebugTools {

namespace {
constexpr const char* kTag = "DebugButtons";
constexpr const char* kScrollView = "ScrollView";
constexpr const char* kContent = "ScrollView/Viewport/Content";
}  // namespace

// A column found in the scene is remembered, so the search is not repeated while it lives. A
// failed Create stores nothing, and the next call tries again.
DebugButtons* DebugButtons::instance() {
  if (DebugButtons* live = s_Instance.Get()) return live;
  if (auto* found = engine::Object::FindObjectOfType<DebugButtons>(true)) {
    s_Instance = found;
    return found;
  }
  return Create();
}

// Checks the template before making anything, so a failure leaves no half-built object behind.
DebugButtons* DebugButtons::Create() {
  engine::GameObject* original = engine::Resources::LoadTemplate(kTemplate);
  ENGINE_FAIL_COND_V_MSG(!original, nullptr, kTag, std::string("missing resource ") + kTemplate);
  engine::GameObject* go = engine::Object::Instantiate(original);
  go->SetName(kTemplate);
  auto* buttons = go->AddComponent<DebugButtons>();
  s_Instance = buttons;
  engine::Object::DontDestroyOnLoad(go);
  // A match of 1 scales by height, for a landscape screen, and 0 by width, for a portrait or
  // square one. It is chosen once here and does not follow a later rotation.
  if (auto* scaler = go->GetComponent<engine::CanvasScaler>())
    scaler->matchWidthOrHeight = engine::Screen::Width() > engine::Screen::Height() ? 1.0f : 0.0f;
  return buttons;
}

// UI clicks need an event system, and a scene may have none. An existing one is kept, so that two
// do not compete for input.
void DebugButtons::EnsureEventSystem() {
  if (engine::EventSystem::Current() || engine::Object::FindObjectOfType<engine::EventSystem>()) return;
  engine::GameObject* go = engine::GameObject::Create("EventSystem");
  go->AddComponent<engine::EventSystem>();
  go->AddComponent<engine::StandaloneInputModule>();
}

// Close needs no action of its own, because Add makes every button hide the column. It calls Add
// directly, since the static AddButton goes through instance(), and s_Instance may not be set yet
// at this point.
void DebugButtons::Awake() {
  EnsureEventSystem();
  Add("Close", engine::Color(1, 0, 0, 1), [] {});
  // The content's path starts with the scroll view, so once the content is found the lookup of the
  // scroll view needs no check.
  if (engine::Transform* content = transform()->Find(kContent))
    if (auto* scroll = transform()->Find(kScrollView)->gameObject()->GetComponent<engine::ScrollRect>())
      scroll->content = content->gameObject()->GetComponent<engine::RectTransform>();
}

// Gives null when there is no column or when Add fails, so callers must check before using the
// button.
engine::Button* DebugButtons::AddButton(const std::string& name, const engine::Color& color,
                                        std::function<void()> callback) {
  DebugButtons* self = instance();
  return self ? self->Add(name, color, std::move(callback)) : nullptr;
}

// Both lookups come before the copy is made, so a failed call changes neither the column nor
// buttonCount_.
engine::Button* DebugButtons::Add(const std::string& name, const engine::Color& color, std::function<void()> callback) {
  engine::Transform* content = transform()->Find(kContent);
  ENGINE_FAIL_COND_V_MSG(!content, nullptr, kTag, std::string("the column has no ") + kContent);
  engine::GameObject* original = engine::Resources::LoadTemplate(kButtonTemplate);
  ENGINE_FAIL_COND_V_MSG(!original, nullptr, kTag, std::string("missing resource ") + kButtonTemplate);
  engine::GameObject* go = engine::Object::Instantiate(original, content, false);
  go->SetName(name);
  if (engine::Transform* label = go->transform()->Find("Text"))
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) {
      text->text = name;
      text->color = color;
    }
  // The column stacks its buttons from the top, one row each.
  if (auto* rect = go->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({0, -kRowHeight * (static_cast<float>(buttonCount_) + 0.5f)});
  // Raised between the two uses: the row index needs the count before this button, the content
  // height the count with it. The third button sits at -160, 64 times 2.5, and the content grows
  // to 192.
  ++buttonCount_;
  if (auto* contentRect = content->gameObject()->GetComponent<engine::RectTransform>())
    contentRect->SetSizeDelta({contentRect->SizeDelta().x, kRowHeight * static_cast<float>(buttonCount_)});
  auto* button = go->GetComponent<engine::Button>();
  // A template without a Button component still gives a clickable entry.
  if (!button) button = go->AddComponent<engine::Button>();
  // Added ahead of the callback, so an action that calls Show leaves the column open.
  button->onClick.Add([] { Hide(); });
  if (callback) button->onClick.Add(std::move(callback));
  return button;
}

// Switches the scroll view alone; the root object with this component stays active.
void DebugButtons::Show() {
  EnsureEventSystem();
  if (DebugButtons* self = instance())
    if (engine::Transform* view = self->transform()->Find(kScrollView)) view->gameObject()->SetActive(true);
}

void DebugButtons::Hide() {
  EnsureEventSystem();
  if (DebugButtons* self = instance())
    if (engine::Transform* view = self->transform()->Find(kScrollView)) view->gameObject()->SetActive(false);
}

// Reads s_Instance instead of calling instance(), so that asking does not create a column.
bool DebugButtons::IsShown() {
  DebugButtons* self = s_Instance.Get();
  engine::Transform* view = self ? self->transform()->Find(kScrollView) : nullptr;
  return view && view->gameObject()->ActiveSelf();
}

// One host for the whole program, made at the first call.
DebugButtonsHost& DebugButtonsHost::Installed() {
  static DebugButtonsHost host;
  return host;
}

// The hook returns nothing, so the button, or the null of a failed call, is dropped here.
void DebugButtonsHost::AddButton(const std::string& text, engine::Color color, std::function<void()> action) {
  DebugButtons::AddButton(text, color, std::move(action));
}

void DebugButtonsHost::Show() { DebugButtons::Show(); }

}  // namespace DebugTools
