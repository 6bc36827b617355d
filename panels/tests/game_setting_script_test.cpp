/*
 * Builds the settings panel from JSON text, presses its buttons and checks the native requests,
 * sounds, callbacks and log errors that result. The fixture installs its own text loader, native
 * transport, random source and log sink, and takes out those that point into it when it ends. Open
 * writes a template and shows the panel, then Press releases the pointer on a named button and
 * lets time pass. Tests change the config, the defaults and the parent control setting before
 * Open; the music state is asked for through a callback and can change later.
 */
#include "panels/game_setting_script.h"

#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/native/recording_native_transport.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "flow/launcher/qv_native.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/random_source.h"
#include "foundation/setting_reader.h"
#include "panels/parent_control.h"
#include "panels/tests/panel_fixture.h"

using engine::GameObject;
using Lines = std::vector<std::string>;

namespace {

// Joins the text of one template node. `components` and `children` are lists already separated by
// commas, and an empty list gives []. Nothing is escaped, so a name must not contain a quote.
std::string Part(const std::string& name, const std::string& components, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "components": [)" + components + R"(], "children": [)" + children + "]}";
}
const std::string kRect = R"({"type": "RectTransform"})";
const std::string kImage = kRect + R"(, {"type": "Image"})";
const std::string kText = kRect + R"(, {"type": "Text"})";

// A button with a label below it; "music" also has its icon as the third child.
std::string Button(const std::string& name) {
  // The order of children differs by button: "music" gets label, bg, icon, "follow" gets icon,
  // label, and the others only the label.
  std::string children = Part("label", kText);
  if (name == "music") children += "," + Part("bg", kImage) + "," + Part("icon", kImage);
  if (name == "follow") children = Part("icon", kImage) + "," + children;
  return Part(name, kImage, children);
}

std::string PanelTemplate(const Lines& buttons) {
  std::string children;
  // "plain" becomes a bare text without children, which the label colour test needs as its
  // counterexample. The comma is added only from the second button on.
  for (const std::string& b : buttons) children += (children.empty() ? "" : ",") + (b == "plain" ? Part(b, kText) : Button(b));
  return Part("GameSettingPanel", kRect, Part("mask", kRect) + "," + Part("container", kRect, children));
}

const Lines kAllButtons = {"home", "music", "follow", "contactus", "rateus", "forparents",
                           "userterms", "privacy", "show", "logout", "closeBtn", "plain"};

