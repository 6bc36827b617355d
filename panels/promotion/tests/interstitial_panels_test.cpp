// The interstitial panels built in code the way their templates are laid out: the show report
// once per SetData, a tap on the picture (click report, link, one close), the parental gate in
// front of the link, and the video panel's single close.
#include "promote_fixture.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/event_trigger_listener.h"
#include "engine/core/component_registry.h"
#include "foundation/foundation_host.h"
#include "foundation/setting_reader.h"
#include "panels/promotion/interstitial_panels.h"

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::RectTransform>();
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

class PanelsTest : public PromoteTest {
 protected:
  // The service address is emptied before the client is made, so it starts without a service and
  // the tests hand their data over directly.
  PanelsTest() {
    PromoteSettingAsset::Instance().serviceUrl.clear();
    client = MakeClient();
    closes = QVNative::Instance().OnInterstitialClose.Add([this](const std::string& value) {
      closeValues.push_back(value);
    });
    model.appLink = "https://store.example/bakery";
    // Both fields hold the same address, so a check on a report's picture cannot tell which of
    // them it came from.
    model.pictureId = model.pictureName = Url("inter.png");
    model.packageName = "com.other.bakery";
    model.videoName = "farm";
    model.videoId = Url("farm.mp4");
  }
  // Ends tweens that a test left halfway, so none of them runs on into the next test.
  ~PanelsTest() override { engine::Tweens::KillAll(); }

  InterstitialPicPanel* MakePicPanel() {
    engine::GameObject* root = engine::GameObject::Create("InterstitialPicPanel");
    root->AddComponent<engine::RectTransform>();
    Child(root, "mask");
    engine::GameObject* card = Child(root, "container");
    Child(card, "image")->AddComponent<WebImage>();
    Child(card, "close")->AddComponent<engine::RawImage>();
    engine::GameObject* download = Child(card, "download");
    download->AddComponent<engine::RawImage>();
    Child(download, "button_en")->AddComponent<engine::RawImage>();
    Child(download, "button_zh")->AddComponent<engine::RawImage>();
    // The panel component goes on last, when the named children already stand below the root and
    // can be found.
    return root->AddComponent<InterstitialPicPanel>();
  }
  // A press and a release on the part, and the press effect's time for the click to land.
  void Tap(engine::Component* part) {
    auto data = std::make_shared<engine::PointerEventData>(nullptr);
    // The events go straight to the part's own listener, without a hit test, so neither the part's
    // place nor anything lying over it matters.
    auto* listener = OSTREL::MODULE::EventTriggerListener::Get(part->gameObject());
    listener->OnPointerDown(*data);
    listener->OnPointerUp(*data);
    host.StepSeconds(0.3f);
  }
  // Parses the whole report log anew on each call, oldest first, so index 0 is the first report
  // sent. Text that is not valid JSON throws and fails the test.
  std::vector<nlohmann::json> Reports() const {
    std::vector<nlohmann::json> records;
    for (const std::string& text : PromoteManager::mReportLog) records.push_back(nlohmann::json::parse(text));
    return records;
  }
  // Counts the bridge calls with code 1, the ones that carry the link; the test of the picture tap
  // checks the link in their parameter.
  int OpenCalls() const {
    int n = 0;
    for (const auto& call : native.calls)
      if (call.code == 1) ++n;
    return n;
  }

  PromoteManager* client = nullptr;
  // The value returned by Add for the close listener, not a number of closes; the tests count
  // through closeValues.
  int closes = 0;
  std::vector<std::string> closeValues;
  MoreGame::DisplayInterstitialModel model;
};

