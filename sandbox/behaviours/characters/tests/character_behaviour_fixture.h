#pragma once
// The behaviour fixture with the real character behaviours, recording fakes of the hold, sit, sleep
// and feed hooks, the shared fakes of a doll's deployers generator, a pet and a packed snack, and a
// sound gate that writes every sound it is asked for.

#include <cmath>
#include <optional>
#include <string>

#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/characters/tests/character_fakes.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "sound/sound_gate.h"

namespace characters_test {

using namespace sandbox_test;
using namespace behaviour_fakes;

// An angle in [0, 360).
inline float Turned(float degrees) {
  const float a = std::fmod(degrees, 360.0f);
  const float b = a < 0.0f ? a + 360.0f : a;
  return b > 359.999f ? 0.0f : b;
}

// Writes every hook call as "<component's object>.<hook>:<receiver's object><<giver>".
class CharacterHooks : public engine::Behaviour,
                       public Sandbox::ICustomActionHold,
                       public Sandbox::ICustomActionSit,
                       public Sandbox::ICustomActionSleep,
                       public Sandbox::ICustomActionFeed {
 public:
  void EnterCustomActionHold(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("holdEnter", r, g); }
  void StartCustomActionHold(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("holdStart", r, g); }
  void EndCustomActionHold(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("holdEnd", r, g); }
  void EnterCustomActionSit(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("sitEnter", r, g); }
  void StartCustomActionSit(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("sitStart", r, g); }
  void EndCustomActionSit(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("sitEnd", r, g); }
  void StartCustomActionSleep(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("sleepStart", r, g); }
  void EndCustomActionSleep(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("sleepEnd", r, g); }
  void EnterCustomActionFeed(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("feedEnter", r, g); }
  void StartCustomActionFeed(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("feedStart", r, g); }
  void EndCustomActionFeed(SandboxSlot* r, SandboxObject* g, SandboxBehaviour*) override { Note("feedEnd", r, g); }

 private:
  void Note(const char* what, SandboxSlot* r, SandboxObject* g) {
    Journal().push_back(gameObject()->Name() + "." + what + ":" + r->sandboxObject()->Name() + "<" + g->Name());
  }
};

// Writes "sound <event>@<parent>" into the journal.
class RecordingGate : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    const engine::Transform* parent = info.parent.Get();
    Journal().push_back("sound " + info.eventName + "@" + (parent ? parent->gameObject()->Name() : ""));
    return std::nullopt;
  }
};

class CharacterTest : public BehaviourFixture {
 protected:
  CharacterTest() {
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
    SoundGate::Install([this] { return &sounds; });
  }
  ~CharacterTest() override {
    SoundGate::Install(nullptr);
    Sandbox::SandboxCharacterBehaviours::UnregisterClasses();
  }

  // A doll (variety "Adult") whose main slot "Main", a box of `size`, carries a deployers generator
  // with a grown-up body or a child's, and whose hooks are recorded.
  SandboxObject* Doll(const std::string& name, Vector2 at, bool grownUp = true, Json configs = Json::object(),
                      Vector2 size = {1, 2}) {
    SandboxObject* doll = NewObject(name, {at.x, at.y, 0.0f}, nullptr,
                                    {{"_variety", "Adult"}, {"_path", "Npc/" + name + ".prefab"}, {"_configs", configs}});
    SandboxSlot* main = NewSlot(doll, "Main", {0, 0, 0}, size, {{"_isMain", true}});
    main->gameObject()->AddComponent<FakeGenerator>()->adult = grownUp;
    doll->gameObject()->AddComponent<CharacterHooks>();
    Activate(doll);
    return doll;
  }
  // An object with recorded hooks.
  SandboxObject* Recorded(const std::string& name, Vector2 at, Json objectFields = Json::object(),
                          Vector2 size = {1, 1}) {
    SandboxObject* obj = MakeObject(name, at, size, std::move(objectFields));
    obj->gameObject()->AddComponent<CharacterHooks>();
    return obj;
  }
  template <class B>
  static B* Of(BehaviourType type, SandboxSlot* slot, SandboxObject* obj) {
    return dynamic_cast<B*>(SandboxBehaviourManager::GetBehaviour(type, slot, obj));
  }
  template <class B>
  static B* Started(B* behaviour) {
    behaviour->Enter(nullptr);
    behaviour->Start(nullptr, nullptr);
    return behaviour;
  }
  // The saves of an object in place.
  int Saves() const {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.line.find("BelongSlotInfoTimestamp:") != std::string::npos;
    return n;
  }
  static Json Giver(const char* block, Json more = Json::object()) {
    Json configs = {{block, {{"isGiver", true}}}};
    configs[block].update(more);
    return configs;
  }

  RecordingGate sounds;
};

}  // namespace characters_test
