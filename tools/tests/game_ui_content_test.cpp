// The sandbox pages' interface and the loading curtain as the game's content holds them: their
// templates are in the bundles of their groups with the parts the page and the curtain look for,
// and a page change's curtain, made from the real template and loading table, shows its progress.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "flow/launcher/zk_application.h"
#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "assets/asset_bundle_assets.h"
#include "assets/content_components.h"
#include "assets/main_manifest.h"
#include "config/loading_template.h"
#include "config/memory_table_byte_source.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref_json.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/input_components.h"
#include "flow/interaction_type.h"
#include "flow/pages/homebtn.h"
#include "flow/pages/loading_curtain.h"
#include "flow/pages/pages_start_up.h"
#include "flow/pages/sandbox_scene.h"
#include "flow/pages/ui_button_map.h"
#include "foundation/invariant.h"
#include "foundation/transform_extensions.h"
#include "foundation/utilities.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"
#include "tools/tests/built_game_content.h"

namespace fs = std::filesystem;
using OSTREL::Addressable::AssetBundle;
using OSTREL::Addressable::AssetBundleAssets;
using OSTREL::Addressable::MainManifest;

namespace {

const fs::path kContent = MOSSFOLD_CONTENT_DIR;

// The game's content built into the test's data folder, its asset bundles served by content path
// as the asset layer serves the loaded bundles in the game.
class GameUiContentTest : public GameRootTest {
 protected:
  void SetUp() override {
    // The game's component names; this also installs the asset layer's access, which the test's
    // own replaces below.
    OSTREL::Addressable::RegisterContentComponents();
    RegisterInputComponents();
    PagesStartUp::Run();
    ASSERT_TRUE(content_.Build(kContent, Data()));
    content_.ServeAssets();
    // The loading table as the build packaged it.
    tables_.SetPackaged(LoadingTemplateByte::PackagedPath(),
                        engine::ReadFile(Data() / "Resources" / (LoadingTemplateByte::PackagedPath() + ".bytes")).value_or(""));
    ITableByteSource::Install(&tables_);
    LoadingTemplateByte::ResetForTesting();
  }
  void TearDown() override {
    LoadingTemplateByte::ResetForTesting();
    ITableByteSource::Install(nullptr);
    BuiltGameContent::StopServing();
  }

  fs::path Data() const { return host.Root() / "data"; }
  std::string Stored(std::string_view contentPath) const { return content_.Stored(contentPath); }
  engine::Object* Load(std::string_view path, std::type_index type) const { return content_.LoadAsset(path, type); }

  // The bundle's name that holds the content path, as the manifest lists it.
  std::string GroupOf(const std::string& contentPath) {
    MainManifest::VariantValue value;
    if (!content_.manifest()->TryGetValueByAssetPathAndVariant(Stored(contentPath), 0, value) || !value.manifest) return "";
    return std::string(value.manifest->name);
  }

  static engine::Transform* Find(engine::GameObject* root, const char* name) {
    return TransformExtensions::GetChildByNameRecursively(root->transform(), name);
  }

  BuiltGameContent content_;
  MemoryTableByteSource tables_;
};

TEST_F(GameUiContentTest, TheInterfaceGroupsAndTheCurtainAreInTheBundlesOfTheirGroups) {
  EXPECT_EQ(GroupOf(SandboxScene::kGameUIGroupPath), "common_assets");
  EXPECT_EQ(GroupOf(SandboxScene::kAnchorUIGroupPath), "common_assets");
  EXPECT_EQ(GroupOf(LoadingCurtain::kPrefabPath), "loading_assets");
  // Every picture a row of the loading table names is a packed picture of the curtain's group.
  ASSERT_FALSE(LoadingTemplateByte::Instance().data().empty());
  for (const LoadingTemplate& row : LoadingTemplateByte::Instance().data()) {
    SCOPED_TRACE(row.key);
    std::vector<std::string> names{row.LoadingIcon, row.Default};
    for (std::string_view name : row.ElementIcons()) names.emplace_back(name);
    for (const std::string& name : names) {
      EXPECT_EQ(GroupOf(LoadingTemplate::IconPath(name)), "loading_assets") << name;
      auto* picture = Utilities::LoadByRelativePath<QVLibraryUnityDynamicTexture::DynamicTexture>(
          LoadingTemplate::IconPath(name), "");
      ASSERT_NE(picture, nullptr) << name;
      EXPECT_NE(picture->texture.Get(), nullptr) << name << " finds its texture in the bundle";
    }
  }
  // The page base's packaged native-callback template: the receiver of the host's replies.
  ZKApplication::Register();
  std::optional<std::string> bridge = engine::ReadFile(Data() / "Resources/Prefabs/_QVLibraryUnity_.prefab");
  ASSERT_TRUE(bridge);
  engine::GameObject* made = engine::ObjectTemplate::FromJsonText(*bridge, "_QVLibraryUnity_");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "_QVLibraryUnity_");
  EXPECT_NE(made->GetComponent<ZKApplication>(), nullptr);
}

