// A prefab template (the JSON form of engine/core/object_template.h) copied into the running scene,
// and a scene document of such templates ({"roots": [...]}) loaded from a content bundle, with the
// engine's component types named as the content names them.
#include <string>

#include "assets/asset_bundle_assets.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/physics2d/physics2d_components.h"
#include "engine/render/render_components.h"
#include "engine/testing/test_host.h"
#include "engine/ui/ui_components.h"
#include "fuzz/fuzz_bundle.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(object_template) {
  engine::testing::TestHost host("fuzz_object_template");
  engine::RegisterRenderComponents();
  engine::RegisterUiComponents();
  engine::RegisterPhysics2DComponents();

  if (engine::GameObject* model = engine::ObjectTemplate::FromJsonText(input, "fuzz.prefab")) {
    engine::Ref<engine::GameObject> copy(engine::Object::Instantiate(model));
    engine::Object::DestroyImmediate(model);
    host.Step(2);
    if (copy) engine::Object::DestroyImmediate(copy.Get());
  }

  using OSTREL::Addressable::AssetBundleAssets;
  auto bundle = fuzz::BundleOf({{"assets/scenes/fuzzscene.unity", std::string(input)}});
  if (bundle && !AssetBundleAssets::RegisterScenes(bundle).empty()) {
    engine::SceneManager::LoadScene("fuzzscene");
    host.Step(2);
  }
}
