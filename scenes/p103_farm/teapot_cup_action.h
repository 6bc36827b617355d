#pragma once
// The snow village's teapot cup: its steam and pouring particles run while the drink machine on
// the same object holds liquid, finish their cycle when it runs empty and start again on the next
// pour.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// What the cup reads of the drink machine on its object: how full it is (0 to 1) and its notices
// when it runs empty and when it holds liquid again. The party's drink machine is read through
// it; another machine may implement it itself.
class IDrinkMachineLiquid {
 public:
  virtual ~IDrinkMachineLiquid() = default;
  virtual float liquidprogress() const = 0;
  virtual engine::Event<>& onEmpty() = 0;
  virtual engine::Event<>& onNotEmpty() = 0;
};

class TeapotCupAction : public Sandbox::SandboxMonoBehaviour {
 public:
  // A machine this full or less counts as empty at the start.
  static constexpr float kEmptyProgress = 0.05f;

  // Settings of the template.
  engine::Ref<engine::GameObject> particleGo;

  void Start() override;
  void OnDestroy() override;

  bool isEmpty() const { return _isEmpty; }

  template <class V>
  void VisitFields(V& v) {
    v("particleGo", particleGo);
  }

 private:
  void OnEmpty();
  void OnNotEmpty();
  void SetLooping(bool loop);

  std::vector<engine::Ref<engine::ParticleSystem>> pss;
  bool _isEmpty = false;
  IDrinkMachineLiquid* customActionAfterContactDrinkMachine = nullptr;
  // The reading of the party's drink machine when that is the machine on the object.
  std::unique_ptr<IDrinkMachineLiquid> _partyMachine;
  engine::Ref<engine::Behaviour> _machine;
  int _emptyId = -1;
  int _notEmptyId = -1;
};
