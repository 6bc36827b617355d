#pragma once
// Templates: object trees kept as data outside every scene, copied into scenes by
// Object::Instantiate. Their behaviours never run; the copies' do.
//
// A template in a content file (JSON):
//   {
//     "name": "Ball", "active": true, "layer": 0, "tag": "Untagged",
//     "transform": {"localPosition": {"x": 0, "y": 1, "z": 0}, "localScale": {"x": 2, "y": 2, "z": 1}},
//     "components": [{"type": "Bouncer", "enabled": true, "fields": {"height": 2, "target": "Shadow"}}],
//     "children": [{"name": "Shadow"}]
//   }
// Component types are looked up in the ComponentRegistry; their fields are read through
// VisitFields, references as paths from the template's root (see ref_json.h).

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"

namespace engine {

class ObjectTemplate {
 public:
  // An empty template root; add children with GameObject::Create(name, parent) and components
  // with AddComponent. Object::Destroy removes a template.
  static GameObject* Create(std::string_view name);
  // Builds a template from its description; nullptr (logged under `source`) when the document is
  // not an object. Unknown component types and malformed parts are logged and left out.
  static GameObject* FromJson(const Json& document, std::string_view source = "template");
  static GameObject* FromJsonText(std::string_view text, std::string_view source = "template");
};

}  // namespace engine
