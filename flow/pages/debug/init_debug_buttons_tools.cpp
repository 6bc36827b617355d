/*
 * Fills the debug panel with buttons and watches for the input that opens it. AddDebugButtons
 * hands DebugButtons a label, a colour and an action per button; the actions run later, on a
 * press, and look up what they need then, such as the page-change system, the console or a layer's
 * DebugButtonActions. CheckInput is a coroutine that a behaviour has to start. The test textures,
 * the Npc limit and the console reference are static state that ResetForTests puts back.
 */
#include <filesystem>
#include <memory>
#include <vector>

#include "assets/platform.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "flow/pages/debug/debug_buttons_panel.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "flow/pages/platform_hooks.h"
#include "flow/pages/sandbox_scene.h"
#include "flow/pages/ui_popup_low_memory.h"
#include "flow/transtion.h"
#include "sandbox/sandbox_settings.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"

namespace {

constexpr const char* kTag = "InitDebugButtons";
constexpr const char* kFpsCounter = "[FPSCounter]";

const engine::Color kGreen{0, 1, 0, 1};
// Green 0.92156863 is 235/255 and blue 0.015686275 is 4/255.
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kWhite{1, 1, 1, 1};

// Owns the test textures: they stay allocated until the list is cleared.
std::vector<std::unique_ptr<engine::Texture2D>>& TestTextures() {
  static std::vector<std::unique_ptr<engine::Texture2D>> textures;
  return textures;
}

// The side is read when a texture is made, so a changed testTextureSize affects later ones only.
// At 2048 a texture has 4,194,304 pixels, so ten add about 42 million.
void AddTestTextures(int count) {
  for (int i = 0; i < count; ++i)
    TestTextures().push_back(
        std::make_unique<engine::Texture2D>(InitDebugButtons::testTextureSize, InitDebugButtons::testTextureSize));
}

// The first press creates the counter, later ones switch its canvas. The object itself stays in
// place, so Find meets it again and no second one is made.
void ToggleFpsCounter() {
  if (engine::GameObject* counter = engine::GameObject::Find(kFpsCounter)) {
    if (auto* canvas = counter->GetComponent<engine::Canvas>()) canvas->SetEnabled(!canvas->Enabled());
    return;
  }
  engine::GameObject* original = engine::Resources::LoadTemplate(kFpsCounter);
  ENGINE_FAIL_COND_MSG(original == nullptr, kTag, std::string("missing resource ") + kFpsCounter);
  engine::GameObject* counter = engine::Object::Instantiate(original);
  // Find looks for this name and the template may carry another, so without the renaming the next
  // press would create a second counter.
  counter->SetName(kFpsCounter);
  engine::Object::DontDestroyOnLoad(counter);
}

// Uses the error_code overloads, so a failed removal is logged instead of thrown. An empty path or
// a missing folder counts as nothing to do.
void DeleteFolder(const std::string& path) {
  if (path.empty()) return;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  std::filesystem::remove_all(path, error);
  if (error) engine::Log::Error(kTag, "could not delete " + path + ": " + error.message());
}

void ClearAllData() {
  engine::Prefs::DeleteAll();
  DeleteFolder(engine::Application::PersistentDataPath());
  DeleteFolder(engine::Application::TemporaryCachePath());
  DeleteFolder(AssetBundleBrowser::Platform::PERSISTENT_DATA_PATH());
}

void LogNpcMaxCount() {
  engine::Log::Message(kTag, "NpcMaxCount=====================" + std::to_string(InitDebugButtons::npcMaxCount));
}

// Takes the action by reference to its static variable, so a layer may set it after the buttons
// were added. The test is needed because calling an empty std::function throws.
void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

void InitDebugButtons::AddDebugButtons() {
  DebugButtons::AddButton("FPS", kGreen, ToggleFpsCounter);
  // The scale is copied into the action because the loop variable is gone by the time of a press.
  for (int scale : {1, 2, 5, 10})
    DebugButtons::AddButton("TimeScaleX" + std::to_string(scale), kGreen,
                            [scale] { engine::Time::SetTimeScale(static_cast<float>(scale)); });
  DebugButtons::AddButton("清除所有数据", kYellow, ClearAllData);
  DebugButtons::AddButton("UIPopupLowMemory", kYellow,
                          [] { UIPopupLowMemory::instance()->Present(Framework::Transtion::UIPopupScaleIn); });
  DebugButtons::AddButton("AddTestTexture", kYellow, [] { AddTestTextures(1); });
  DebugButtons::AddButton("AddTestTexture_10", kYellow, [] { AddTestTextures(10); });
  DebugButtons::AddButton("AddTestTexture_100", kYellow, [] { AddTestTextures(100); });
  DebugButtons::AddButton("ClearTestTexture", kYellow, [] { TestTextures().clear(); });
  DebugButtons::AddButton("Lighting Off", kYellow, [] {});
  DebugButtons::AddButton("Lighting On", kYellow, [] {});
  DebugButtons::AddButton("LowMemoryMode On", kYellow, [] { Sandbox::SandboxSettings::isLowMemoryMode = true; });
  DebugButtons::AddButton("LowMemoryMode Off", kYellow, [] { Sandbox::SandboxSettings::isLowMemoryMode = false; });
  DebugButtons::AddButton("拷贝设备UID", kBlack,
                          [] { engine::Application::SetSystemCopyBuffer(QVNative::Instance().GetDeviceUID()); });
  for (const auto& [page, scene] : PageNumberSceneNameDict::dict()) {
    DebugButtons::AddButton(PageNumberName(page), kBlue, [page = page] {
      auto* pageChange = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
      ENGINE_FAIL_COND_MSG(pageChange == nullptr, kTag, "no LoadSceneSystem");
      pageChange->GotoScene(page, 1, true);
    });
  }
  DebugButtons::AddButton("关闭Npc表情动画", kWhite, [] { Run(DebugButtonActions::emojiAniOffAction); });
  DebugButtons::AddButton("打开Npc表情动画", kWhite, [] { Run(DebugButtonActions::emojiAniOnAction); });
  DebugButtons::AddButton("隐藏所有UI", kYellow, [] { Run(SandboxScene::HideSandboxUI); });
  DebugButtons::AddButton("显示所有UI", kYellow, [] { Run(SandboxScene::ShowSandboxUI); });
  DebugButtons::AddButton("隐藏控制台", kYellow, [] {
    if (engine::GameObject* console = inGameDebugConsole.Get()) console->SetActive(false);
  });
  DebugButtons::AddButton("显示控制台", kYellow, [] {
    if (engine::GameObject* console = inGameDebugConsole.Get()) console->SetActive(true);
  });
  DebugButtons::AddButton("增加Npc上限数量", kGreen, [] {
    ++npcMaxCount;
    LogNpcMaxCount();
  });
  DebugButtons::AddButton("减少Npc上限数量", kGreen, [] {
    // Stops at 0: a limit of 1 becomes 0 and is logged, the next press changes and logs nothing.
    if (npcMaxCount == 0) return;
    --npcMaxCount;
    LogNpcMaxCount();
  });
}

engine::Routine InitDebugButtons::CheckInput() {
  while (true) {
    // The key counts in the frame it goes down, but four touches count in each frame they last, so
    // holding them for 2 frames calls Show twice. Three or five touches do nothing.
    if (engine::Input::GetKeyDown(engine::KeyCode::F1) || engine::Input::TouchCount() == 4) DebugButtons::Show();
    co_await engine::NextFrame{};
  }
}

size_t InitDebugButtons::TestTextureCount() { return TestTextures().size(); }

// The low-memory switch, the time scale and the SandboxScene actions are not reset here, so a test
// that changes them has to restore them.
void InitDebugButtons::ResetForTests() {
  TestTextures().clear();
  npcMaxCount = 21;
  inGameDebugConsole.Reset();
  testTextureSize = 2048;
  s_isInitialized = false;
  DebugButtonActions::Reset();
}