class SettingsPanelTest : public panels_test::PanelTest {
 protected:
  SettingsPanelTest() : random(3) {
    // The lambda reads the fixture's strings at the time of each request, so a test can change
    // `settings` and have it read anew.
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      if (name == "words") return words;
      if (name == "SettingAsset") return settings;
      return std::nullopt;
    });
    // Each row is a key, "=", and two texts separated by "|||". The digits get rows of their own,
    // such as NUM_7=7|||7, for the gate's numbers.
    std::string table = "HOME_NAME=Home|||首页\n";
    for (const char* key : {"MUSIC_NAME", "FOLLOW_US", "CONTACT_US", "RATE_US", "FOR_PARENTS", "TERMS_USE",
                            "PRIVACY_POLICE", "SHOW_NAME", "LOG_OUT", "PARENT_VERIFY", "NUM_CONTINUE"})
      table += std::string(key) + "=" + key + "|||" + key + "\n";
    for (int d = 0; d <= 9; ++d) table += "NUM_" + std::to_string(d) + "=" + std::to_string(d) + "|||" + std::to_string(d) + "\n";
    Words(table);
    // Released after the loader is in place, so that settings read by an earlier test are not used
    // here.
    SettingReader::Release();
    engine::RegisterUiComponents();
    host.WriteResource("ParentControlL.json", panels_test::GateTemplate());
    if (!engine::ComponentRegistry::Find("Image")) engine::ComponentRegistry::Register<engine::Image>("Image");
    QVNative::SetTransport(&native);
    ParentControlScript::SetRandomSource(&random);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // Keeps only the lines of level Error, so other log output cannot disturb the exact comparison
    // of `errors`.
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    config.followUrl = "https://follow.example";
    config.contactUrl = "parents@example.org|Hello|";
    config.rateUsUrl = "https://rate.example";
    config.forParentsUrl = "https://parents.example";
    config.userTermsUrl = "https://terms.example";
    config.privacyUrl = "https://privacy.example";
    config.onClickedBtn = [this](const std::string& name) { clicked.push_back(name); };
    // True means that the music is off. The callback reads the member on each call, so a test can
    // change it while the panel is open.
    config.getMusicState = [this] { return musicOff; };
    panelHost.defaults.appId = "mossfold";
    panelHost.defaults.awardUrl = "https://award.example";
  }
  ~SettingsPanelTest() override {
    // The sink, the random source and the transport all refer to members of this fixture, so they
    // are detached before those members are destroyed.
    engine::Log::RemoveSink(logSink);
    ParentControlScript::SetRandomSource(nullptr);
    QVNative::ResetInstance();
    SettingReader::Release();
  }

  // Lets a second pass after showing the panel, then clears the sounds, so that later checks see
  // only those made by presses. Gives null when the host shows nothing.
  GameSettingScript* Open(const Lines& buttons = kAllButtons) {
    host.WriteResource("GameSettingPanel.json", PanelTemplate(buttons));
    GameObject* go = panelHost.Show(config, [this] { closed = true; });
    if (!go) return nullptr;
    host.StepSeconds(1.0f);
    sounds.played.clear();
    return go->GetComponent<GameSettingScript>();
  }
  // Calls the listener's pointer-up handler directly and then steps 0.3 seconds for the reaction.
  // A missing button fails the test but ends only this method, so the caller carries on.
  void Press(GameSettingScript* panel, const std::string& name) {
    engine::Transform* button = panel->container->transform()->Find(name);
    ASSERT_NE(button, nullptr) << name;
    auto data = std::make_shared<engine::PointerEventData>(nullptr);
    OSTREL::MODULE::EventTriggerListener::Get(button->gameObject())->OnPointerUp(*data);
    host.StepSeconds(0.3f);
  }
  void ParentControl(bool on) {
    settings = on ? R"({"IsParentControlEnable": true})" : "{}";
    // Dropping the settings already read makes the new text count from the next read.
    SettingReader::Release();
  }

  RandomSource random;
  engine::RecordingNativeTransport native;
  SettingsPanelHost panelHost;
  GameSettingConfig config;
  GameObject* canvas = nullptr;
  std::string settings = "{}";
  Lines clicked, errors;
  int logSink = 0;
  bool musicOff = false;
  bool closed = false;
};

TEST_F(SettingsPanelTest, EachLinkButtonSendsItsNativeRequest) {
  struct Case {
    std::string button;
    int code;
    std::string parameter;
  };
  const Case cases[] = {
      {"follow", 1, "https://follow.example"},
      {"forparents", 1, "https://parents.example|||1"},
      {"userterms", 1, "https://terms.example|||1"},
      {"privacy", 1, "https://privacy.example|||1"},
      {"contactus", 2, "parents@example.org|Hello|"},
      {"rateus", 23, ",,https://rate.example,0"},
  };
  GameSettingScript* panel = Open();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    native.calls.clear();
    sounds.played.clear();
    Press(panel, c.button);
    // Comparing with a list of one also rules out a second request with the same code; the calls
    // were cleared for this case.
    EXPECT_EQ(native.Parameters(c.code), Lines{c.parameter});
    EXPECT_EQ(sounds.played, Lines{"CommonUI_Button"});
  }
  EXPECT_EQ(clicked, (Lines{"follow", "forparents", "userterms", "privacy", "contactus", "rateus"}));
  EXPECT_FALSE(closed);
}

