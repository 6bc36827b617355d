/*
 * Builds a template tree from JSON in two passes. Build creates the objects and components from
 * the root down and only notes each component's fields; ApplyFields reads them once the whole tree
 * exists, so references can be resolved against the complete tree. A faulty value or child is
 * logged and skipped while the rest is still built; only invalid JSON text or a root that is not
 * an object gives null.
 */
#include "engine/core/object_template.h"

#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/ref_json.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using detail::SceneStore;
using detail::World;

// Deeper trees are refused, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// Points into the JSON document without copying, so the document must outlive ApplyFields.
struct PendingFields {
  Component* component;
  const Json* fields;
};

class TemplateBuilder {
 public:
  explicit TemplateBuilder(std::string_view source) : source_(source) {}

  GameObject* Build(const Json& node, Transform* parent, int depth) {
    if (!node.is_object()) {
      Error("an object node is not a JSON object");
      return nullptr;
    }
    // The root has depth 0, so a node at depth 128 is still built and one at 129 is refused with
    // its subtree.
    if (depth > kMaxDepth) {
      Error("the object tree is deeper than " + std::to_string(kMaxDepth) + " levels");
      return nullptr;
    }
    std::string name = "GameObject";
    if (const Json* value = Field(node, "name", &Json::is_string, "a string"))
      name = value->get<std::string>();
    // Only the root goes into the template store; a child is reached through its parent.
    GameObject* go = parent ? World::CreateObject(name, parent, nullptr)
                            : World::CreateObject(name, nullptr, SceneStore::Templates());
    if (const Json* value = Field(node, "active", &Json::is_boolean, "true or false"))
      go->SetActive(value->get<bool>());
    if (const Json* value = Field(node, "layer", &Json::is_number_integer, "an integer"))
      go->SetLayer(value->get<int>());
    if (const Json* value = Field(node, "tag", &Json::is_string, "a string"))
      go->SetTag(value->get<std::string>());
    if (const Json* value = Field(node, "transform", &Json::is_object, "an object"))
      OverwriteFromJson(*value, *go->transform());
    if (const Json* list = Field(node, "components", &Json::is_array, "an array"))
      for (const Json& entry : *list) AddComponent(go, entry);
    // The result is ignored on purpose: a refused child is left out, and its siblings are still
    // built.
    if (const Json* list = Field(node, "children", &Json::is_array, "an array"))
      for (const Json& child : *list) Build(child, go->transform(), depth + 1);
    return go;
  }

  void ApplyFields(GameObject* root) {
    // Makes the root known to the reference readers, so it must stay in scope for the whole loop.
    RefJsonScope scope(root);
    for (const PendingFields& pending : pending_) {
      // A component noted earlier may be gone by now, for instance through the reading of another
      // one's fields.
      if (!pending.component->IsAlive()) continue;
      const ComponentType& type = pending.component->Type();
      if (type.readJson) {
        type.readJson(*pending.component, *pending.fields);
      } else {
        Warn("the fields of " + type.name + " cannot be read from content; it keeps its defaults");
      }
    }
  }

 private:
  using Test = bool (Json::*)() const noexcept;

  // Returns null for a missing key without a word, and for a value of the wrong kind with a
  // warning; the caller then keeps its default. A "layer" of "5" is a string, so it is ignored and
  // the layer stays unchanged.
  const Json* Field(const Json& node, const char* key, Test test, const char* expected) {
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    if (!((*it).*test)()) {
      Warn(std::string("'") + key + "' should be " + expected + "; ignored");
      return nullptr;
    }
    return &*it;
  }

  void AddComponent(GameObject* go, const Json& entry) {
    if (!entry.is_object()) {
      Error("a component entry of '" + go->Name() + "' is not an object");
      return;
    }
    const Json* typeName = Field(entry, "type", &Json::is_string, "a string");
    // A type of the wrong kind gets here too, after the warning from Field.
    if (!typeName) {
      Error("a component of '" + go->Name() + "' has no type");
      return;
    }
    const ComponentType* type = ComponentRegistry::Find(typeName->get<std::string>());
    if (!type) {
      Error("unknown component type '" + typeName->get<std::string>() + "' on '" + go->Name() + "'");
      return;
    }
    Component* component = go->AddComponent(*type);
    if (!component) return;
    // The flag is used for behaviours only, because the cast below is valid only when isBehaviour
    // is set.
    if (const Json* enabled = Field(entry, "enabled", &Json::is_boolean, "true or false");
        enabled && type->isBehaviour) {
      static_cast<Behaviour*>(component)->SetEnabled(enabled->get<bool>());
    }
    if (const Json* fields = Field(entry, "fields", &Json::is_object, "an object"))
      pending_.push_back({component, fields});
  }

  void Error(const std::string& message) { Log::Error(Tagged("Template", source_ + ": " + message)); }
  void Warn(const std::string& message) { Log::Warning(Tagged("Template", source_ + ": " + message)); }

  std::string source_;
  std::vector<PendingFields> pending_;
};

}  // namespace

GameObject* ObjectTemplate::Create(std::string_view name) {
  return World::CreateObject(name, nullptr, SceneStore::Templates());
}

GameObject* ObjectTemplate::FromJson(const Json& document, std::string_view source) {
  TemplateBuilder builder(source);
  GameObject* root = builder.Build(document, nullptr, 0);
  // A root is returned even when some of its children or components were refused, so a result does
  // not mean the document had no errors.
  if (root) builder.ApplyFields(root);
  return root;
}

GameObject* ObjectTemplate::FromJsonText(std::string_view text, std::string_view source) {
  // The false turns exceptions off; bad text gives a discarded value, tested next.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    Log::Error(Tagged("Template", std::string(source) + ": invalid JSON document"));
    return nullptr;
  }
  // The noted fields point into the local `document`, which lives until this call has returned.
  return FromJson(document, source);
}

}  // namespace engine
