/*
 * Builds JSON for scene nodes: the component helpers make entries for Node's component list, and
 * Dump turns a finished document into text. Effect shows the whole path, from particle dots
 * through Node to a string.
 */
#include "tools/snow_park_nodes.h"

#include <cmath>
#include <numbers>

namespace SnowParkNodes {

json Vec(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

json Box(float width, float height, float x, float y) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", width}, {"y", height}}}, {"offset", {{"x", x}, {"y", y}}}}}};
}

json Slot(int tag, int count, bool main) {
  json fields = {{"_slotTag", tag}, {"_slotType", 0}, {"_maxObjectCount", count}};
  // Written when true and left out otherwise; Node's `active` and Record's `CreatedType` are
  // likewise written just when they differ from the usual case.
  if (main) fields["_isMain"] = true;
  return {{"type", "SandboxSlot"}, {"fields", fields}};
}

json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}

json Node(const std::string& name, float x, float y, json components, json children, bool active, float z, float angle) {
  json transform = {{"localPosition", Vec(x, y, z)}};
  if (angle != 0) {
    // Degrees to half the angle in radians, as a quaternion about z needs. For 90 degrees the half
    // is about 0.785, so z and w are both about 0.707.
    const float half = angle * std::numbers::pi_v<float> / 360.0f;
    transform["localRotation"] = {{"x", 0}, {"y", 0}, {"z", std::sin(half)}, {"w", std::cos(half)}};
  }
  json node = {{"name", name}, {"transform", transform}, {"components", components}, {"children", children}};
  if (!active) node["active"] = false;
  return node;
}

json Object(const std::string& variety, const std::string& path) {
  return {{"type", "SandboxObject"}, {"fields", {{"_variety", variety}, {"_path", path}, {"_isSortByLocalY", false}}}};
}

std::string Effect(const std::string& name, const TemplateNodes::Dots& dots) {
  return Dump(Node(name, 0, 0, TemplateNodes::ParticleDots(dots)));
}

json Record(const std::string& path, const std::string& variety, float x, float y, bool preset) {
  json r = {{"Path", path}, {"Number", -1}, {"Variety", variety}, {"LocalPosition", {{"X", x}, {"Y", y}}}};
  if (preset) r["CreatedType"] = "Preset";
  return r;
}

std::string Dump(const json& doc) { return doc.dump(2) + "\n"; }

}  // namespace SnowParkNodes
