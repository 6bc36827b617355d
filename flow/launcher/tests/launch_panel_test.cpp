#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/static_splash.h"
#include "flow/launcher/tests/launcher_fixture.h"

namespace launcher_test {
namespace {

using QVLibraryUnity::StaticSplash;

class LaunchPanelTest : public LauncherTest {
 protected:
  // Both variants; the English bar is 1000 wide with its figure at (-500, 40).
  LaunchSceneScript* MakePanel() {
    auto* root = engine::GameObject::Create("LaunchPanel");
    auto* p = root->AddComponent<LaunchSceneScript>();
    for (const char* lang : {"EN", "CN"}) {
      auto* panelObject = engine::GameObject::Create(std::string("Panel_") + lang, root->transform());
      auto* rect = panelObject->AddComponent<engine::RectTransform>();
      auto* bar = engine::GameObject::Create("Bar", panelObject->transform());
      bar->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 20.0f});
      auto* figure = engine::GameObject::Create("Figure", panelObject->transform())->AddComponent<engine::RectTransform>();
      figure->SetAnchoredPosition({-500.0f, 40.0f});
      auto* text = engine::GameObject::Create("Text", panelObject->transform())->AddComponent<engine::Text>();
      bool en = std::string(lang) == "EN";
      (en ? p->Panel_EN : p->Panel_CN) = rect;
      (en ? p->ProgressBar_EN : p->ProgressBar_CN) = bar->AddComponent<engine::Slider>();
      (en ? p->Loading_EN : p->Loading_CN) = figure;
      (en ? p->LoadingText_EN : p->LoadingText_CN) = text;
    }
    p->HealthText = engine::GameObject::Create("Health", root->transform())->AddComponent<engine::Text>();
    p->CopyRightText = engine::GameObject::Create("CopyRight", root->transform())->AddComponent<engine::Text>();
    p->CopyRightText->text = "placeholder";
    return p;
  }
};

TEST_F(LaunchPanelTest, TheEnglishPanelShowsNoPublicationNoticeWhateverTheSettings) {
  texts["SettingAsset"] = R"({"showOstrelGameCode": true, "showHealthNotice": true})";
  LaunchSceneScript* p = MakePanel();
  host.Step(2);
  EXPECT_TRUE(p->Panel_EN->gameObject()->ActiveSelf());
  EXPECT_FALSE(p->Panel_CN->gameObject()->ActiveSelf());
  EXPECT_EQ(p->CopyRightText->text, "");
  EXPECT_TRUE(p->HealthText->gameObject()->ActiveSelf());
  EXPECT_EQ(p->loadingStr, "Loading...");
  EXPECT_EQ(p->progressBarWidth, 1000.0f);
}

TEST_F(LaunchPanelTest, TheChinesePanelShowsThePublicationNoticeWhenTheSettingsAskForIt) {
  texts["SettingAsset"] = R"({"showOstrelGameCode": true})";
  I18N::SetTargetLang(engine::SystemLanguage::Chinese);
  LaunchSceneScript* p = MakePanel();
  host.Step(2);
  EXPECT_TRUE(p->Panel_CN->gameObject()->ActiveSelf());
  EXPECT_FALSE(p->Panel_EN->gameObject()->ActiveSelf());
  EXPECT_FALSE(p->HealthText->gameObject()->ActiveSelf());
  EXPECT_EQ(p->CopyRightText->text, SettingReader::ScriptableObject()->GetCopyRightString());
  EXPECT_EQ(p->ProgressBar.Get(), p->ProgressBar_CN.Get());
  EXPECT_EQ(p->loadingStrLength, 6);
}

