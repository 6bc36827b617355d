// The committed cross-promotion content as the game loads it: each template's components find the
// parts they bind by name and reference, every picture they name is a committed picture, and the
// shipped settings name no plain address. And the client's log switch: the launch's, and the
// testers' hidden command.
#include "promote_fixture.h"

#include <set>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_components.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_components.h"
#include "foundation/runtime_debug.h"
#include "foundation/runtime_debug_settings.h"
#include "panels/promotion/interstitial_panels.h"
#include "panels/promotion/more_game_buttons.h"
#include "panels/promotion/page_view.h"
#include "panels/promotion/promote_ui_script.h"
#include "panels/promotion/promotion_start_up.h"

namespace {

// The root of the committed content, fixed when the tests are built. Picture paths are joined
// straight onto it, templates are read from its Resources folder.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// Serves templates and pictures from the committed content. A picture that cannot be read does not
// stop a load: its path goes into `missing`, and a test ends by expecting that set to be empty.
class TemplatesTest : public PromoteTest {
 protected:
  TemplatesTest() {
    // Emptied before MakeClient, so that the client is made while the shared settings hold no
    // service address.
    PromoteSettingAsset::Instance().serviceUrl.clear();
    MakeClient();
    // The component types have to be registered before the first Load, because a template names
    // its components by type and they are made from the registry.
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    PromotionStartUp::RegisterComponents();
    // Pictures are served from the committed content, as the game's bundles serve them.
    engine::AssetPathResolver::Install([this](std::string_view path, std::type_index type) -> engine::Object* {
      // The path is taken relative to the content root. An unreadable file is noted and answered
      // with null, so one run can gather several missing pictures.
      std::optional<std::string> bytes = engine::ReadFile(kContent / path);
      if (!bytes) {
        missing.insert(std::string(path));
        return nullptr;
      }
      auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
      texture->LoadImage(*bytes);
      // The requested type decides what comes back: a Sprite covering the whole picture with its
      // pivot in the middle, or else the texture itself. The sprite's size is read after
      // LoadImage, so it follows the loaded picture and not the 2 by 2 of creation.
      if (type == typeid(engine::Sprite))
        return engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()),
                                                static_cast<float>(texture->Height())},
                                      {0.5f, 0.5f});
      return texture;
    });
  }
  ~TemplatesTest() override {
    // Tweens and the resolver are shared by the whole process. The resolver's lambda holds this
    // fixture, so it is taken out while `missing` still exists; left installed, a later lookup
    // would write into a destroyed set.
    engine::Tweens::KillAll();
    engine::AssetPathResolver::Install(nullptr);
  }

  // Copies the committed template into the host's resources, loads it by its bare name and returns
  // an instance, so a test changes the instance and not the loaded original. A failure is recorded
  // and gives null, which the caller has to check before using the result.
  engine::GameObject* Load(const std::string& name) {
    const std::string file = name + ".prefab";
    std::optional<std::string> bytes = engine::ReadFile(kContent / "Resources" / file);
    EXPECT_TRUE(bytes) << file;
    if (!bytes) return nullptr;
    // Has to come before Resources::Load, which asks for "MoreGamePage" where the file written is
    // "MoreGamePage.prefab".
    host.WriteResource(file, *bytes);
    engine::GameObject* original = engine::Resources::Load<engine::GameObject>(name);
    EXPECT_NE(original, nullptr) << name;
    return original ? engine::Object::Instantiate(original) : nullptr;
  }

  // Picture paths that were asked for and could not be read. As a set it names a path once,
  // however many components ask for it.
  std::set<std::string> missing;
};

TEST_F(TemplatesTest, TheVideoInterstitialBindsItsCardsAndTheFinalCardItsParts) {
  engine::GameObject* made = Load("InterstitialVideoPanel");
  ASSERT_NE(made, nullptr);
  auto* panel = made->GetComponent<InterstitialVideoPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->videoPanel);
  ASSERT_TRUE(panel->finalPanel);
  FinalPanel* final = panel->finalPanel.Get();
  // The final card starts hidden: it binds its parts when it is handed its model.
  MoreGame::DisplayInterstitialModel model;
  model.gameName = "Farm";
  model.gameDesc = "A farm";
  panel->SetData(model);
  host.Step();
  EXPECT_TRUE(final->bgImage && final->gameIcon && final->gameName && final->gameDesc && final->playText &&
              final->playBtn && final->closeBtn);
  EXPECT_EQ(final->gameName->text, "Farm");
  // Nothing in the test activates the card itself, so its being active comes from SetData and the
  // step after it.
  EXPECT_TRUE(final->gameObject()->ActiveSelf());
  // The streamed begin() is evaluated only when the expectation fails, which is when the set has
  // an element to name.
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

