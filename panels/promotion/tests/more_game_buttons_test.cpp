// The more-games buttons: a drag is no click, one click per 60-frame window, the parental gate in
// front of the dialog, the pages of the scene buttons, the big one's shake, the channel button and
// the labelled buttons that hide while the feature is off.
#include "promote_fixture.h"

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/time.h"
#include "engine/render/rounded_corners.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/foundation_host.h"
#include "foundation/setting_reader.h"
#include "panels/promotion/more_game_buttons.h"

namespace {

using OSTREL::CommonUI::EmbededMoreGameScript;

class ButtonsTest : public PromoteTest {
 protected:
  ButtonsTest() {
    PromoteSettingAsset::Instance().serviceUrl.clear();
    client = MakeClient();
  }
  // Runs even when a failed assertion ends a test early, so the gate setting and its loader cannot
  // reach the next test.
  ~ButtonsTest() override {
    engine::Tweens::KillAll();
    FoundationHost::Reset();
    SettingReader::Release();
  }
  EmbededMoreGameScript* MakeIconButton() {
    engine::GameObject* go = engine::GameObject::Create("MoreGameIcon");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({120.0f, 120.0f});
    go->AddComponent<WebImage>();
    // Added after the WebImage, so the picture that rawImage() gives back is already on the
    // object.
    auto* button = go->AddComponent<EmbededMoreGameScript>();
    // One frame, so that what the button does at its start has happened before a test looks at it.
    host.Step();
    return button;
  }
  // Sends no press: a release alone is enough for a click, and a drag begun before it is what
  // rules the click out.
  void Up(EmbededMoreGameScript* button, bool dragged) {
    auto data = std::make_shared<engine::PointerEventData>(nullptr);
    auto* listener = OSTREL::MODULE::EventTriggerListener::Get(button->gameObject());
    if (dragged) listener->OnBeginDrag(*data);
    listener->OnPointerUp(*data);
  }
  int Calls(int code) const {
    int n = 0;
    for (const auto& call : native.calls)
      if (call.code == code) ++n;
    return n;
  }
  // Stops where the frame count leaves 1 when divided by 60, such as 61 or 121, so the few steps a
  // test takes next stay within one window. When the current frame already fits, it returns
  // without stepping.
  void StepToFrameAfterWindow() {
    while (engine::Time::FrameCount() % 60 != 1) host.Step();
  }
  PromoteManager* client = nullptr;
};

TEST_F(ButtonsTest, TheIconButtonReportsItsShowAndShowsAnEntryOfTheList) {
  // Flag and list are filled before the button exists, so it finds a finished fetch when it
  // starts.
  client->isMoreGameEntryDataFetchFinished = true;
  client->mMoreGameEntryDataList = std::vector<MoreGame::MoreGameEntryData>{
      {"ad", 24, Url("h.png"), Url("l.png"), "https://store.example/a", "A"}};
  EmbededMoreGameScript* button = MakeIconButton();
  EXPECT_EQ(Calls(145), 1);
  EXPECT_EQ(native.calls[0].parameter, "moregame_butt_game_own");
  // The entry offers two pictures, and this button of 120 by 120 shows the second, l.png.
  EXPECT_EQ(button->rawImage()->url, Url("l.png"));
  EXPECT_EQ(button->mCurrentUrl, "https://store.example/a");
  auto* rounding = button->gameObject()->GetComponent<engine::RoundedCorners>();
  ASSERT_NE(rounding, nullptr);
  // The entry's 24 arrives unchanged as the corner radius at this size.
  EXPECT_FLOAT_EQ(rounding->Radius().x, 24.0f);
}

TEST_F(ButtonsTest, ADragIsNoClickAndOneWindowGivesOneClick) {
  EmbededMoreGameScript* button = MakeIconButton();
  StepToFrameAfterWindow();
  // The dragged release does not use up the window either: the plain one right after it, in the
  // same frame, still counts.
  Up(button, true);
  EXPECT_EQ(Calls(25), 0);
  Up(button, false);
  host.Step();
  // One frame later and in the same window, so it is dropped and the count stays at 1.
  Up(button, false);
  EXPECT_EQ(Calls(25), 1);
  EXPECT_EQ(native.calls.back().parameter, ",");
  // No icon list: no click report.
  EXPECT_EQ(Calls(146), 0);
  // The frame has moved past the fitting one by now, so this steps on to the next window, where a
  // release counts again.
  StepToFrameAfterWindow();
  Up(button, false);
  EXPECT_EQ(Calls(25), 2);
}

TEST_F(ButtonsTest, TheDialogWaitsForTheParentalGateWhenItIsOn) {
  FoundationHost::SetTextResourceLoader([](std::string_view name) -> std::optional<std::string> {
    if (name == "SettingAsset") return R"({"IsParentControlEnable": true})";
    return std::nullopt;
  });
  // The settings may have been read already; releasing them makes the next read see the gate
  // switched on.
  SettingReader::Release();
  EmbededMoreGameScript* button = MakeIconButton();
  StepToFrameAfterWindow();
  int asked = 0;
  EmbededMoreGameScript::showParentControllerCallBack = [&] { ++asked; };
  Up(button, false);
  // The callback is static and holds a reference to the local counter, so it must be cleared
  // before the test returns. The release further down then meets the gate with no callback set,
  // and the dialog must stay shut all the same.
  EmbededMoreGameScript::showParentControllerCallBack = nullptr;
  EXPECT_EQ(asked, 1);
  StepToFrameAfterWindow();
  Up(button, false);
  EXPECT_EQ(Calls(25), 0);
}

TEST_F(ButtonsTest, RoundedCornersClearThePixelsOutsideTheOutline) {
  auto* source = engine::AssetStore::Create<engine::Texture2D>(40, 40, engine::TextureFormat::RGBA32, false);
  // Opaque white, 40 * 40 = 1600 pixels, so an alpha of 0 in the result can only come from the
  // rounding.
  std::vector<engine::Color32> white(1600, engine::Color32(255, 255, 255, 255));
  source->SetPixels32(white);
  // The first and last radius belong to the two left corners, top and bottom; the zeros between
  // them leave the right side square.
  engine::Texture2D* rounded = engine::RoundedCorners::Round(*source, {10.0f, 0.0f, 0.0f, 10.0f});
  ASSERT_NE(rounded, nullptr);
  // Rows count from the bottom and the index is y * 40 + x: 39 * 40 + 0 = 1560 is the top-left
  // pixel, 0 the bottom-left, and 20 * 40 + 20 = 820 lies in the middle.
  EXPECT_EQ(rounded->GetPixels32()[39 * 40 + 0].a, 0);   // top-left corner
  EXPECT_EQ(rounded->GetPixels32()[0].a, 0);             // bottom-left corner
  EXPECT_EQ(rounded->GetPixels32()[39 * 40 + 39].a, 255);  // top-right stays square
  EXPECT_EQ(rounded->GetPixels32()[20 * 40 + 20].a, 255);
}

TEST_F(ButtonsTest, SceneButtonsShowOnTheirPages) {
  struct Case {
    bool big;
    PageNumber page;
    bool shown;
  };
  // P006 is asked for both kinds and gives opposite answers, so the page alone does not decide;
  // the kind of button counts too.
  for (const Case& c : {Case{false, PageNumber::P006, true}, Case{false, PageNumber::P008, true},
                        Case{false, PageNumber::P101, false}, Case{true, PageNumber::P001, true},
                        Case{true, PageNumber::P006, false}, Case{true, PageNumber::P000, true}}) {
    EXPECT_EQ(MoreGameController::IsShownOn(c.big, c.page), c.shown) << c.big << " " << static_cast<int>(c.page);
  }
}

TEST_F(ButtonsTest, TheBigButtonShakesForOneAndAHalfSecondsThenRestsFive) {
  engine::GameObject* go = engine::GameObject::Create("MoreGameBig");
  MoreGameController::PlayShakeRotateEffect(go, 1.5f, 5.0f, 12, 5.0f);
  auto angle = [&] {
    float z = go->transform()->LocalEulerAngles().z;
    // Euler angles run from 0 to 360, so a swing of 10 degrees the other way reads as 350; folding
    // it back gives the size of the tilt, 360 - 350 = 10.
    return z > 180.0f ? 360.0f - z : z;
  };
  float most = 0.0f;
  // With 60 steps to the second, 90 steps cover the 1.5 s of the shake.
  for (int i = 0; i < 90; ++i) {
    host.Step();
    most = std::max(most, angle());
  }
  EXPECT_GT(most, 5.0f);
  host.StepSeconds(0.2f);
  float resting = 0.0f;
  // The rest lasts from 1.5 s to 6.5 s. After the 0.2 s of slack this loop starts at 1.7 s and
  // takes 250 / 60 = 4.17 s, so it ends near 5.87 s, still inside the rest.
  for (int i = 0; i < 250; ++i) {
    host.Step();
    resting = std::max(resting, angle());
  }
  EXPECT_LT(resting, 0.01f);
  most = 0.0f;
  // Carries the clock from about 5.87 s to 6.57 s, just past the end of the rest, so the loop
  // below falls into the second shake.
  host.StepSeconds(0.7f);
  for (int i = 0; i < 60; ++i) {
    host.Step();
    most = std::max(most, angle());
  }
  EXPECT_GT(most, 5.0f);
  // A new shake of the same object replaces the old one and leaves it at rest when killed.
  engine::Tweens::KillAll();
  EXPECT_LT(angle(), 0.01f);
}

TEST_F(ButtonsTest, TheChannelButtonIsActiveOnlyOnItsChannel) {
  for (const char* channel : {"OPPO", "GOOGLE_PLAY"}) {
    native.answers[126] = channel;
    // Each channel gets a fresh bridge, so the second round cannot see an answer kept from the
    // first; the transport has to be set again on it.
    QVNative::ResetInstance();
    QVNative::SetTransport(&native);
    engine::GameObject* go = engine::GameObject::Create("MoreWonderful");
    go->AddComponent<MoreWonderfulController>();
    host.Step();
    EXPECT_EQ(go->ActiveSelf(), std::string(channel) == "OPPO") << channel;
  }
}

TEST_F(ButtonsTest, LabelledButtonsHideWhileTheFeatureIsOff) {
  engine::GameObject* go = engine::GameObject::Create("MoreGameButton");
  go->AddComponent<MoreGameButtonScript>();
  engine::GameObject* big = engine::GameObject::Create("MoreGameBigButton");
  int shown = 0;
  // Listens before the big button is added, because the message goes out while the component is
  // being added.
  QVNative::Instance().OnMoreGameShow.Add([&] { ++shown; });
  big->AddComponent<MoreGameBigButton>();
  // No frame has passed yet: the show is announced even though the button is hidden one step
  // later.
  EXPECT_EQ(shown, 1);
  host.Step();
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_FALSE(big->ActiveSelf());
  EXPECT_TRUE(log.Contains("execute closing command from server"));
}

}  // namespace
