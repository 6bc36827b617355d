/*
 * Checks the testers' tools without drawing them: the log overlay, the column of debug buttons and
 * the frame rate label. The overlay's tests install no templates, so its instance comes from the
 * fallback made when the prefab fails to load; the other two fixtures copy the game's templates
 * into the host first. Log lines are captured where a test checks what a tool reports. The overlay
 * keeps static state, which its fixture clears on both sides of each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/component_registry.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "engine/render/render_components.h"
#include "panels/toolkit/daddy.h"
#include "panels/toolkit/debug_buttons.h"
#include "panels/toolkit/fps_counter.h"

namespace {

using DebugTools::DebugButtons;

// The game's own templates of the testers' tools, with the components they name.
void InstallTemplates(const engine::testing::TestHost& host) {
  // The component types must be known by name before a template that names them is loaded. The
  // engine's two calls are made every time; the others look first, because the registry lasts
  // across tests.
  engine::RegisterUiComponents();
  engine::RegisterRenderComponents();
  if (!engine::ComponentRegistry::Find("Button")) engine::ComponentRegistry::Register<engine::Button>("Button");
  if (!engine::ComponentRegistry::Find("FPSCounter"))
    engine::ComponentRegistry::Register<DebugTools::FPSCounter>("FPSCounter");
  if (!engine::ComponentRegistry::Find("Daddy")) engine::ComponentRegistry::Register<Daddy>("Daddy");
  for (const char* file : {"[DebugButtons].prefab", "DebugButton/Button.prefab", "[FPSCounter].prefab"}) {
    std::optional<std::string> bytes = engine::ReadFile(std::string(MOSSFOLD_CONTENT_DIR) + "/Resources/" + file);
    // ASSERT_TRUE returns from this function only, which is why it is void; the file's name goes
    // into the message.
    ASSERT_TRUE(bytes) << file;
    host.WriteResource(file, *bytes);
  }
}

class DaddyTest : public ::testing::Test {
 protected:
  // Members are built before this body and destroyed after the destructor's body, so both resets
  // run while the host and the log capture exist.
  DaddyTest() { Daddy::ResetForTests(); }
  ~DaddyTest() override { Daddy::ResetForTests(); }
  engine::testing::TestHost host;
  engine::LogCapture log;
};

TEST_F(DaddyTest, WarningsStayClosedErrorsAndExceptionsOpenAndAssertsLandInErrors) {
  // One row for a log type: whether it opens the overlay, and which text buffer receives it, as a
  // pointer to member so that a single loop can check different fields.
  struct Case {
    Daddy::LogType type;
    bool opens;
    std::string Daddy::*buffer;
  };
  // Assert is the odd one: it is filed with the errors yet does not open the overlay.
  const Case cases[] = {
      {Daddy::LogType::Warning, false, &Daddy::warningLog}, {Daddy::LogType::Log, false, &Daddy::normalLog},
      {Daddy::LogType::Assert, false, &Daddy::errorLog},    {Daddy::LogType::Error, true, &Daddy::errorLog},
      {Daddy::LogType::Exception, true, &Daddy::errorLog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new component for each case, since an open overlay or a filled buffer would carry over
    // into the next.
    auto* d = engine::GameObject::Create("ScreenLogger")->AddComponent<Daddy>();
    d->HandleLog("line", "at here", c.type);
    EXPECT_EQ(d->isOpen, c.opens);
    // The message is in bold, the stack trace below it in size 14, then a blank line. The search
    // looks inside the buffer because other markup, such as a colour tag, may surround the entry.
    EXPECT_NE((d->*c.buffer).find("<b>line</b>\n<size=14>at here</size>\n\n"), std::string::npos);
    EXPECT_NE(d->allLog.find("<b>line</b>"), std::string::npos);
    EXPECT_FLOAT_EQ(d->scrollPos.y, 201.0f);
    // Removed at once: a second one alive at the same time would destroy itself.
    engine::Object::DestroyImmediate(d->gameObject());
  }
}

TEST_F(DaddyTest, TheEngineLogFeedsTheBuffersAndAnErrorOpensTheOverlay) {
  Daddy* d = Daddy::Instance();
  ASSERT_NE(d, nullptr);
  // The failed load is only logged; the instance above exists all the same.
  EXPECT_TRUE(log.Contains("Failed to load default Daddy prefab..."));
  engine::Log::Warning("Shop", "low stock");
  EXPECT_FALSE(d->isOpen);
  EXPECT_NE(d->warningLog.find("<color=yellow>"), std::string::npos);
  engine::Log::Error("Shop", "sold out");
  EXPECT_TRUE(d->isOpen);
  ASSERT_NE(d->overlay(), nullptr);
  EXPECT_TRUE(d->overlay()->ActiveSelf());
  d->OpenOrCloseWindow(true);
  // The print type filters what Shown returns: the warning is still in its own buffer but is not
  // listed among errors.
  d->mPrintType = Daddy::PrintType::Error;
  EXPECT_NE(d->Shown().find("sold out"), std::string::npos);
  EXPECT_EQ(d->Shown().find("low stock"), std::string::npos);
  EXPECT_EQ(Daddy::Instance(), d) << "settled once";
}

TEST_F(DaddyTest, AnUnknownLogTypeIsRefused) {
  auto* d = engine::GameObject::Create("ScreenLogger")->AddComponent<Daddy>();
  // The cast makes a value that names no log type. The throw keeps such a line from being filed
  // silently under a wrong one.
  EXPECT_THROW(d->HandleLog("x", "", static_cast<Daddy::LogType>(9)), std::out_of_range);
}

TEST_F(DaddyTest, OneFingerMoreThanTheThresholdOpensTheOverlay) {
  Daddy* d = Daddy::Instance();
  for (int i = 0; i < 4; ++i) engine::Input::TouchDown(i, engine::Vector2(100.0f + i * 50, 100));
  host.Step();
  EXPECT_FALSE(d->isOpen) << "exactly the threshold";
  // The first four touches are still down, so this makes five, one above the threshold.
  engine::Input::TouchDown(4, engine::Vector2(400, 100));
  host.Step();
  EXPECT_TRUE(d->isOpen);
}

TEST_F(DaddyTest, CommandsComeFromTheTableAndRunOnceWhenSelected) {
  int runs = 0;
  // Commands are registered before the component is created, because it lists them in inputStrs as
  // it starts.
  Daddy::RegisterCommand("Reset", "ResetAll", [&runs] { ++runs; });
  // A command without an action is reported and left out, so the list below holds Reset alone.
  Daddy::RegisterCommand("Broken", "TakesArguments", nullptr);
  EXPECT_TRUE(log.Contains("Method DaddyCommands.TakesArguments takes the wrong arguments for a rule checker."));
  auto* d = engine::GameObject::Create("ScreenLogger")->AddComponent<Daddy>();
  EXPECT_EQ(d->inputStrs, std::vector<std::string>{"Reset"});
  EXPECT_TRUE(log.Contains("add :Reset"));
  d->Select(0);
  EXPECT_EQ(runs, 1);
  // The selection goes back to -1 after the run, so the command is not run again.
  EXPECT_EQ(d->mSelect, -1);
  d->Select(5);
  EXPECT_EQ(runs, 1) << "no such command";
}

TEST_F(DaddyTest, ASecondDaddyDestroysItself) {
  engine::GameObject::Create("ScreenLogger")->AddComponent<Daddy>();
  engine::GameObject::Create("Another")->AddComponent<Daddy>();
  // The second component gets a frame in which to remove itself before the survivors are counted.
  host.Step();
  EXPECT_TRUE(log.Contains("Destroying Daddy Script, already exists..."));
  EXPECT_EQ(engine::Object::FindObjectsOfType<Daddy>(true).size(), 1u);
}

class DebugButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallTemplates(host); }
  engine::testing::TestHost host;
  engine::LogCapture log;
};

TEST_F(DebugButtonsTest, AClickHidesTheColumnBeforeTheButtonsOwnAction) {
  // Starts as true, so the test also fails if the button's action never runs.
  bool shownInAction = true;
  engine::Button* button = DebugButtons::AddButton("Snow", engine::Color(0, 1, 0, 1),
                                                   [&shownInAction] { shownInAction = DebugButtons::IsShown(); });
  ASSERT_NE(button, nullptr);
  DebugButtons::Show();
  EXPECT_TRUE(DebugButtons::IsShown());
  // Invokes the button's event directly, without a pointer or a hit test.
  button->onClick.Invoke();
  EXPECT_FALSE(shownInAction) << "hidden first";
  EXPECT_FALSE(DebugButtons::IsShown());
  engine::Transform* face = button->transform()->Find("Text");
  ASSERT_NE(face, nullptr);
  auto* label = face->gameObject()->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Snow");
  EXPECT_FLOAT_EQ(label->color.g, 1.0f);
  EXPECT_EQ(DebugButtons::instance()->buttonCount(), 2) << "after the red Close";
}

TEST_F(DebugButtonsTest, TheInstanceIsKeptAndMadeAgainAfterItIsDestroyed) {
  DebugButtons* first = DebugButtons::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DebugButtons::instance(), first);
  EXPECT_EQ(first->gameObject()->Name(), "[DebugButtons]");
  ASSERT_NE(first->transform()->Find("ScrollView/Viewport/Content/Close"), nullptr);
  // The stored instance now refers to a destroyed object. The next call has to notice that and
  // build a new one, which IsAlive confirms.
  engine::Object::DestroyImmediate(first->gameObject());
  DebugButtons* second = DebugButtons::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->gameObject(), nullptr);
  EXPECT_TRUE(second->IsAlive());
}

class FpsCounterTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallTemplates(host); }
  engine::testing::TestHost host;
};

TEST_F(FpsCounterTest, WithNoDownloadTheTextEndsInDownloadSpeedAndIntervalZeroRewritesEveryFrame) {
  engine::GameObject* go = engine::GameObject::Create("Label");
  // The counter writes into the text component on its own object, so the text is added first.
  auto* text = go->AddComponent<engine::Text>();
  auto* counter = go->AddComponent<DebugTools::FPSCounter>();
  host.Step();
  const std::string first = text->text;
  EXPECT_EQ(first.rfind("FPS: ", 0), 0u) << first;
  EXPECT_TRUE(first.ends_with("\r\nDownload Speed:")) << first;
  EXPECT_NE(first.find("Managed Memory: 0.0 MB\r\n"), std::string::npos);
  // Emptying the text shows whether the next frame writes it again, even if the new text would be
  // the same.
  text->text.clear();
  host.Step();
  EXPECT_FALSE(text->text.empty()) << "interval 0: every frame";
  // Three frames stay far below 100 seconds, so the cleared text must remain empty.
  counter->m_TimeInterval = 100.0f;
  text->text.clear();
  host.Step(3);
  EXPECT_TRUE(text->text.empty());
}

}  // namespace
