#include "tools/template_nodes.h"

namespace TemplateNodes {

using engine::Json;

Json Vec(float x, float y) { return {{"x", x}, {"y", y}}; }

Json RectOf(const Placement& p) {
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
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

Json ImageOf(const std::string& sprite, bool raycast, bool sliced) {
  Json fields = {{"sprite", sprite}, {"raycastTarget", raycast}};
  if (sliced) fields["type"] = 1;
  return {{"type", "Image"}, {"fields", std::move(fields)}};
}

Json TextOf(const std::string& text, int size, engine::Color32 colour) {
  return {{"type", "Text"},
          {"fields",
           {{"text", text},
            {"fontSize", size},
            {"alignment", 4},
            {"raycastTarget", false},
            {"color", {{"r", colour.r / 255.0}, {"g", colour.g / 255.0}, {"b", colour.b / 255.0}, {"a", 1.0}}}}}};
}

}  // namespace TemplateNodes