TEST_F(LaunchPanelTest, TheBarSettlesOnTheLastRequestedValueWithTheFigureAtItsPlace) {
  LaunchSceneScript* p = MakePanel();
  host.Step(2);
  p->ProgressTo(0.3f);
  p->ProgressTo(0.4f);
  host.Step(3);
  EXPECT_LT(p->ProgressBar->value(), 0.4f);
  host.Step(30);
  EXPECT_FLOAT_EQ(p->ProgressBar->value(), 0.4f);
  EXPECT_FLOAT_EQ(p->Loading->AnchoredPosition().x, -500.0f + 0.4f * 1000.0f);
  EXPECT_FLOAT_EQ(p->Loading->AnchoredPosition().y, 40.0f);
}

TEST_F(LaunchPanelTest, TheProgressRoutineEndsWithItsTween) {
  LaunchSceneScript* p = MakePanel();
  host.Step(2);
  bool ended = false;
  auto wait = [](LaunchSceneScript* panel, bool& flag) -> engine::Routine {
    co_await panel->ProgressToCoroutine(1.0f);
    flag = true;
  };
  p->StartCoroutine(wait(p, ended));
  host.StepSeconds(0.2f);
  EXPECT_FALSE(ended);
  host.StepSeconds(0.2f);
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(p->ProgressBar->value(), 1.0f);
}

