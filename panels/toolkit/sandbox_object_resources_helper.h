#pragma once
// The designer's check for assets of other scenes: every live sandbox object of the current
// scene whose template path belongs neither to the page nor to "/Common" is appended to
// "ResourcesHelper.txt" in the packaged-data folder and logged as an error.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "state/page_number.h"

namespace Sandbox {
class SandboxObject;
}

class SandboxObjectResourcesHelper : public engine::Behaviour {
 public:
  static constexpr const char* kReportFile = "ResourcesHelper.txt";

  PageNumber curScene = PageNumber::None;

  // Checks the objects of the scene's object system.
  void FindOtherSceneResources();
  // Checks the given objects; answers the lines appended.
  std::vector<std::string> FindOtherSceneResources(const std::vector<engine::Ref<Sandbox::SandboxObject>>& objects);

  template <class V>
  void VisitFields(V& v) {
    v("curScene", curScene);
  }
};
