/*
 * Builds the JSON of templates piece by piece: small functions return one component or one list of
 * components, and Node or Placed wraps them with a name and children. Nothing is kept between
 * calls, and a finished node can be handed on as a child of another. A component is an object with
 * a "type" and, where it has settings, "fields".
 */
#include "tools/template_nodes.h"

#include <cstdio>

namespace TemplateNodes {

using engine::Json;

Json Vec(float x, float y) { return {{"x", x}, {"y", y}}; }

Json RectOf(const Placement& p) {
  // Both anchors are the same point, so sizeDelta is the rectangle's full size. With the anchors
  // apart, as in Stretched, it is added to the span between them, which is why zero there fills
  // the parent exactly.
  return {{"type", "RectTransform"},
          {"fields",
           {{"anchorMin", Vec(p.anchorX, p.anchorY)},
            {"anchorMax", Vec(p.anchorX, p.anchorY)},
            {"anchoredPosition", Vec(p.x, p.y)},
            {"sizeDelta", Vec(p.width, p.height)},
            {"pivot", Vec(0.5f, 0.5f)}}}};
}

Json Stretched() {
  return {{"type", "RectTransform"},
          {"fields",
           {{"anchorMin", Vec(0, 0)},
            {"anchorMax", Vec(1, 1)},
            {"anchoredPosition", Vec(0, 0)},
            {"sizeDelta", Vec(0, 0)},
            {"pivot", Vec(0.5f, 0.5f)}}}};
}

Json Node(const std::string& name, Json components, Json children) {
  Json node = {{"name", name}, {"components", std::move(components)}};
  // A leaf gets no "children" key at all, while Placed writes the key even for an empty list.
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

Json ImageOf(const std::string& sprite, bool raycast, bool sliced) {
  Json fields = {{"sprite", sprite}, {"raycastTarget", raycast}};
  if (sliced) fields["type"] = 1;
  return {{"type", "Image"}, {"fields", std::move(fields)}};
}

Json TextOf(const std::string& text, int size, engine::Color32 colour) {
  // Colour bytes become fractions, so 255 is written as 1.0. Alpha is fixed at 1.0 whatever the
  // colour passed in holds.
  return {{"type", "Text"},
          {"fields",
           {{"text", text},
            {"fontSize", size},
            {"alignment", 4},
            {"raycastTarget", false},
            {"color", {{"r", colour.r / 255.0}, {"g", colour.g / 255.0}, {"b", colour.b / 255.0}, {"a", 1.0}}}}}};
}

Json ScreenCanvas(int sortingOrder) {
  // This is a component list, not a node: it goes in as the components of the canvas's root.
  return Json::array({RectOf({0, 0, 1280, 720}),
                      {{"type", "Canvas"}, {"fields", {{"renderMode", 0}, {"sortingOrder", sortingOrder}}}},
                      {{"type", "CanvasScaler"},
                       {"fields", {{"uiScaleMode", 1}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 1}}}},
                      {{"type", "GraphicRaycaster"}}});
}

Json At(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

Json Placed(const std::string& name, Json at, Json components, Json children) {
  return {{"name", name},
          {"transform", {{"localPosition", std::move(at)}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

Json BoxCollider(float width, float height) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(width, height)}}}};
}

Json SpriteOf(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}

Json SlotOf(Json fields) { return {{"type", "SandboxSlot"}, {"fields", std::move(fields)}}; }

Json SandboxObjectOf(const std::string& path, const std::string& variety, Json configs) {
  Json fields = {{"_variety", variety}, {"_path", path}};
  if (!configs.empty()) fields["_configs"] = std::move(configs);
  return {{"type", "SandboxObject"}, {"fields", std::move(fields)}};
}

Json ParticleDots(const Dots& d) {
  const Json tint = {{"r", d.colour.r / 255.0}, {"g", d.colour.g / 255.0}, {"b", d.colour.b / 255.0}, {"a", d.colour.a / 255.0}};
  // Same colour with alpha 0, so the dots fade without changing hue.
  Json faded = tint;
  faded["a"] = 0;
  // A burst emits three times `count` a second for 0.3 seconds: 20 gives 60 a second, about 18
  // dots, under the cap of 20. A loop of 20 a second with lives of at most 0.7 seconds has about
  // 14 alive, well under its cap of 40. Changing a duration, lifetime or rate means checking the
  // cap again.
  const Json main = {{"duration", d.loop ? 1.0 : 0.3},
                     {"loop", d.loop},
                     {"startLifetime", {{"mode", 3}, {"constantMin", 0.35}, {"constantMax", 0.7}}},
                     {"startSpeed", {{"mode", 3}, {"constantMin", d.speed * 0.4f}, {"constantMax", d.speed}}},
                     {"startSize", {{"mode", 3}, {"constantMin", d.size * 0.5f}, {"constantMax", d.size}}},
                     {"startColor", tint},
                     {"gravityModifier", d.gravity},
                     {"maxParticles", d.loop ? d.count * 2 : d.count},
                     {"simulationSpace", 1},
                     {"playOnAwake", d.playOnShow}};
  return Json::array({{{"type", "ParticleSystem"},
                       {"fields",
                        {{"main", main},
                         {"emission", {{"enabled", true}, {"rateOverTime", d.loop ? d.count : d.count * 3}}},
                         {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.08}}},
                         {"colorOverLifetime", {{"enabled", true}, {"startColor", tint}, {"endColor", faded}}}}}},
                      {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", d.order}}}}});
}

std::string Numbered(const char* format, int n, int m) {
  // The result is cut at 199 characters. Both numbers are always passed, and printf ignores one
  // that has no conversion, so `format` may hold one or two int conversions but no others.
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, format, n, m);
  return buffer;
}

}  // namespace TemplateNodes
