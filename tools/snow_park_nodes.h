#pragma once
// The pieces the snow park's templates are built from: a node placed at a local point (with its
// depth, rotation and active flag), a box collider, a sandbox slot, a sprite renderer, a sandbox
// object, a particle effect's template, a record of the designer save and the written form of a
// document.

#include <string>

#include <nlohmann/json.hpp>

#include "tools/template_nodes.h"

namespace SnowParkNodes {

using nlohmann::json;

json Vec(float x, float y, float z = 0);
json Box(float width, float height, float x = 0, float y = 0);
json Slot(int tag, int count, bool main = false);
json Sprite(const std::string& picture, int order);
json Node(const std::string& name, float x, float y, json components, json children = json::array(), bool active = true,
          float z = 0, float angle = 0);
json Object(const std::string& variety, const std::string& path);
// The written template of a particle effect named `name`: one node of the dots at its origin.
std::string Effect(const std::string& name, const TemplateNodes::Dots& dots);
// A designer-save record of the template `path` at the world point (x, y); `preset` marks it
// placed by the designer.
json Record(const std::string& path, const std::string& variety, float x, float y, bool preset);
std::string Dump(const json& doc);

}  // namespace SnowParkNodes
