// The celebration of a slot when something is placed in it: the effect where the object landed and
// the sound under the right parent.

#include "foundation/scene_services.h"
#include "sandbox/place_to_play_particle.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "sound/sound_gate.h"

namespace sandbox_test {
namespace {

using Sandbox::PlaceToPlayParticle;

// One sound request as the gate heard it. The parent is a bare address to compare against, not
// owned.
struct PlayedSound {
  std::string name;
  engine::Transform* parent;
};

// Notes the event name and parent of each request and answers with an empty result, so the code
// under test is given no sound handle to work with.
class RecordingGate : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back({info.eventName, info.parent.Get()});
    return std::nullopt;
  }
  std::vector<PlayedSound> played;
};

class PlaceToPlayParticleTest : public BehaviourFixture {
 protected:
  // Both hooks capture this fixture, so they may only stay installed while it lives; the
  // destructor takes them out again.
  PlaceToPlayParticleTest() {
    SoundGate::Install([this] { return &gate; });
    // The effect is a real object under the requested parent, so a test can look it up by name. No
    // position is set here: where it ends up is the doing of the component under test.
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      requests.push_back(info);
      return GameObject::Create("Effect", info.parent.Get());
    });
    shelf = MakeObject("Shelf", {0, 0}, {4, 1});
    board = MakeSlot(shelf, "Board", Tag::None, {0, 0.5f}, {4, 0.2f});
    cup = MakeObject("Cup", {1.5f, 0.7f});
    // The component sits on the slot's own object, while its chosen object is the shelf around
    // that slot.
    party = board->gameObject()->AddComponent<PlaceToPlayParticle>();
    party->sandbox = shelf;
  }
  ~PlaceToPlayParticleTest() override {
    SoundGate::Install(nullptr);
    SceneServices::Reset();
  }
  // Calls the after-place step directly, without starting the behaviour, so no other part of a
  // placement runs. Repeated calls hand over the same behaviour instance, because the pair stays
  // the same.
  void Placed() {
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, board, cup);
    party->StartCustomActionAfterPlace(board, cup, place);
  }

  RecordingGate gate;
  std::vector<ParticleInfo> requests;
  SandboxObject* shelf;
  SandboxSlot* board;
  SandboxObject* cup;
  PlaceToPlayParticle* party;
};

TEST_F(PlaceToPlayParticleTest, TheEffectPlaysWhereTheObjectLandedUnderTheChosenObject) {
  party->path = "Effects/Stars.prefab";
  party->sortingLayer = 120;
  party->delayDestroy = 1.5f;
  party->autoDestroy = false;
  Placed();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "Effects/Stars.prefab");
  EXPECT_EQ(requests[0].parent.Get(), shelf->transform());
  EXPECT_EQ(requests[0].sortGroup, 120);
  EXPECT_FLOAT_EQ(requests[0].destroyTime, 1.5f);
  EXPECT_FALSE(requests[0].autoDestroy);
  engine::Transform* effect = shelf->transform()->Find("Effect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Position(), cup->transform()->Position());

  // With pos set, the effect goes to the marker at (-3, 2) and no longer to the cup at (1.5, 0.7).
  GameObject* marker = GameObject::Create("Marker");
  marker->transform()->SetPosition({-3, 2, 0});
  party->pos = marker->transform();
  Placed();
  // The shelf now has two children called "Effect", so a search by name could return the earlier
  // one. The newest is the last child.
  EXPECT_EQ(shelf->transform()->GetChild(shelf->transform()->ChildCount() - 1)->Position(), marker->transform()->Position());
  EXPECT_TRUE(gate.played.empty()) << "no sound event set";
}

TEST_F(PlaceToPlayParticleTest, TheSoundGoesToItsOwnParentTheSlotObjectsSoundsOrTheSlotsParent) {
  party->soundEventName = "Common_Tada";
  GameObject* speaker = GameObject::Create("Speaker");
  GameObject* sounds = GameObject::Create("Sounds", shelf->transform());
  struct Case {
    const char* what;
    engine::Transform* soundsTF;
    bool hasSoundsChild;
    engine::Transform* parent;
  };
  // The rows go from the strongest choice to the fallback. The order matters, since the last row
  // renames the Sounds child and nothing restores the name.
  const std::vector<Case> cases = {{"its own", speaker->transform(), true, speaker->transform()},
                                   {"the Sounds child", nullptr, true, sounds->transform()},
                                   {"the slot's parent", nullptr, false, shelf->transform()}};
  for (const Case& c : cases) {
    gate.played.clear();
    party->soundsTF = c.soundsTF;
    // The child stays under the shelf but no longer answers to the name, which leaves the slot's
    // parent as the only choice.
    if (!c.hasSoundsChild) sounds->SetName("Other");
    Placed();
    ASSERT_EQ(gate.played.size(), 1u) << c.what;
    EXPECT_EQ(gate.played[0].name, "Common_Tada");
    EXPECT_EQ(gate.played[0].parent, c.parent) << c.what;
  }
  EXPECT_TRUE(requests.empty()) << "no effect path: only the sound";
}

}  // namespace
}  // namespace sandbox_test
