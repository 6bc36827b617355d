#pragma once
// Stands in for the sandbox object of the scene folders in the tests of the record stores: a
// component holding its own record.

#include <map>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "foundation/utilities.h"
#include "state/sandbox_object_access.h"
#include "state/sandbox_records.h"

namespace Sandbox {
class SandboxObject : public engine::Behaviour {
 public:
  SandboxObjectDataPtr record = std::make_shared<SandboxObjectDataT>();
};

// Serves the content assets of the map by content path, and gives every object its stand-in's
// record as its own; the tests add the other accessors they need.
inline void InstallStandIns(std::map<std::string, engine::Object*>& content) {
  Utilities::SetAssetAccess(
      {[&content](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
         auto it = content.find(std::string(name));
         return it == content.end() ? nullptr : it->second;
       },
       [&content](std::string_view name) { return content.contains(std::string(name)); }});
  SandboxObjectAccess access;
  access.record = [](SandboxObject& o) { return o.record; };
  access.component = [](engine::GameObject& go) {
    return engine::Ref<SandboxObject>(go.GetComponent<SandboxObject>());
  };
  SandboxObjectAccess::Set(std::move(access));
}

}  // namespace Sandbox
