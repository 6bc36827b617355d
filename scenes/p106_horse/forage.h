#pragma once
// A forage object of the rack: once it first runs it registers with its rack (found by the rack
// object's scene name), and it unregisters when it is destroyed.

#include <string>

#include "engine/core/ref.h"
#include "sandbox/sandbox_mono_behaviour.h"

class ForageCreator;

class Forage : public Sandbox::SandboxMonoBehaviour {
 public:
  // Setting of the template: the scene name of the rack's object; empty registers nowhere.
  std::string creatorName;

  void Start() override;
  void OnDestroy() override;

  ForageCreator* creator() const { return _creator.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("creatorName", creatorName);
  }

 private:
  engine::Ref<ForageCreator> _creator;
};