TEST_F(TemplatesTest, ThePageBindsItsPartsAndItsPagerDrivesTheDots) {
  // The page makes its banners, rows and entry button from these three templates, so they are
  // written before any page method needs them.
  for (const char* item : {"BannerItem", "TableItem", "MoreGameButton"}) {
    std::optional<std::string> bytes = engine::ReadFile(kContent / "Resources" / (std::string(item) + ".prefab"));
    ASSERT_TRUE(bytes) << item;
    host.WriteResource(std::string(item) + ".prefab", *bytes);
  }
  engine::GameObject* made = Load("MoreGamePage");
  ASSERT_NE(made, nullptr);
  auto* page = made->GetComponent<MoreGame::PromoteUIScript>();
  ASSERT_NE(page, nullptr);
  // No page method and no step has run yet, so these references must already be bound by loading
  // and instantiating the template.
  EXPECT_TRUE(page->P2 && page->Mask && page->root && page->bannerRoot && page->tableRoot && page->bannerView &&
              page->bgPanel && page->close && page->Panel);
  // A set reference could still point at the wrong object; the name pins it to the intended one.
  EXPECT_EQ(page->Panel->gameObject()->Name(), "Panel");
  auto* pager = page->bannerView->gameObject()->GetComponent<MoreGame::UI::PageView>();
  ASSERT_NE(pager, nullptr);
  // CreateBanner puts its banners under bannerRoot, so the pager must page that same object or it
  // would have no banners to move.
  EXPECT_EQ(pager->content.Get(), page->bannerRoot.Get());
  ASSERT_TRUE(pager->pageIndicator);
  MoreGame::UI::PageIndicator* dots = pager->pageIndicator.Get();
  EXPECT_TRUE(dots->isInit && dots->defaultState && dots->selectedState);

  // The entry button from its template, then three banners and two rows from theirs.
  page->OpenP1(false);
  ASSERT_TRUE(page->mMoreGameButton);
  EXPECT_TRUE(page->mMoreGameButton->en && page->mMoreGameButton->zh);
  EXPECT_TRUE(page->mMoreGameButton->en->gameObject()->ActiveSelf());
  // The models are added by hand, so the page needs no answer from a service. The numbers in the
  // addresses and names, 0 to 2 and 0 to 1, tell the entries apart.
  for (int i = 0; i < 3; ++i) page->_banners.emplace_back().launchUrl = "https://store.example/" + std::to_string(i);
  for (int i = 0; i < 2; ++i) page->_tables.emplace_back().appName = "Game " + std::to_string(i);
  page->CreateBanner();
  page->CreateTable();
  EXPECT_EQ(page->bannerRoot->transform()->ChildCount(), 3);
  // One dot for each banner: three models give three children under bannerRoot and three dots.
  EXPECT_EQ(dots->children.size(), 3u);
  // Pages count from zero, so 2 is the last of the three. The dots' m_prevPage is read without a
  // step in between, so the pager must tell them within the call.
  pager->GotoPage(2, false);
  EXPECT_EQ(dots->m_prevPage, 2);
  ASSERT_EQ(page->tableRoot->transform()->ChildCount(), 2);
  // Child 1 is the second row, and the count asserted above makes the index valid. Its text "Game
  // 1" shows that rows keep the order of _tables and each takes its own model.
  auto* row = page->tableRoot->transform()->GetChild(1)->gameObject()->GetComponent<MoreGame::TableItemScript>();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->appName && row->icon && row->desc && row->buttonText && row->installButton);
  EXPECT_EQ(row->appName->text, "Game 1");
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