TEST_F(PanelsTest, APictureCardReportsItsShowOncePerSetDataBeforeItHasSlidIn) {
  InterstitialPicPanel* panel = MakePicPanel();
  panel->SetData(model);
  // Checked before any time passes, so the report must come from SetData itself and not from the
  // end of the slide.
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_TRUE(panel->mask->gameObject()->ActiveSelf());
  const nlohmann::json show = Reports()[0];
  EXPECT_EQ(show["actionType"], "show");
  EXPECT_EQ(show["promoteAppId"], "com.other.bakery");
  EXPECT_EQ(show["pictureId"], Url("inter.png"));
  EXPECT_EQ(show["adSource"], "inner");
  EXPECT_EQ(show["adShowType"], "inter");
  EXPECT_EQ(show["adLocation"], "inner");
  EXPECT_EQ(show["entranceSource"], "");
  // The model does carry a video name and address, yet the show report of a picture leaves both
  // empty. The click report differs: the next test finds "farm" in it.
  EXPECT_EQ(show["videoName"], "");
  EXPECT_EQ(show["videoId"], "");
  host.StepSeconds(0.3f);
  // The mask is up from SetData on and gone once the card has come to rest at y = 0, which 0.3 s
  // is enough for.
  EXPECT_FALSE(panel->mask->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->container->AnchoredPosition().y, 0.0f);
  // Still one: the end of the slide adds no second show report.
  EXPECT_EQ(Reports().size(), 1u);
  EXPECT_EQ(panel->image->url, Url("inter.png"));
  EXPECT_TRUE(panel->button_en->gameObject()->ActiveSelf());
  EXPECT_FALSE(panel->button_zh->gameObject()->ActiveSelf());
}

TEST_F(PanelsTest, ATapOnThePictureReportsAClickOpensTheLinkAndClosesOnce) {
  // A Ref and not a plain pointer, because the panel is destroyed during the test; the Ref then
  // tests false, where a pointer would dangle.
  engine::Ref<InterstitialPicPanel> panel = MakePicPanel();
  panel->SetData(model);
  host.StepSeconds(0.3f);
  Tap(panel->image.Get());
  // The show from SetData and the click from the tap make two, so index 1 is the click.
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_EQ(Reports()[1]["actionType"], "click");
  EXPECT_EQ(Reports()[1]["videoName"], "farm");
  EXPECT_EQ(OpenCalls(), 1);
  EXPECT_EQ(native.calls.back().parameter, "https://store.example/bakery");
  // Time for the closing to end in the panel's destruction; the close message must have gone out
  // exactly once by then.
  host.StepSeconds(0.5f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(closeValues, std::vector<std::string>{"crosspromote"});
}

TEST_F(PanelsTest, TheCloseButtonAndAPageChangeEachEndTheCardWithOneClose) {
  engine::Ref<InterstitialPicPanel> closed = MakePicPanel();
  closed->SetData(model);
  engine::RawImage* closeButton = closed->close.Get() ? dynamic_cast<engine::RawImage*>(closed->close.Get()) : nullptr;
  Tap(closeButton);
  // The tap has already started the closing, and its 0.3 s may have finished it, hence the check.
  // If the card is still there, this second Close must not add another message.
  if (closed) closed->Close();
  host.StepSeconds(0.5f);
  EXPECT_FALSE(closed);
  EXPECT_EQ(closeValues.size(), 1u);
  EXPECT_EQ(OpenCalls(), 0);
  // Taken away by something else: the close still goes, once.
  InterstitialPicPanel* dropped = MakePicPanel();
  dropped->SetData(model);
  engine::Object::Destroy(dropped->gameObject());
  // The steps let the destruction take effect. The list then grows from one message to two,
  // although nobody called Close on this card.
  host.Step(2);
  EXPECT_EQ(closeValues.size(), 2u);
}

TEST_F(PanelsTest, TheLinkWaitsForTheParentalGateWhenItIsOn) {
  FoundationHost::SetTextResourceLoader([](std::string_view name) -> std::optional<std::string> {
    if (name == "SettingAsset") return R"({"IsParentControlEnable": true})";
    return std::nullopt;
  });
  // Drops the settings read so far, so that the next read goes through the loader above and finds
  // the gate on.
  SettingReader::Release();
  engine::Ref<InterstitialPicPanel> panel = MakePicPanel();
  panel->SetData(model);
  host.StepSeconds(0.3f);
  Tap(panel->download.Get());
  EXPECT_EQ(OpenCalls(), 0);
  // The gate holds back the link but not the report: show and click make two records while no link
  // has been opened.
  EXPECT_EQ(Reports().size(), 2u);
  FoundationHost::Reset();
  // Comes after the loader is gone, so later tests read their settings anew and do not meet the
  // gate.
  SettingReader::Release();
}

TEST_F(PanelsTest, TheVideoPanelShowsItsFinalCardAndClosesOnce) {
  engine::GameObject* root = engine::GameObject::Create("InterstitialVideoPanel");
  root->AddComponent<engine::RectTransform>();
  Child(root, "videoPanel")->AddComponent<VideoPlayPanel>();
  engine::GameObject* final = Child(root, "finalPanel");
  Child(final, "closeBtn")->AddComponent<engine::RawImage>();
  Child(final, "playBtn")->AddComponent<engine::RawImage>();
  Child(final, "bgImage")->AddComponent<WebImage>();
  Child(final, "gameIcon")->AddComponent<WebImage>();
  final->AddComponent<FinalPanel>();
  // Added after both child panels are complete, for the same reason as in MakePicPanel; held as a
  // Ref because the test ends with the panel destroyed.
  engine::Ref<InterstitialVideoPanel> panel = root->AddComponent<InterstitialVideoPanel>();
  model.gameIconUrl = Url("icon.png");
  panel->SetData(model);
  // The final card is up right after SetData, with the video part inactive, although the model
  // names a video.
  EXPECT_FALSE(panel->videoPanel->gameObject()->ActiveSelf());
  EXPECT_TRUE(panel->finalPanel->gameObject()->ActiveSelf());
  EXPECT_TRUE(closeValues.empty());
  EXPECT_EQ(panel->finalPanel->gameIcon->url, Url("icon.png"));
  // Play opens the link and leaves the card; close ends it with one close message.
  Tap(panel->finalPanel->playBtn.Get());
  EXPECT_EQ(OpenCalls(), 1);
  // The click is the only record: in contrast to the picture panel, SetData has sent no show
  // report here.
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0]["actionType"], "click");
  Tap(panel->finalPanel->closeBtn.Get());
  host.Step(2);
  EXPECT_FALSE(panel);
  EXPECT_EQ(closeValues.size(), 1u);
}

