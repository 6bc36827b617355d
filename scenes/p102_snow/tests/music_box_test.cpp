// The snow village's music: a stop notice silences a playing box once sounds are allowed and saves
// it, a silent box ignores it; the globe's tap silences the instruments always and the boxes only
// when they listen to it. The instruments are a recording fake on the architecture's events.

#include "scenes/p102_snow/music_box.h"

#include <gtest/gtest.h>

#include "pets/actions/switch_active_child.h"
#include "scenes/p102_snow/tests/snow_toys_fixture.h"
#include "state/audio_system.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/sandbox_extensions.h"

namespace snow_toys_test {
namespace {

class MusicTest : public SnowToysFixture {
 protected:
  // Stands in for the instruments by counting each PlayStageBgmEvent, the notice that tells them
  // to fall silent.
  MusicTest() {
    instruments = MossfoldDHE::Interface()->RegisterEvent<PlayStageBgmEvent>(
        std::function<void(const PlayStageBgmEvent&)>([this](const PlayStageBgmEvent&) { ++silenced; }));
  }
  // The callback holds a pointer to this fixture while the architecture outlives it, so it has to
  // be unregistered before the fixture goes. The audio system is shared as well: its flag is set
  // back to true, or a test that ended during "loading" would hold up the next one.
  ~MusicTest() override {
    instruments.UnRegister();
    Audio()->SceneLoadedCanPlaySound = true;
  }
  static AudioSystem* Audio() { return MossfoldDHE::Interface()->GetSystem<AudioSystem>(); }

  // A box with its silent look (0) and its playing look (1), showing `look`.
  P102MusicBoxAction* MakeBox(const std::string& name, bool listensToGlobe, int look) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_path", "Objects/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // The order of creation gives the children their indexes: Silent becomes 0 and Playing 1, the
    // values currentIndex uses. Swapping the two would turn every look in these tests around.
    GameObject::Create("Silent", main->transform());
    GameObject* playing = GameObject::Create("Playing", main->transform());
    auto* switcher = main->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
    switcher->currentIndex = look;
    auto* click = main->gameObject()->AddComponent<Sandbox::ClickSlotToSwitchActiveChild>();
    click->switchActiveChild = switcher;
    auto* box = obj->gameObject()->AddComponent<P102MusicBoxAction>();
    box->isSnowGlobeCaused = listensToGlobe;
    box->playGO = playing;
    box->sandboxObject = obj;
    box->clickSlotToSwitch = click;
    Activate(obj);
    host.Step();
    return box;
  }
  static bool Playing(P102MusicBoxAction* box) { return box->playGO->ActiveSelf(); }
  // The look the box's record holds, when it was saved.
  static std::optional<int> SavedLook(P102MusicBoxAction* box) {
    // The result tells "never saved" (nullopt) from "saved silent" (0), which tests on silent
    // boxes depend on. The look is stored under the switcher's key, not under one of the box's
    // own.
    int look = -1;
    Sandbox::SwitchActiveChild* switcher = box->clickSlotToSwitch->switchActiveChild.Get();
    if (!Sandbox::Extensions::GetExtraData(box->sandboxObject->objectSerializeInfo(), switcher->SaveKey(), look))
      return std::nullopt;
    return look;
  }
  SnowGlobeCustomAction* MakeGlobe() {
    SandboxObject* obj = NewObject("Globe", {3, 0, 0}, nullptr, {{"_path", "Objects/Globe.prefab"}});
    NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    auto* globe = obj->gameObject()->AddComponent<SnowGlobeCustomAction>();
    Activate(obj);
    host.Step();
    return globe;
  }

  engine::arch::IUnRegister instruments;
  int silenced = 0;
};

// The stop must be put off, not dropped: it is sent once while sounds are blocked, the box plays
// on for five steps, and it falls silent after the flag returns without a second command. The box
// does not listen to the globe, so that setting has no say in stops from instruments.
TEST_F(MusicTest, AnInstrumentStartingDuringLoadingSilencesTheBoxOnceSoundsAreAllowed) {
  P102MusicBoxAction* box = MakeBox("Box", false, 1);
  ASSERT_TRUE(Playing(box));
  Audio()->SceneLoadedCanPlaySound = false;
  MossfoldDHE::Interface()->SendCommand(PlayInstrumentsCommand());
  host.Step(5);
  EXPECT_TRUE(Playing(box)) << "still loading";
  Audio()->SceneLoadedCanPlaySound = true;
  host.Step(2);
  EXPECT_FALSE(Playing(box));
  EXPECT_EQ(SavedLook(box), std::optional<int>(0)) << "saved silent";
}

// This box listens to the globe, so both kinds of stop concern it. Expecting nullopt rather than 0
// shows that nothing was written, where a saved 0 would look the same on screen.
TEST_F(MusicTest, ASilentBoxIgnoresStopsAndSavesNothing) {
  P102MusicBoxAction* box = MakeBox("Box", true, 0);
  MossfoldDHE::Interface()->SendCommand(PlayInstrumentsCommand());
  MossfoldDHE::Interface()->SendCommand(ClickSnowGlobeCommand());
  host.Step(3);
  EXPECT_FALSE(Playing(box));
  EXPECT_EQ(box->clickSlotToSwitch->switchActiveChild->currentIndex, 0);
  EXPECT_EQ(SavedLook(box), std::nullopt);
}

// Both boxes start out playing and hear the same tap, so the flag passed to MakeBox is the only
// difference between them. The instruments' notice goes out once per tap, not once per box.
TEST_F(MusicTest, TheGlobesTapSilencesTheInstrumentsAndOnlyTheBoxesListeningToIt) {
  P102MusicBoxAction* deaf = MakeBox("Deaf", false, 1);
  P102MusicBoxAction* listening = MakeBox("Listening", true, 1);
  SnowGlobeCustomAction* globe = MakeGlobe();
  globe->GetComponent<SandboxObject>()->mainSlot()->onClick().Invoke();
  host.Step(2);
  EXPECT_TRUE(Playing(deaf));
  EXPECT_FALSE(Playing(listening));
  EXPECT_EQ(silenced, 1) << "the instruments fall silent";
  // Called directly, without a tap on the box, so the counter goes from 1 to 2 through this call
  // alone.
  deaf->PostWhenPlayBgm();
  EXPECT_EQ(silenced, 2) << "a box starting its music silences them too";
}

TEST_F(MusicTest, ATapThatStartsTheBoxSilencesTheInstrumentsAndOneThatStopsItDoesNot) {
  P102MusicBoxAction* box = MakeBox("Box", true, 0);
  // Taken after the box is set up, so a notice sent during start-up would not count. The first
  // click moves the look from 0 to 1 and adds one; the second moves it back to 0 and must add
  // none.
  const int before = silenced;
  host.Step();
  box->clickSlotToSwitch->OnClick();
  host.Step();
  EXPECT_TRUE(Playing(box));
  EXPECT_EQ(silenced, before + 1);
  host.Step(30);
  box->clickSlotToSwitch->OnClick();
  host.Step();
  EXPECT_FALSE(Playing(box));
  EXPECT_EQ(silenced, before + 1);
}

// The globe's handler is called directly here. The box listens to it but is silent already, so its
// record must stay without an entry.
TEST_F(MusicTest, AGlobeTapWithNothingPlayingSavesNothing) {
  P102MusicBoxAction* box = MakeBox("Box", true, 0);
  SnowGlobeCustomAction* globe = MakeGlobe();
  globe->OnTap();
  host.Step(2);
  EXPECT_EQ(SavedLook(box), std::nullopt);
}

}  // namespace
}  // namespace snow_toys_test