// The parts the sandbox page, the scene map and the map hub's home button work with.
TEST_F(GameUiContentTest, TheInterfaceGroupsHoldTheSceneMapWithItsHomeEntryAndTheHomeButton) {
  StartRoots();
  UIButtonMap::currentScene = PageNumber::P102;
  auto* game = Utilities::LoadByRelativePath<engine::GameObject>(SandboxScene::kGameUIGroupPath, "");
  auto* anchor = Utilities::LoadByRelativePath<engine::GameObject>(SandboxScene::kAnchorUIGroupPath, "");
  ASSERT_TRUE(game && anchor);
  engine::GameObject* gameGroup = engine::Object::Instantiate(game);
  engine::GameObject* anchorGroup = engine::Object::Instantiate(anchor);
  host.Step();

  engine::Transform* mapButton = Find(gameGroup, "UIButtonMap");
  ASSERT_NE(mapButton, nullptr);
  auto* map = mapButton->gameObject()->GetComponent<UIButtonMap>();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(mapButton->gameObject()->ActiveInHierarchy()) << "shown on a themed page";
  ASSERT_EQ(map->itemList().size(), 1u) << "only the way back to the map";
  EXPECT_EQ(map->itemList()[0]->gameObject()->Name(), "Home");
  EXPECT_FALSE(map->itemList()[0]->gameObject()->ActiveInHierarchy()) << "folded at the start";
  for (const char* part : {"Open", "Close", "Board"}) {
    engine::Transform* found = Find(gameGroup, part);
    ASSERT_NE(found, nullptr) << part;
    auto* image = found->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr) << part;
    if (std::string(part) != "Board") {
      EXPECT_NE(image->sprite(), nullptr) << part << " shows its picture";
    }
  }

  // A tap unfolds the row: the way home stands one entry to the right of the button.
  Framework::GameObjectAdaptableEventShortcuts::GetEvent(mapButton->gameObject(), InteractionType::OnClick)->Invoke({});
  host.StepSeconds(0.6f);
  EXPECT_TRUE(map->isOpen());
  engine::Transform* entry = map->itemList()[0].Get();
  EXPECT_TRUE(entry->gameObject()->ActiveInHierarchy());
  EXPECT_NEAR(entry->gameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x,
              UIButtonMap::kItemWidth + map->_itemSpacing, 0.01f);
  EXPECT_TRUE(Find(gameGroup, "Close")->gameObject()->ActiveSelf());

  engine::Transform* home = Find(anchorGroup, "Homebtn");
  ASSERT_NE(home, nullptr);
  EXPECT_NE(home->gameObject()->GetComponent<Homebtn>(), nullptr);
  EXPECT_FALSE(home->gameObject()->ActiveSelf()) << "the home button is the map hub's only";
  UIButtonMap::currentScene = PageNumber::None;
}

// The curtain of a page change made from the real template and the built loading table: its
// per cent follows the progress, its icons come from the page's row, and it is drawn over the
// screen with the bar filled to the progress.
TEST_F(GameUiContentTest, TheCurtainFromTheRealTemplateShowsTheProgressOfAPageChange) {
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  engine::Screen::SetResolution(1280, 720);
  engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(1280.0f, 720.0f); });
  engine::arch::IArchitecture* arch = StartRoots();
  auto* scenes = arch->GetModel<SceneModel>();
  ASSERT_NE(scenes, nullptr);
  scenes->WillGotoScene(PageNumber::P102);
  scenes->progress.SetValue(0.0f);
  engine::LogCapture log;
  std::shared_ptr<LoadingCurtain> curtain = LoadingCurtain::Create();
  curtain->Present();
  for (int i = 0; i < 20 && !curtain->isLoaded(); ++i) host.Step();
  ASSERT_TRUE(curtain->isLoaded());
  engine::GameObject* shown = curtain->target();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Name(), "LoadingCurtain");
  for (const engine::LogCapture::Entry& entry : log.Entries())
    if (entry.level == engine::LogLevel::Error) ADD_FAILURE() << entry.line;

  engine::Transform* value = Find(shown, "ProgressValue");
  ASSERT_NE(value, nullptr);
  auto* text = value->gameObject()->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "0%");
  ASSERT_EQ(curtain->icons().size(), 5u) << "every element of the row has a slot";
  for (const auto& icon : curtain->icons()) {
    EXPECT_NE(icon->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite(), nullptr);
  }

  scenes->progress.SetValue(0.5f);
  EXPECT_EQ(text->text, "50%");
  for (int i = 0; i < 30; ++i) host.Step();  // the fade-in
  EXPECT_FLOAT_EQ(shown->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);

  // The bar is filled to the middle: green at its left quarter, the white track at its right one.
  engine::FrameRenderer::Render();
  const fs::path shot = fs::path(MOSSFOLD_SCREENSHOT_DIR) / "LoadingCurtain.png";
  EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(shot.string()));
  std::cout << "loading curtain screenshot: " << shot.string() << "\n";
  const int barRow = 720 / 2 - 110;
  const engine::Color32 filled = engine::FrameRenderer::ReadScreenPixels(640 - 160, barRow, 1, 1).at(0);
  const engine::Color32 empty = engine::FrameRenderer::ReadScreenPixels(640 + 160, barRow, 1, 1).at(0);
  EXPECT_GT(filled.g, filled.r + 40) << "filled part " << int(filled.r) << "," << int(filled.g) << "," << int(filled.b);
  EXPECT_GT(empty.r, 230) << "empty part " << int(empty.r) << "," << int(empty.g) << "," << int(empty.b);
  EXPECT_GT(empty.b, 230);

  scenes->progress.SetValue(1.0f);
  EXPECT_EQ(text->text, "100%");
  EXPECT_TRUE(curtain->hadshowall);
  curtain->AbnormalDismiss();
  engine::Canvas::ResetScreenSizeSource();
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  engine::RenderDevice::Shutdown();
}

}  // namespace
