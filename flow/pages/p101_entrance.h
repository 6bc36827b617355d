#pragma once
// What the map's entrance buildings share: a click on the building's slot `main` spawns the
// entrance particle on the building and leaves the map for the entrance's page.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"
#include "state/page_number.h"

class P101Entrance : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<Sandbox::SandboxSlot> main;
  std::string particlePath;
  engine::Vector3 particlePos;

  // The page the entrance leads to.
  virtual PageNumber page() const = 0;

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("main", main);
    v("particlePath", particlePath);
    v("particlePos", particlePos);
  }

 private:
  void OnClick();

  int _listener = 0;
};