TEST_F(LaunchPanelTest, TheLoadingTextCyclesItsDotsAndShortTextsNeverGoNegative) {
  struct Case {
    const char* text;
    std::vector<std::string> shown;  // four steps
  };
  const Case cases[] = {
      {"Loading...", {"Loading", "Loading.", "Loading..", "Loading..."}},
      {"加载中...", {"加载中", "加载中.", "加载中..", "加载中..."}},
      {"ab", {"", "", "a", "ab"}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LaunchSceneScript* p = MakePanel();
    host.Step(2);
    p->loadingStr = c.text;
    p->loadingStrLength = LaunchSceneScript::Utf16Length(c.text);
    p->StartCoroutine(p->UpdateText());
    for (const std::string& expected : c.shown) {
      EXPECT_EQ(p->LoadingText->text, expected);
      host.StepSeconds(0.5f);
    }
    EXPECT_EQ(p->LoadingText->text, c.shown[0]) << "the cycle starts again";
    engine::Object::Destroy(p->gameObject());
    host.Step(1);
  }
}

TEST_F(LaunchPanelTest, TheLoadingTextStopsWhenThePanelIsInactive) {
  LaunchSceneScript* p = MakePanel();
  host.Step(2);
  p->StartCoroutine(p->UpdateText());
  host.StepSeconds(0.5f);
  std::string shown = p->LoadingText->text;
  p->SetEnabled(false);
  host.StepSeconds(2.0f);
  EXPECT_EQ(p->LoadingText->text, shown);
}

TEST(StaticSplashScale, ThePictureCoversTheViewAndKeepsItsAspect) {
  struct Case {
    float w, h;
    int tw, th;
    engine::Vector3 scale;
  };
  const float w = 2.0f * 1920.0f / 1080.0f;
  const Case cases[] = {
      // Landscape 1920 × 1080 with 1024 × 768: fills the width, cropped at top and bottom.
      {w, 2.0f, 1024, 768, {w, w * 768.0f / 1024.0f, 0.0f}},
      // A tall picture on the same view: fills the width too.
      {w, 2.0f, 100, 400, {w, w * 4.0f, 0.0f}},
      // Portrait view with a landscape picture: fills the height, cropped at the sides.
      {2.0f, 4.0f, 400, 300, {4.0f * 400.0f / 300.0f, 4.0f, 0.0f}},
      // No picture: the quad is the view.
      {w, 2.0f, 0, 0, {w, 2.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    engine::Vector3 s = StaticSplash::CoverScale(c.w, c.h, c.tw, c.th);
    EXPECT_NEAR(s.x, c.scale.x, 1e-4f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
    EXPECT_EQ(s.z, c.scale.z);
    EXPECT_GE(s.x, c.w - 1e-4f);
    EXPECT_GE(s.y, c.h - 1e-4f);
  }
}

TEST_F(LaunchPanelTest, TheSplashPictureFollowsTheScreenShape) {
  StaticSplash::sLastSplashPath = "Splash";
  engine::Screen::SetResolution(1080, 1920);
  EXPECT_TRUE(StaticSplash::PicturePath().ends_with("/Splash/Default-Portrait.png"));
  engine::Screen::SetResolution(1920, 1080);
  EXPECT_TRUE(StaticSplash::PicturePath().ends_with("/Splash/Default-Landscape.png"));
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(LaunchPanelTest, OneSplashAtATimeAndAFadeBeforeItGoes) {
  engine::LogCapture capture;
  StaticSplash::Hide();
  EXPECT_TRUE(capture.Contains("需要先调用StaticSplash.Show"));
  StaticSplash::Show("Missing");
  StaticSplash* first = StaticSplash::sLastStaticSplash;
  ASSERT_NE(first, nullptr);
  engine::GameObject* quad = first->mSplashQuad.Get();
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->Name(), "__splashQuad");
  StaticSplash::Show("Again");
  EXPECT_TRUE(capture.Contains("仅能存在一个静态Splash!"));
  EXPECT_EQ(StaticSplash::sLastSplashPath, "Missing");

  engine::Ref<engine::GameObject> firstObject = first->gameObject();
  StaticSplash::Hide();
  EXPECT_EQ(StaticSplash::sLastStaticSplash, nullptr);
  StaticSplash::Show("Second");  // allowed while the first still fades
  EXPECT_NE(StaticSplash::sLastStaticSplash, nullptr);
  host.StepSeconds(0.3f);
  EXPECT_TRUE(firstObject) << "still fading";
  host.StepSeconds(0.3f);
  EXPECT_FALSE(firstObject);
  StaticSplash::Hide();
  host.StepSeconds(1.0f);
}

TEST_F(LaunchPanelTest, TheUpdateButtonOpensTheChannelStoreAndNeverCloses) {
  struct Case {
    const char* channel;
    const char* url;
  };
  UpdateStoreSettings::appStoreId = "123";
  UpdateStoreSettings::packageName = "com.mossfold.game";
  const Case cases[] = {{"APP_STORE", "https://apps.apple.com/app/id123?action=write-review"},
                        {"GOOGLE_PLAY", "https://play.google.com/store/apps/details?id=com.mossfold.game"},
                        {"OTHER", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    native->channelName = c.channel;
    native->opened.clear();
    AOTUIPopupForceUpdate::instance()->Show({});
    host.Step(30);
    Press(*AOTUIPopupForceUpdate::instance(), "View/Update");
    Press(*AOTUIPopupForceUpdate::instance(), "View/Update");
    host.Step(30);
    EXPECT_TRUE(AOTUIPopupForceUpdate::instance()->isShown());
    EXPECT_EQ(native->opened, c.url ? std::vector<std::string>(2, c.url) : std::vector<std::string>{});
    AOTUIPopupForceUpdate::instance()->Hide({});
    host.Step(30);
  }
}

TEST_F(LaunchPanelTest, ClosingTheForcedNoticeQuitsOnlyOnceItIsGone) {
  AOTUIPopupForceUpdate::instance()->Show({});
  host.Step(30);
  Press(*AOTUIPopupForceUpdate::instance(), "View/Close");
  host.Step(2);
  EXPECT_FALSE(engine::Application::QuitRequested());
  host.Step(30);
  EXPECT_FALSE(AOTUIPopupForceUpdate::instance()->isShown());
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(LaunchPanelTest, ClosingTheOptionalNoticeWithoutAHandlerOnlyRemovesIt) {
  AOTUIPopupCanUpdate::instance()->Show({});
  host.Step(30);
  Press(*AOTUIPopupCanUpdate::instance(), "View/Close");
  host.Step(30);
  EXPECT_FALSE(AOTUIPopupCanUpdate::instance()->isShown());
  EXPECT_FALSE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace launcher_test
