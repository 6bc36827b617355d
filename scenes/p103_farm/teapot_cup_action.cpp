/*
 * Keeps a cup's particle effects in step with its drink machine. Start finds a machine, subscribes
 * to its empty and not-empty events and applies the state it is already in; the handlers then
 * switch looping, with _isEmpty filtering out repeats.
 */
#include "scenes/p103_farm/teapot_cup_action.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "scenes/p005_party/drink.h"

namespace {

// The party's drink machine as the cup reads it.
class PartyDrinkMachineLiquid : public IDrinkMachineLiquid {
 public:
  // Holds only a reference, so the adapter must not be used after the machine is destroyed.
  explicit PartyDrinkMachineLiquid(CustomActionAfterContactDrinkMachine& machine) : _machine(machine) {}
  float liquidprogress() const override { return _machine.liquidprogress(); }
  engine::Event<>& onEmpty() override { return _machine.onEmpty; }
  engine::Event<>& onNotEmpty() override { return _machine.onNotEmpty; }

 private:
  CustomActionAfterContactDrinkMachine& _machine;
};

}  // namespace

void TeapotCupAction::Start() {
  if (engine::GameObject* go = particleGo.Get())
    for (engine::ParticleSystem* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) pss.emplace_back(ps);
  for (engine::Behaviour* b : gameObject()->GetComponents<engine::Behaviour>())
    if (auto* machine = dynamic_cast<IDrinkMachineLiquid*>(b)) {
      customActionAfterContactDrinkMachine = machine;
      // The interface pointer cannot tell whether its object still exists, so this reference is
      // kept beside it for OnDestroy to test.
      _machine = b;
      break;
    }
  // The party machine is wrapped only when no behaviour offers the interface itself.
  if (customActionAfterContactDrinkMachine == nullptr)
    if (auto* party = GetComponent<CustomActionAfterContactDrinkMachine>()) {
      _partyMachine = std::make_unique<PartyDrinkMachineLiquid>(*party);
      customActionAfterContactDrinkMachine = _partyMachine.get();
      _machine = party;
    }
  IDrinkMachineLiquid* machine = customActionAfterContactDrinkMachine;
  if (machine == nullptr) return;
  engine::Ref<TeapotCupAction> self(this);
  _emptyId = machine->onEmpty().Add([self] {
    if (TeapotCupAction* me = self.Get()) me->OnEmpty();
  });
  _notEmptyId = machine->onNotEmpty().Add([self] {
    if (TeapotCupAction* me = self.Get()) me->OnNotEmpty();
  });
  // A machine that is already empty may raise no event, so its level is read once here. Particles
  // are cleared at once, unlike in OnEmpty.
  if (machine->liquidprogress() <= kEmptyProgress) {
    SetLooping(false);
    for (const auto& ref : pss)
      if (engine::ParticleSystem* ps = ref.Get()) ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    _isEmpty = true;
  }
}

void TeapotCupAction::OnDestroy() {
  // Also covers a Start that found no machine, where the interface pointer is null.
  if (!_machine) return;
  customActionAfterContactDrinkMachine->onEmpty().Remove(_emptyId);
  customActionAfterContactDrinkMachine->onNotEmpty().Remove(_notEmptyId);
}

void TeapotCupAction::SetLooping(bool loop) {
  for (const auto& ref : pss)
    if (engine::ParticleSystem* ps = ref.Get()) ps->main().loop = loop;
}

void TeapotCupAction::OnEmpty() {
  if (_isEmpty) return;
  // Each effect ends its current cycle rather than vanish.
  SetLooping(false);
  _isEmpty = true;
}

void TeapotCupAction::OnNotEmpty() {
  if (!_isEmpty) return;
  engine::GameObject* go = particleGo.Get();
  // Looping is restored while the object is inactive, so the effects are already set to loop when
  // it comes back.
  if (go) go->SetActive(false);
  SetLooping(true);
  if (go) go->SetActive(true);
  _isEmpty = false;
}