TEST_F(TemplatesTest, TheSceneButtonsAndTheChannelButton) {
  engine::GameObject* big = Load("MoreGameBig");
  engine::GameObject* small = Load("MoreGameSmall");
  engine::GameObject* channel = Load("MoreWonderful");
  // All three instances are dereferenced below, so a failed load has to end the test here.
  ASSERT_TRUE(big && small && channel);
  ASSERT_NE(big->GetComponent<MoreGameController>(), nullptr);
  // Both scene buttons carry the same controller type; only this flag, set by the template, tells
  // the big one from the small one.
  EXPECT_TRUE(big->GetComponent<MoreGameController>()->_isBig);
  auto* label = big->GetComponent<MoreGameBigButton>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->zh && label->en);
  ASSERT_NE(small->GetComponent<MoreGameController>(), nullptr);
  EXPECT_FALSE(small->GetComponent<MoreGameController>()->_isBig);
  EXPECT_NE(channel->GetComponent<MoreWonderfulController>(), nullptr);
  // Off its channel the channel button goes away at its start.
  host.Step();
  EXPECT_FALSE(channel->ActiveSelf());
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// Fills a settings object of its own instead of the shared Instance(), whose serviceUrl the
// fixture above empties, so the check sees what the file says.
TEST(PromoteSettingResource, TheShippedAddressesAreEmptyOrHttps) {
  std::optional<std::string> text = engine::ReadFile(kContent / "Resources/PromoteSetting.json");
  ASSERT_TRUE(text) << "the resource PromoteSetting ships with the game";
  PromoteSettingAsset settings;
  ASSERT_TRUE(engine::OverwriteFromJsonText(*text, settings, "Settings"));
  for (const std::string& address : {settings.serviceUrl, settings.reportUrl})
    EXPECT_TRUE(address.empty() || address.rfind("https://", 0) == 0) << address;
}

TEST_F(TemplatesTest, TheLogFollowsTheLaunchsSwitchAndTheTestersHiddenCommand) {
  // The game launch hands the client the settings' log switch; a local service keeps it on.
  PromotionPlatformHost host;
  // The local `host` hides the fixture's member of the same name, so in this test it is the
  // platform host and not the one that steps frames.
  host.StartupPromoteManager(false);
  EXPECT_FALSE(PromoteManager::isPromoteLogEnabled);
  host.StartupPromoteManager(true);
  EXPECT_TRUE(PromoteManager::isPromoteLogEnabled);
  // With localService set, the same false that switched the log off above now leaves it on.
  host.localService = true;
  host.StartupPromoteManager(false);
  EXPECT_TRUE(PromoteManager::isPromoteLogEnabled);
  // The client's hidden command switches it too.
  engine::GameObject* command = engine::GameObject::Find(PromoteManager::kLogSwitcherCommand);
  ASSERT_NE(command, nullptr);
  auto* debug = command->GetComponent<RuntimeDebug>();
  ASSERT_NE(debug, nullptr);
  // The positions that make up the hidden command must be those of the debug settings, not a copy
  // kept in the client.
  EXPECT_EQ(debug->CommandPositions, RuntimeDebugSettings::Instance().PromoteLogSwitcherCommands);
  // Raises the command's event directly instead of entering its positions. The log is on at this
  // point, so false and then true each make a visible change.
  debug->OnEnableStateChanged.Invoke(false);
  EXPECT_FALSE(PromoteManager::isPromoteLogEnabled);
  debug->OnEnableStateChanged.Invoke(true);
  EXPECT_TRUE(PromoteManager::isPromoteLogEnabled);
}