TEST_F(SettingsPanelTest, OnlyTheShowButtonClosesThePanelAndAsksForTheAwardDialog) {
  int home = 0, logout = 0;
  panelHost.defaults.onClickHome = [&] { ++home; };
  panelHost.defaults.onLogout = [&] { ++logout; };
  GameSettingScript* panel = Open();
  // The reference turns empty when the object is destroyed, so it can be tested after "show", when
  // `panel` must no longer be used.
  engine::Ref<GameObject> go(panel->gameObject());
  Press(panel, "home");
  Press(panel, "logout");
  Press(panel, "music");
  EXPECT_EQ(home, 1);
  EXPECT_EQ(logout, 1);
  EXPECT_TRUE(go);
  Press(panel, "show");
  // Adds to the 0.3 seconds of Press, giving the panel time to close and be destroyed.
  host.StepSeconds(0.5f);
  EXPECT_FALSE(go);
  EXPECT_TRUE(closed);
  // The parameter joins the appId and awardUrl of the defaults with "|".
  EXPECT_EQ(native.Parameters(29), Lines{"mossfold|https://award.example"});
}

TEST_F(SettingsPanelTest, WithParentControlOnALinkWaitsForTheGate) {
  ParentControl(true);
  GameSettingScript* panel = Open();
  // "show" comes last because it closes the panel that the other buttons are pressed on.
  for (const char* button : {"userterms", "follow", "contactus", "rateus", "show"}) {
    SCOPED_TRACE(button);
    if (!panel) break;
    native.calls.clear();
    Press(panel, button);
    ParentControlScript* gate = engine::Object::FindObjectOfType<ParentControlScript>();
    ASSERT_NE(gate, nullptr);
    host.StepSeconds(1.0f);
    EXPECT_TRUE(native.calls.empty());
    // A wrong entry opens nothing.
    std::array<int, 3> target = gate->targetNums;
    // Raising the first digit by one, with 9 turning to 0, always gives a wrong digit: a target of
    // 9, 4, 2 is entered as 0, 4, 2.
    for (int d : {(target[0] + 1) % 10, target[1], target[2]}) gate->OnNumClick(d);
    host.StepSeconds(0.5f);
    EXPECT_TRUE(native.calls.empty());
    // Enters the numbers copied before the wrong try, so the gate must keep its target after a
    // mistake.
    for (int d : target) gate->OnNumClick(d);
    host.StepSeconds(0.6f);
    // Exactly one request: the wrong try must not leave a second one waiting to be sent.
    EXPECT_EQ(native.calls.size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectOfType<ParentControlScript>(), nullptr);
  }
}

TEST_F(SettingsPanelTest, TheTemplateDecidesWhichButtonsExist) {
  GameSettingScript* panel = Open({"home", "music", "plain"});
  ASSERT_NE(panel, nullptr);
  // Buttons that the template lacks leave their references empty, and the panel still opens.
  EXPECT_FALSE(panel->_followBtn);
  EXPECT_FALSE(panel->closeBtn);
  EXPECT_TRUE(panel->_homeBtn);
  // The label colour goes only to children with children of their own.
  auto* homeLabel = panel->container->transform()->Find("home")->GetComponentInChildren<engine::Text>();
  EXPECT_EQ(homeLabel->color, (engine::Color{0.176f, 0.176f, 0.176f, 1}));
  // The text comes from the HOME_NAME row of the word table.
  EXPECT_EQ(homeLabel->text, "Home");
  EXPECT_EQ(panel->container->transform()->Find("plain")->GetComponent<engine::Text>()->color, engine::Color::White());
}

TEST_F(SettingsPanelTest, TheMusicIconFollowsTheMusicStateAndAMissingStateIsLogged) {
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  panelHost.defaults.musicOn = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  panelHost.defaults.musicOff = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
  GameSettingScript* panel = Open();
  EXPECT_EQ(panel->_musicIcon->sprite(), panelHost.defaults.musicOn.Get());
  musicOff = true;
  // The press makes the panel ask for the state again, so the icon changes without reopening.
  Press(panel, "music");
  EXPECT_EQ(panel->_musicIcon->sprite(), panelHost.defaults.musicOff.Get());

  config.getMusicState = nullptr;
  errors.clear();
  GameSettingScript* second = Open();
  EXPECT_EQ(second->_musicIcon->sprite(), nullptr);
  Press(second, "music");
  Press(second, "music");
  // One error from opening the panel and one from each of the two presses make three; the list was
  // cleared just before Open.
  EXPECT_EQ(errors, (Lines{"{nameof is null", "{nameof is null", "{nameof is null"}));
}

}  // namespace
