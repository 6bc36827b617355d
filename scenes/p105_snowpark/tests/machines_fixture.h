#pragma once
// The snow park machines' test bench: the rides' bench with the object system's records, content
// templates served by path, the snow park as the current page and a writable folder of its own
// for each test.

#include "sandbox/sandbox_start_up.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/content_root_fixture.h"
#include "state/scene_model.h"

namespace ride_test {

class MachinesFixture : public shared_test::ContentRootFixture<RideFixture> {
 protected:
  MachinesFixture() : ContentRootFixture("park_machines_") {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    EnterPage(PageNumber::P105);
  }

  static void EnterPage(PageNumber page) { MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(page); }
};

}  // namespace ride_test