// The page with three banners and three rows, and the video interstitial's final card, drawn
// offscreen as a child sees them (kept in the build folder to look at).
class TemplatePicturesTest : public TemplatesTest {
 protected:
  // The pixel positions sampled by the tests below assume this size, with its centre at 640, 360.
  static constexpr int kWidth = 1280, kHeight = 720;
  TemplatePicturesTest() {
    EXPECT_TRUE(engine::RenderDevice::StartHeadless());
    engine::Screen::SetResolution(kWidth, kHeight);
    // The canvas is given the same size as the screen, so that its layout and the rendered picture
    // share one set of coordinates.
    engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(kWidth, kHeight); });
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetBackgroundColor(engine::Color(0.55f, 0.78f, 0.47f, 1));
  }
  // The canvas's size source and the screen's resolution are static state, so both are put back
  // for the tests that run afterwards.
  ~TemplatePicturesTest() override {
    engine::Canvas::ResetScreenSizeSource();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // Steps once so that pending changes reach the scene, renders, writes the PNG and decodes that
  // same file, so the checks cover what is kept on disk. If decoding fails the result is a default
  // Image, so callers assert the width before they read pixels.
  engine::PngCodec::Image Shot(const std::string& name) {
    host.Step();
    engine::FrameRenderer::Invalidate();
    engine::FrameRenderer::Render();
    const std::string path = std::string(MOSSFOLD_SCREENSHOT_DIR) + "/" + name;
    EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(path));
    std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(engine::ReadFile(path).value_or(""));
    return image ? *image : engine::PngCodec::Image{};
  }
  // Rows are stored bottom first, so the height is turned round: in a 1280 by 720 picture, x 640
  // and yFromTop 680 read row 39, index 39 * 1280 + 640 = 50560. Nothing checks the range; both
  // coordinates must lie inside the picture.
  static engine::Color32 At(const engine::PngCodec::Image& image, int x, int yFromTop) {
    return image.pixels[static_cast<size_t>(image.height - 1 - yFromTop) * image.width + x];
  }
  // Reads the file directly and not through the resolver, so a path that fails here is not added
  // to `missing`.
  engine::Texture2D* Picture(const char* contentPath) {
    auto* picture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
    picture->LoadImage(engine::ReadFile(kContent / contentPath).value_or(""));
    return picture;
  }
};

TEST_F(TemplatePicturesTest, ThePageWithItsBannersAndRows) {
  for (const char* item : {"BannerItem", "TableItem", "MoreGameButton"})
    host.WriteResource(std::string(item) + ".prefab",
                       engine::ReadFile(kContent / "Resources" / (std::string(item) + ".prefab")).value_or(""));
  engine::GameObject* made = Load("MoreGamePage");
  ASSERT_NE(made, nullptr);
  auto* page = made->GetComponent<MoreGame::PromoteUIScript>();
  // Pictures are put straight into the models, so the shot waits for no download.
  for (int i = 0; i < 3; ++i) {
    MoreGame::DisplayModel& banner = page->_banners.emplace_back();
    banner.banner = Picture("Resources/qvmoregame_button_default.png");
    MoreGame::DisplayModel& row = page->_tables.emplace_back();
    row.icon = Picture("Resources/qvmoregame_button_default.png");
    row.appName = "Game " + std::to_string(i);
    row.buttonText = "Install";
  }
  page->bgPanel->gameObject()->SetActive(true);
  page->P2->gameObject()->SetActive(true);
  page->CreateBanner();
  page->CreateTable();
  engine::PngCodec::Image shot = Shot("promotion_page.png");
  // Stops the test before At indexes the pixels of a picture of another size.
  ASSERT_EQ(shot.width, kWidth);
  // The card's pale board at its bottom edge, below the rows.
  const engine::Color32 board = At(shot, 640, 680);
  // The camera's background has a blue of 0.47, about 120 of 255, so a value above 200 cannot be
  // bare background. The channels are converted to int so that they print as numbers and not as
  // characters.
  EXPECT_GT(int{board.b}, 200) << int(board.r) << "," << int(board.g) << "," << int(board.b);
}

TEST_F(TemplatePicturesTest, TheVideoInterstitialsFinalCard) {
  engine::GameObject* made = Load("InterstitialVideoPanel");
  ASSERT_NE(made, nullptr);
  auto* panel = made->GetComponent<InterstitialVideoPanel>();
  MoreGame::DisplayInterstitialModel model;
  model.gameName = "Farm";
  model.gameDesc = "A farm to look after";
  panel->SetData(model);
  // Must follow SetData, which binds the final card's parts; before it gameIcon is not set.
  panel->finalPanel->gameIcon->SetTexture(Picture("Resources/qvmoregame_button_default.png"));
  engine::PngCodec::Image shot = Shot("promotion_final_card.png");
  ASSERT_EQ(shot.width, kWidth);
  // The green play button right of centre, low on the card.
  const engine::Color32 play = At(shot, 640 + 160, 360 + 190);
  // The sampled point is 800, 550 from the top left. Green must lead red by more than 40: with a
  // red of 90, a green of 131 passes and 130 does not.
  EXPECT_GT(int{play.g}, int{play.r} + 40) << int(play.r) << "," << int(play.g) << "," << int(play.b);
}

}  // namespace