TEST_F(PanelsTest, ThePresenterShowsTheReadyPictureAndMovesOnToTheNext) {
  EXPECT_EQ(InterstitialPresenter::ShowNext(), nullptr);
  MoreGame::InterstitialDataModel first, second;
  first.materialType = second.materialType = "pic";
  first.materialsPic.pic = Url("one.png");
  second.materialsPic.pic = Url("two.png");
  first.appId = "com.other.one";
  // Put in directly, without a fetch; the first entry becomes the current one.
  client->mInterstitialData = {first, second};
  // Without the template nothing shows and the interstitial stays current.
  EXPECT_EQ(InterstitialPresenter::ShowNext(), nullptr);
  EXPECT_TRUE(log.Contains("no interstitial template InterstitialPicPanel"));
  ASSERT_NE(client->currentInterstitial(), nullptr);
  // The package name of the display model comes from the entry's appId.
  EXPECT_EQ(client->GetInterstitialDisplayModel()->packageName, "com.other.one");
  // A bare template without mask, container or buttons, so the panel also has to cope with parts
  // it cannot find.
  host.WriteResource("InterstitialPicPanel.prefab",
                     R"({"name":"InterstitialPicPanel","components":[{"type":"RectTransform"},{"type":"InterstitialPicPanel"}]})");
  // The template names its component by this string, so the type must be registered before
  // ShowNext loads it.
  engine::ComponentRegistry::Register<InterstitialPicPanel>("InterstitialPicPanel");
  engine::GameObject* shown = InterstitialPresenter::ShowNext();
  ASSERT_NE(shown, nullptr);
  // Only a show that worked moves on: the failed call above left one.png current, this one brings
  // up two.png.
  EXPECT_EQ(client->currentInterstitial()->materialsPic.pic, Url("two.png"));
}

}  // namespace
