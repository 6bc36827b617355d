/*
 * Checks interface and view components that fit themselves to the language, the screen, the safe
 * area, the camera or a canvas. The language comes from a settings text which the fixture hands
 * out through the foundation's loader; the reader keeps what it has read, so a change takes effect
 * after a Release. Tests fill in a component's fields, then activate it, step the host or call its
 * method, and compare the outcome. The culture hooks, the loader and the screen size are static
 * and are put back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/foundation_host.h"
#include "foundation/setting_reader.h"
#include "panels/toolkit/culture_text.h"
#include "panels/toolkit/game_view_layer_scalar.h"
#include "panels/toolkit/safe_area.h"
#include "panels/toolkit/sort_layer_helper_script.h"
#include "panels/toolkit/toggle_image.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class LocalisedTest : public ::testing::Test {
 protected:
  LocalisedTest() {
    FoundationHost::Reset();
    // The lambda keeps `this` and looks at `settings` when it is called, so a test can change the
    // text later. Other resource names count as missing.
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      if (name == "SettingAsset") return settings;
      return std::nullopt;
    });
    SettingReader::Release();
    CultureText::OnGetKeyValue = nullptr;
    CultureText::OnDefaultLangFontLoad = nullptr;
    CultureText::OnOtherLangFontLoad = nullptr;
  }
  // The hooks and the loader may hold lambdas that point into this fixture, so they are dropped
  // here while its members still exist.
  ~LocalisedTest() override {
    CultureText::OnGetKeyValue = nullptr;
    CultureText::OnDefaultLangFontLoad = nullptr;
    CultureText::OnOtherLangFontLoad = nullptr;
    SettingReader::Release();
    FoundationHost::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // Writes the enum's number into the settings text and then drops the reader's copy; without the
  // Release the old language would go on being answered. Components already showing a language are
  // not told.
  void Language(engine::SystemLanguage language) {
    settings = "{\"Language\": " + std::to_string(static_cast<int>(language)) + "}";
    SettingReader::Release();
  }
  // A label with an English entry and a Chinese one, not yet started.
  CultureText* Label() {
    GameObject* go = GameObject::Create("Label");
    // Kept inactive while it is put together, so the label does not come alive before its
    // position, entries and fonts are filled in.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* label = go->AddComponent<CultureText>();
    // The last pair of an entry is an offset added to this position: Chinese gives (10 + 5, 20 -
    // 5) = (15, 15), the English default (11, 21).
    label->originalPos = {10, 20};
    label->defaultLangStr = {"", "HELLO", "Hello", englishFont, {1, 1}};
    label->otherLangStrs = {{"french", "", "Bonjour", nullptr, {2, 2}}, {"chinese", "", "你好", chineseFont, {5, -5}}};
    go->SetActive(true);
    return label;
  }
  Vector2 Position(const CultureText* label) const {
    return label->GetComponent<engine::RectTransform>()->AnchoredPosition();
  }

  // Declared before the fonts: members are built in this order, so the host is there when the
  // asset store creates them, and it is destroyed after them.
  engine::testing::TestHost host;
  std::string settings = "{}";
  engine::Font* englishFont = engine::AssetStore::Create<engine::Font>();
  engine::Font* chineseFont = engine::AssetStore::Create<engine::Font>();
};

TEST_F(LocalisedTest, TheLanguageEntryWinsAndOtherLanguagesFallBackToEnglish) {
  struct Case {
    engine::SystemLanguage language;
    std::string text;
    Vector2 position;
    bool chinese;
  };
  // German has no entry of its own. It must land on the default one and not on the French entry,
  // which merely comes first in the list.
  const Case cases[] = {
      {engine::SystemLanguage::Chinese, "你好", {15, 15}, true},
      {engine::SystemLanguage::German, "Hello", {11, 21}, false},
      {engine::SystemLanguage::English, "Hello", {11, 21}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    Language(c.language);
    CultureText* label = Label();
    host.Step();
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(Position(label), c.position);
    EXPECT_EQ(label->font.Get(), c.chinese ? chineseFont : englishFont);
  }
}

TEST_F(LocalisedTest, AnEmptyEntryTakesItsTextFromTheKeyLookupOrShowsItsKey) {
  CultureText* label = Label();
  // This entry has a key but neither text nor font, so both have to come from the hooks or stay
  // unset. The settings name no language, which selects the default entry.
  label->defaultLangStr = {"", "HELLO", "", nullptr, {}};
  label->SetData(label->defaultLangStr, nullptr);
  EXPECT_EQ(label->text, "HELLO");
  EXPECT_EQ(label->font.Get(), nullptr);
  // With this hook in place the key is turned into text; before it, the bare key was shown.
  CultureText::OnGetKeyValue = [](const std::string& key) { return "value of " + key; };
  CultureText::OnDefaultLangFontLoad = [this] { return englishFont; };
  // Applies the default entry again. Installing the hooks does not refresh a label by itself.
  label->OnLanguageSwitched();
  EXPECT_EQ(label->text, "value of HELLO");
  EXPECT_EQ(label->font.Get(), englishFont);
}

TEST_F(LocalisedTest, CultureImageShowsTheSpriteOfTheLanguage) {
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  engine::Sprite* english = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  engine::Sprite* other = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
  auto* image = GameObject::Create("Picture")->AddComponent<CultureImage>();
  image->defaultLangSprite = english;
  image->otherLangSprite = other;
  // The settings are still "{}" at this point, and a missing language counts as the default one.
  image->OnLanguageSwitched();
  EXPECT_EQ(image->sprite(), english);
  Language(engine::SystemLanguage::Chinese);
  // Language() just rewrites the setting, so the image has to be told before it picks its sprite
  // again.
  image->OnLanguageSwitched();
  EXPECT_EQ(image->sprite(), other);
}

TEST_F(LocalisedTest, ToggleImageReportsEveryChangeAndFlipsOnClick) {
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  auto* toggle = GameObject::Create("Toggle")->AddComponent<ToggleImage>();
  toggle->OnSprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  toggle->OffSprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
  std::vector<bool> changes;
  toggle->OnValueChanged = [&changes](bool on) { changes.push_back(on); };
  host.Step();
  EXPECT_EQ(toggle->sprite(), toggle->OffSprite.Get());
  // The toggle is off already. Starting it and setting it to off together put a single false into
  // the list; the click then adds true.
  toggle->SetIsOn(false);
  // The click handler is called directly, so event data without an event system is enough.
  auto data = std::make_shared<engine::PointerEventData>(nullptr);
  toggle->OnPointerClick(*data);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(toggle->sprite(), toggle->OnSprite.Get());
}

TEST_F(LocalisedTest, SafeAreaLosesTheNotchOnlyOnLongScreens) {
  struct Case {
    int width, height;
    Vector2 anchorMin, anchorMax;
  };
  // A long screen loses 100 pixels at both ends of its longer side: on 2340 the anchors run from
  // 100 / 2340 to 2240 / 2340. Upright, the same happens on y. At 1920 x 1080 the full area stays.
  const Case cases[] = {
      {2340, 1080, {100.0f / 2340, 0}, {2240.0f / 2340, 1}},
      {1920, 1080, {0, 0}, {1, 1}},
      {1080, 2340, {0, 100.0f / 2340}, {1, 2240.0f / 2340}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The size must be set before the component is added: the anchors are checked without a step,
    // so they are worked out on adding.
    engine::Screen::SetResolution(c.width, c.height);
    GameObject* go = GameObject::Create("Safe");
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<OSTREL::MODULE::SafeAreaUGUI>();
    EXPECT_EQ(rect->AnchorMin(), c.anchorMin);
    EXPECT_EQ(rect->AnchorMax(), c.anchorMax);
  }
}

TEST_F(LocalisedTest, SafeAreaWithoutARectangleRemovesItsObject) {
  // The Ref turns false once its object is gone, where a plain pointer would be left dangling.
  engine::Ref<GameObject> go(GameObject::Create("NoRect"));
  go->AddComponent<OSTREL::MODULE::SafeAreaUGUI>();
  host.Step();
  EXPECT_FALSE(go);
}

TEST_F(LocalisedTest, AnchorAtBottomSitsAtTheCentreOfTheSafeBottomEdge) {
  engine::Screen::SetResolution(2340, 1080);
  // The safe area starts 40 pixels above the bottom edge, so the anchor's viewport height is 40 /
  // 1080 and not 0.
  engine::Screen::SetSafeArea({0, 40, 2340, 1040});
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  GameObject* go = GameObject::Create("Anchored");
  auto* anchor = go->AddComponent<GameViewAnchor>();
  anchor->anchorPostion = GameViewAnchor::GameViewAnchorPos::Bottom;
  host.Step();
  engine::Vector3 expected = camera->ViewportToWorldPoint({0.5f, 40.0f / 1080, 0});
  // Just x and y are compared with the viewport point; the object's local z is expected at 0
  // whatever the point's depth.
  EXPECT_NEAR(go->transform()->Position().x, expected.x, 1e-4f);
  EXPECT_NEAR(go->transform()->Position().y, expected.y, 1e-4f);
  EXPECT_EQ(go->transform()->LocalPosition().z, 0);
  // The notch insets are symmetric, so the centre stays; the left corner moves in by 100 pixels.
  anchor->anchorPostion = GameViewAnchor::GameViewAnchorPos::Bottom_Left;
  // The anchor follows a changed setting on a later step; it is not placed once and for all at the
  // start.
  host.Step();
  // The safe area itself begins at x = 0, so these 100 pixels come from the notch inset for long
  // screens.
  expected = camera->ViewportToWorldPoint({100.0f / 2340, 40.0f / 1080, 0});
  EXPECT_NEAR(go->transform()->Position().x, expected.x, 1e-4f);
}

TEST_F(LocalisedTest, SortingHelperPutsTheActiveRenderersBelowOnOneLayerAndOrder) {
  GameObject* root = GameObject::Create("Root");
  // The tree is built while the root is inactive, so the automatic setting runs on activation with
  // the renderers and the value already in place.
  root->SetActive(false);
  auto* own = root->AddComponent<engine::SpriteRenderer>();
  auto* child = GameObject::Create("Child", root->transform())->AddComponent<engine::SpriteRenderer>();
  GameObject* hidden = GameObject::Create("Hidden", root->transform());
  // Inactive by its own flag, so it stays out even when the root is switched on, and keeps order
  // 0.
  hidden->SetActive(false);
  auto* skipped = hidden->AddComponent<engine::SpriteRenderer>();
  auto* helper = root->AddComponent<OSTREL::MODULE::SortLayerHelperScript>();
  helper->autoSet = true;
  helper->layerValue = 7;
  root->SetActive(true);
  EXPECT_EQ(own->SortingOrder(), 7);
  EXPECT_EQ(child->SortingOrder(), 7);
  EXPECT_EQ(skipped->SortingOrder(), 0);
  // A call at run time passes the new value on at once, with no step in between.
  helper->SetLayerValue(3);
  EXPECT_EQ(child->SortingOrder(), 3);
}

TEST_F(LocalisedTest, LayerScalarFollowsTheCanvasScaleByAHundred) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->transform()->SetLocalScale({0.01f, 0.02f, 1});
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  GameObject* layer = GameObject::Create("Layer");
  layer->SetActive(false);
  // The canvas is assigned before the layer is activated, because the scale is taken over on
  // activation: 0.01 x 100 = 1 and 0.02 x 100 = 2.
  layer->AddComponent<GameViewLayerScalar>()->referenceCanvas = scaler;
  layer->SetActive(true);
  EXPECT_NEAR(layer->transform()->LocalScale().x, 1, 1e-5f);
  EXPECT_NEAR(layer->transform()->LocalScale().y, 2, 1e-5f);
}

}  // namespace
