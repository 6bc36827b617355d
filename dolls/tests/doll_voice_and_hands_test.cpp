// A doll's voice line by its outfit row (once after the list, else rationed to one every 8 s of
// real time) and the seat hook that moves a seated doll's hands under the seat.

#include <gtest/gtest.h>

#include "dolls/audio_manager_extension.h"
#include "dolls/dolls_start_up.h"
#include "dolls/separate_hand_from_npc.h"
#include "dolls/tests/doll_fixture.h"
#include "engine/render/sorting_group.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sound/sound_gate.h"
#include "state/audio_system.h"

namespace dolls_test {
namespace {

// Stands in for the sound player: each event name is kept in the order it was asked for, and
// nothing sounds. The empty return value tells the caller that no event data came back.
class VoiceGate : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

// Gives two dolls different lines, so the recorded names show which doll spoke and not just how
// many times. Npc009 has no row here, which the first test relies on.
class VoiceTest : public DollTest {
 protected:
  VoiceTest() {
    DressOutfitTemplate one = Row("Npc001", "child", 1, 1);
    one.RoleAudio = "VO_Girl";
    DressOutfitTemplate two = Row("Npc002", "adult", 1, 1);
    two.RoleAudio = "VO_Lady";
    SetOutfitRows({one, two});
    // The installed function captures this fixture and hands out its gate, so the destructor has
    // to take it out before the gate is gone.
    SoundGate::Install([this] { return &gate; });
    audio = MossfoldDHE::Interface()->GetSystem<AudioSystem>();
  }
  ~VoiceTest() override {
    SoundGate::Install(nullptr);
    // The hook is static and would outlive the test, so it is emptied for the next one.
    Sandbox::SandboxObjectBehaviourHooks::playVO = nullptr;
  }
  VoiceGate gate;
  AudioSystem* audio = nullptr;
};

TEST_F(VoiceTest, ADollFromTheListSpeaksOnceAtItsFirstLanding) {
  DollsStartUp::Run();
  Built doll = MakeObject("Npc001", "Adult", "", true, 1);
  doll.generator->SetIsFromList(true);
  ASSERT_TRUE(Sandbox::SandboxObjectBehaviourHooks::playVO);
  // Both calls fall at the same moment, with no step between them. One line is recorded for the
  // two, and the from-list flag is down afterwards.
  Sandbox::SandboxObjectBehaviourHooks::playVO(*doll.obj, doll.obj->transform());
  Sandbox::SandboxObjectBehaviourHooks::playVO(*doll.obj, doll.obj->transform());
  EXPECT_EQ(gate.played, (std::vector<std::string>{"VO_Girl"}));
  EXPECT_FALSE(doll.generator->IsFromList());

  Built stranger = MakeObject("Npc009", "Adult", "", true, 9);
  stranger.generator->SetIsFromList(true);
  // Neither a doll without a row nor a null generator may add a line, so the count stays at the 1
  // left by the first doll.
  AudioManagerExtension::PlayVO(stranger.generator, nullptr, true);
  AudioManagerExtension::PlayVO(nullptr, nullptr, true);
  EXPECT_EQ(gate.played.size(), 1u) << "a doll without an outfit row says nothing";
}

TEST_F(VoiceTest, OtherLinesAreRationedToOneEveryEightSecondsOfRealTime) {
  ASSERT_NE(audio, nullptr);
  Built a = MakeObject("Npc001", "Adult", "", true, 1);
  Built b = MakeObject("Npc002", "Adult", "", true, 2);
  host.StepSeconds(8.5f);  // no voice in the 8 s before
  AudioManagerExtension::PlayVO(a.generator, nullptr, false);
  host.StepSeconds(3.0f);
  // The wait is shared between dolls: Npc001 spoke, and Npc002 is held back although it has said
  // nothing yet.
  AudioManagerExtension::PlayVO(b.generator, nullptr, false);
  EXPECT_EQ(gate.played, (std::vector<std::string>{"VO_Girl"})) << "3 s later: nothing";
  // 3 + 5 = 8 s since the line that played. The refused call at 3 s must not restart the wait, or
  // this one would come only 5 s into it and be refused too.
  host.StepSeconds(5.0f);
  AudioManagerExtension::PlayVO(b.generator, nullptr, false);
  EXPECT_EQ(gate.played, (std::vector<std::string>{"VO_Girl", "VO_Lady"})) << "8 s after the first";
}

TEST_F(DollTest, ASeatedDollsHandsDrawAtTheSeatsOrderPlusTenAndComeBack) {
  Built doll = MakeObject("Npc001", "Adult");
  SandboxObject* chair = NewObject("Chair", {3, 0, 0});
  SandboxSlot* seat = NewSlot(chair, "Seat", {0, 0.5f, 0}, {1, 1});
  GameObject* hands = GameObject::Create("Hands", chair->transform());
  auto* hook = chair->gameObject()->AddComponent<SeparateHandFromNpc>();
  hook->handTra = hands->transform();
  hook->needSorting = true;
  Activate(chair);
  chair->SetOrder(40);
  SandboxSlot* handL = doll.obj->FindSlot("HandL");
  // Taken before sitting, because the hands change parents twice below and their world position
  // has to survive both moves.
  const Vector3 where = handL->transform()->Position();

  hook->StartCustomActionSit(seat, doll.obj, nullptr);
  EXPECT_EQ(handL->transform()->Parent(), hands->transform());
  EXPECT_EQ(doll.obj->FindSlot("HandR")->transform()->Parent(), hands->transform());
  EXPECT_EQ(handL->transform()->Position(), where) << "keeping its place in the world";
  auto* group = hands->GetComponent<engine::SortingGroup>();
  ASSERT_NE(group, nullptr);
  // The chair's order 40 plus 10.
  EXPECT_EQ(group->SortingOrder(), 50);

  SandboxObject* cup = Toy("Cup", {0, 0, 0});
  hook->EndCustomActionSit(seat, cup, nullptr);
  EXPECT_EQ(handL->transform()->Parent(), hands->transform()) << "not a doll: ignored";
  hook->EndCustomActionSit(seat, doll.obj, nullptr);
  EXPECT_EQ(handL->transform()->Parent(), doll.obj->transform());
  EXPECT_EQ(handL->transform()->Position(), where);
}

}  // namespace
}  // namespace dolls_test
