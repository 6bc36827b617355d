/*
 * Keeps the current drawing order and a lasting name-to-id table in one shared state. Every name
 * in the order also has an id, which lets the lookups use a found entry without checking it.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct Layers {
  std::vector<std::string> order{"Default"};
  std::map<std::string, int, std::less<>> ids{{"Default", 0}};
};

Layers& State() {
  static Layers layers;
  return layers;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
  Layers& s = State();
  s.order.clear();
  if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end())
    s.order.push_back("Default");
  for (const std::string& name : namesInOrder) {
    // Empty names and repeats are skipped, so the first mention decides the place.
    if (name.empty() || std::find(s.order.begin(), s.order.end(), name) != s.order.end()) continue;
    s.order.push_back(name);
    // The table does not shrink here, so its size is an unused id: with only Default known, the
    // next name gets 1.
    if (!s.ids.contains(name)) s.ids.emplace(name, static_cast<int>(s.ids.size()));
  }
}

std::vector<std::string> SortingLayer::LayerNames() { return State().order; }

int SortingLayer::NameToID(std::string_view name) {
  Layers& s = State();
  // Checks the order, not the table, as a dropped layer still keeps its id there.
  if (std::find(s.order.begin(), s.order.end(), name) == s.order.end()) return 0;
  return s.ids.find(name)->second;
}

std::string SortingLayer::IDToName(int id) {
  for (const std::string& name : State().order)
    if (State().ids.find(name)->second == id) return name;
  return std::string();
}

bool SortingLayer::IsValid(int id) { return !IDToName(id).empty(); }

int SortingLayer::GetLayerValueFromID(int id) {
  const std::vector<std::string>& order = State().order;
  std::string name = IDToName(id);
  if (name.empty()) return 0;
  auto index = [&](std::string_view n) {
    return static_cast<int>(std::find(order.begin(), order.end(), n) - order.begin());
  };
  // With Back, Default, Front the values are -1, 0 and 1.
  return index(name) - index("Default");
}

// Forgets the ids too, so a name may get another id when it is set again.
void SortingLayer::Reset() { State() = Layers{}; }

}  // namespace engine
