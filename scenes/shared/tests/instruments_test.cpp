// The layered bands: the tracks start once the page has loaded, a tap unmutes or mutes an
// instrument's own track (the piano has none), stage music stops a playing instrument and leaves a
// stopped one alone, the later of two instruments of a category owns its track, and a look
// restored as playing unmutes its track.

#include "scenes/shared/musical_instruments.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/switch_active_child.h"
#include "scenes/shared/instruments_p102.h"
#include "scenes/shared/tests/food_fixture.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"
#include "state/scene_model.h"

namespace food_test {
namespace {

using Instrument = MusicalInstruments::MusicalInstrument;

// Runs real instrument actions against recorded sounds and log lines. The usual flow is to build
// an instrument, step a few frames so its track can start, tap it or send the stage music command,
// step once more, and then read its look, its isOpen flag and the sound counts.
class InstrumentsTest : public FoodFixture {
 protected:
  InstrumentsTest() {
    // The handler captures this fixture, so the registration is kept and undone in the destructor;
    // left in place, a later event would write to a counter that no longer exists.
    instrumentsOn = MossfoldDHE::Interface()->RegisterEvent<PlayInstrumentsEvent>(
        std::function<void(const PlayInstrumentsEvent&)>([this](const PlayInstrumentsEvent&) { ++announced; }));
  }
  ~InstrumentsTest() override {
    instrumentsOn.UnRegister();
    // The model is reached through a static interface and one test lowers its progress, so it is
    // put back to loaded here, which also covers a test that stops early on a failed check.
    Scene()->progress.SetValueWithoutEvent(1.0f);
  }
  static SceneModel* Scene() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }

