// The button that opens the doll and pet list: one open command per press, hidden while the list
// or the expression panel is open, and never leaving the click gate shut.

#include "dolls/npc_list_button.h"

#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "flow/button_clickable.h"
#include "flow/touch_event_trigger.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "sound/sound_gate.h"
#include "state/game_commands.h"
#include "state/game_events.h"

namespace {

// Records the names of the sounds asked for and reports that nothing is playing.
class ClickSounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

class NpcListButtonTest : public SandboxTest {
 protected:
  NpcListButtonTest() {
    ButtonClickable::lockers.clear();
    // The gate reaches into this fixture through the lambda, so the destructor uninstalls it while
    // the member still exists.
    SoundGate::Install([this] { return &sounds; });
    registration = MossfoldDHE::Interface()->RegisterEvent<NpcListOpenChangedEvent>(
        [this](const NpcListOpenChangedEvent& e) { opened.push_back(e.isOpen); });
    GameObject* go = GameObject::Create("NpcListButton");
    open = GameObject::Create("Open", go->transform());
    collider = open->AddComponent<engine::BoxCollider2D>();
    // Added after the child and its collider. No field is assigned, so the button has to find both
    // by itself.
    button = go->AddComponent<NpcListButton>();
  }
  ~NpcListButtonTest() override {
    registration.UnRegister();
    SoundGate::Install(nullptr);
    ButtonClickable::lockers.clear();
  }
  // Invokes the click handler directly and so bypasses the collider. A tap during a press still
  // reaches the button, and it is the button's own check that must refuse it.
  void Tap() { TouchEventTrigger::Get(open)->onClick.Invoke(open, nullptr); }

  ClickSounds sounds;
  engine::arch::IUnRegister registration;
  std::vector<bool> opened;
  GameObject* open = nullptr;
  engine::BoxCollider2D* collider = nullptr;
  NpcListButton* button = nullptr;
};

TEST_F(NpcListButtonTest, TwoQuickTapsSendOneOpenCommandAfterThePress) {
  Tap();
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"UI_Button", "UI_ListOpen"}));
  EXPECT_FALSE(ButtonClickable::canClick()) << "the press holds the gate";
  EXPECT_FALSE(collider->Enabled());
  host.StepSeconds(0.05f);
  // 0.05 s into the press. Had it been accepted, there would be four sounds and two commands at
  // the end.
  Tap();
  EXPECT_TRUE(opened.empty()) << "the command waits for the end of the press";
  host.StepSeconds(0.1f);
  EXPECT_NEAR(open->transform()->LocalScale().x, 0.9f, 0.06f) << "pressed in and coming back";
  host.StepSeconds(0.2f);
  EXPECT_EQ(opened, (std::vector<bool>{true}));
  EXPECT_EQ(sounds.played.size(), 2u);
  EXPECT_TRUE(ButtonClickable::canClick());
  EXPECT_TRUE(collider->Enabled());
  EXPECT_FLOAT_EQ(open->transform()->LocalScale().x, 1.0f);
}

// The doll list switches off the whole button object, the expression panel just its "Open" child.
// In the first case the button must go on listening while inactive, or the closing notice could
// never bring it back.
TEST_F(NpcListButtonTest, HidesWhileTheListOrThePanelIsOpen) {
  MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(true));
  EXPECT_FALSE(button->gameObject()->ActiveSelf());
  MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(false));
  EXPECT_TRUE(button->gameObject()->ActiveSelf());
  MossfoldDHE::Interface()->SendCommand(FacialListOpenChangedCommand(true));
  EXPECT_TRUE(button->gameObject()->ActiveSelf());
  EXPECT_FALSE(open->ActiveSelf()) << "only its picture hides";
  MossfoldDHE::Interface()->SendCommand(FacialListOpenChangedCommand(false));
  EXPECT_TRUE(open->ActiveSelf());
}

TEST_F(NpcListButtonTest, AButtonGoneOrHiddenMidPressLeavesTheGateOpen) {
  Tap();
  ASSERT_FALSE(ButtonClickable::canClick());
  button->gameObject()->SetActive(false);
  // The press took the lock, so going inactive has to give it back; otherwise other controls would
  // stay blocked.
  EXPECT_TRUE(ButtonClickable::canClick()) << "hidden";
  button->gameObject()->SetActive(true);
  host.StepSeconds(0.3f);
  Tap();
  ASSERT_FALSE(ButtonClickable::canClick());
  engine::Object::DestroyImmediate(button->gameObject());
  EXPECT_TRUE(ButtonClickable::canClick()) << "destroyed";
  host.StepSeconds(0.3f);
  // The one entry comes from the first press: hiding the button freed the gate, but its command
  // was still sent once the button was shown again.
  EXPECT_EQ(opened, (std::vector<bool>{true})) << "a destroyed button's press sends nothing";
}

}  // namespace
