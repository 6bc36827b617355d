#pragma once
// The snow village toys' test bench: the object behaviours of the sandbox on the snow village's
// page, templates and assets by content path, and the common button bounce's curve.

#include <map>
#include <string>

#include "engine/core/asset_store.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "scenes/p102_snow/snow_toys_start_up.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace snow_toys_test {

using namespace objects_test;

class SnowToysFixture : public ObjectBehaviourTest {
 protected:
  SnowToysFixture() {
    SnowToysStartUp::Run();
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    auto* curve = engine::AssetStore::Create<AnimationCurveAsset>();
    curve->curve = AnimationCurve({{0, 0, 0, 2}, {1, 0, -2, 0}});
    content[Function::kBounceCurvePath] = curve;
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~SnowToysFixture() override { Utilities::SetAssetAccess({}); }

  std::map<std::string, engine::Object*> content;
};

}  // namespace snow_toys_test