  // An instrument whose looks are "Stop" (0) and "Play" (1), showing `look`, its main slot tapped.
  template <class Action>
  Action* Make(const std::string& name, int look, std::function<void(Action&)> setUp) {
    // The object is assembled first and activated last: the looks, the click component, the slot
    // and the sounds node are all assigned, and setUp has run, before Activate, so start-up code
    // finds a complete instrument. The final step gives it one frame.
    SandboxObject* obj = NewObject(name, {0, 0, 0}, world->transform(), {{"_path", "Objects/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main" + name, {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Creation order fixes the indices: "Stop" becomes child 0 and "Play" child 1, which is what
    // currentIndex and the saved value refer to.
    GameObject::Create("Stop", main->transform());
    GameObject::Create("Play", main->transform());
    auto* looks = main->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
    looks->currentIndex = look;
    auto* click = main->gameObject()->AddComponent<Sandbox::ClickSlotToSwitchActiveChild>();
    click->switchActiveChild = looks;
    auto* action = obj->gameObject()->AddComponent<Action>();
    action->clickSlotToSwitchActiveChild = click;
    action->slot = main;
    action->soundsTF = GameObject::Create("Sounds", obj->transform())->transform();
    setUp(*action);
    Activate(obj);
    host.Step();
    return action;
  }
  MusicalInstrumentsCustomAction* Party(const std::string& name, Instrument category, int look = 0) {
    return Make<MusicalInstrumentsCustomAction>(name, look, [&](MusicalInstrumentsCustomAction& a) {
      // Sets addSlotClickListener, so a tap also reaches the instrument's track. The ice band test
      // leaves such a setting out and sees no unmute from a tap.
      a.category = category;
      a.addSlotClickListener = true;
    });
  }
  template <class Action>
  static void Tap(Action* a) {
    // Fires the slot's click event directly, without pointer input. The tests step the host
    // afterwards before they read the results.
    a->slot->onClick().Invoke();
  }
  template <class Action>
  static std::string Look(Action* a) {
    engine::Transform* t = a->clickSlotToSwitchActiveChild->transform();
    // Returns the first active child, in index order. "Play" therefore also proves that "Stop" is
    // hidden, and an empty string means that no look is shown.
    for (int i = 0; i < t->ChildCount(); ++i)
      if (t->GetChild(i)->gameObject()->ActiveSelf()) return t->GetChild(i)->gameObject()->Name();
    return "";
  }
  void StageMusic() { MossfoldDHE::Interface()->SendCommand(PlayStageBgmCommand()); }

  engine::arch::IUnRegister instrumentsOn;
  int announced = 0;
};

TEST_F(InstrumentsTest, TheTracksStartOnceThePageHasLoaded) {
  // The value changes without an event, so nothing is notified; the instrument has to notice the
  // loaded page by itself in the frames that follow.
  Scene()->progress.SetValueWithoutEvent(0.5f);
  MusicalInstrumentsCustomAction* cello = Party("Cello", Instrument::cello);
  // This tap comes before the track exists. The unmute must be held back and not lost: the count
  // is 0 now and 1 once progress reaches 1, without a second tap.
  Tap(cello);
  host.Step(3);
  EXPECT_EQ(sounds.Count("P005Party_cello"), 0);
  EXPECT_EQ(sounds.Count("P005Party_cello_UnMute"), 0) << "waits for the tracks";
  Scene()->progress.SetValueWithoutEvent(1.0f);
  host.Step(2);
  EXPECT_EQ(sounds.Count("P005Party_cello"), 1);
  EXPECT_EQ(sounds.Count("P005Party_guitar"), 0) << "no guitar in this scene";
  EXPECT_EQ(sounds.Count("P005Party_cello_UnMute"), 1);
  // One line is expected at Error level although two messages are looked for below; the ice band
  // test expects none at that level.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Instruments : Start"));
  EXPECT_TRUE(log.Contains("MusicalInstruments : cello Awake"));
}

TEST_F(InstrumentsTest, ACelloTapUnmutesAndTheNextMutes) {
  MusicalInstrumentsCustomAction* cello = Party("Cello", Instrument::cello);
  host.Step(2);
  Tap(cello);
  host.Step();
  EXPECT_EQ(Look(cello), "Play");
  EXPECT_TRUE(cello->isOpen);
  EXPECT_EQ(sounds.Count("P005Party_cello_UnMute"), 1);
  EXPECT_EQ(announced, 1) << "the stage and the music box stop";
  Tap(cello);
  host.Step();
  EXPECT_EQ(Look(cello), "Stop");
  EXPECT_FALSE(cello->isOpen);
  EXPECT_EQ(sounds.Count("P005Party_cello_Mute"), 1);
  // Still 1 after two taps: turning an instrument on is announced, turning it off is not.
  EXPECT_EQ(announced, 1);
}

TEST_F(InstrumentsTest, ThePianoSwitchesItsLookOnly) {
  MusicalInstrumentsCustomAction* piano = Party("Piano", Instrument::piano);
  host.Step(2);
  // Drops whatever start-up played, so the empty list below speaks for the tap alone.
  sounds.played.clear();
  Tap(piano);
  host.Step(2);
  EXPECT_EQ(Look(piano), "Play");
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(InstrumentsTest, StageMusicStopsAPlayingInstrumentAndLeavesAStoppedOne) {
  MusicalInstrumentsCustomAction* cello = Party("Cello", Instrument::cello);
  MusicalInstrumentsCustomAction* guitar = Party("Guitar", Instrument::guitar);
  host.Step(2);
  Tap(cello);
  host.Step();
  // Both instruments get the same command, but only the cello is playing. The guitar is the
  // control: no mute, no change of look and no saved value.
  StageMusic();
  host.Step();
  EXPECT_EQ(Look(cello), "Stop");
  EXPECT_FALSE(cello->isOpen);
  EXPECT_EQ(sounds.Count("P005Party_cello_Mute"), 1);
  // Make never assigns the action's own switchActiveChild, so this also relies on the action
  // having found it during start-up.
  const std::string key = cello->switchActiveChild->SaveKey();
  // Starts at -1 so that a stored 0, the index of "Stop", can be told from a variable that was
  // never written.
  int saved = -1;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(cello->GetComponent<SandboxObject>()->objectSerializeInfo(), key, saved));
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(Look(guitar), "Stop");
  EXPECT_EQ(sounds.Count("P005Party_guitar_Mute"), 0);
  EXPECT_FALSE(Sandbox::Extensions::GetExtraData(guitar->GetComponent<SandboxObject>()->objectSerializeInfo(),
                                                 guitar->clickSlotToSwitchActiveChild->switchActiveChild->SaveKey(), saved))
      << "a stopped instrument is not saved";
  Tap(cello);
  host.Step();
  EXPECT_EQ(Look(cello), "Play");
  // One unmute from the first tap and one from this one. If the stage music had left the cello's
  // state as playing, this tap would have muted it instead.
  EXPECT_EQ(sounds.Count("P005Party_cello_UnMute"), 2) << "the next tap turns it on again";
}

TEST_F(InstrumentsTest, TheLaterOfTwoInstrumentsOfACategoryOwnsTheTrack) {
  MusicalInstrumentsCustomAction* first = Party("Cello1", Instrument::cello);
  MusicalInstrumentsCustomAction* second = Party("Cello2", Instrument::cello);
  EXPECT_EQ(first->manager.Get(), second->manager.Get());
  // Both cellos share one manager, which holds a single sounds node per category; the second
  // registration replaces the first.
  EXPECT_EQ(MusicalInstrumentsManager::instance()->celloSoundsTF.Get(), second->soundsTF.Get());
  EXPECT_NE(engine::GameObject::Find(MusicalInstrumentsManager::kObjectName), nullptr);
}

TEST_F(InstrumentsTest, ALookRestoredAsPlayingUnmutesItsTrackOnce) {
  // Starts with look 1, "Play", as a restored save would, and without a tap. The track must be
  // unmuted to match, yet no event may be sent, since nobody has just started playing.
  MusicalInstrumentsCustomAction* cello = Party("Cello", Instrument::cello, 1);
  host.Step(2);
  EXPECT_TRUE(cello->isOpen);
  EXPECT_EQ(sounds.Count("P005Party_cello_UnMute"), 1);
  EXPECT_EQ(announced, 0) << "a restore stops no stage music";
  Tap(cello);
  host.Step();
  EXPECT_EQ(Look(cello), "Stop");
  EXPECT_EQ(sounds.Count("P005Party_cello_Mute"), 1) << "the next tap stops it";
}

TEST_F(InstrumentsTest, TheIceBandPlaysItsOwnTracksAndLogsAsAMessage) {
  // Only the category is set here, which leaves the tap with the click component alone: it changes
  // the look but does not touch the track.
  auto* cello = Make<InstrumentsP102::InstrumentsP102CustomAction>(
      "IceCello", 0, [](InstrumentsP102::InstrumentsP102CustomAction& a) { a.category = InstrumentsP102::MusicalInstrument::CelloPlay; });
  host.Step(2);
  EXPECT_EQ(sounds.Count("P102Ice_CelloPlay"), 1);
  EXPECT_EQ(sounds.Count("P102Ice_HarpPlay"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(log.Contains("InstrumentsP102 : Start"));
  EXPECT_TRUE(log.Contains("InstrumentsP102Manager : CelloPlay Awake"));
  Tap(cello);
  host.Step();
  EXPECT_EQ(sounds.Count("P102Ice_CelloPlay_UnMute"), 0) << "no tap listener of its own";
  // Calls the state change directly, in place of a tap listener; this is what unmutes the track
  // and sends the event.
  cello->ChangeState(true);
  host.Step();
  EXPECT_EQ(sounds.Count("P102Ice_CelloPlay_UnMute"), 1);
  EXPECT_EQ(announced, 1);
  StageMusic();
  host.Step();
  EXPECT_EQ(sounds.Count("P102Ice_CelloPlay_Mute"), 1) << "its look showed playing after the tap";
}

}  // namespace
}  // namespace food_test
