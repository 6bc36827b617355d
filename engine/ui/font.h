#pragma once
// A font asset that texts refer to: the family names it stands for. Loaded like other settings
// assets (Resources::Load<Font>) or made at run time.

#include <string>
#include <vector>

#include "engine/core/scriptable_object.h"

namespace engine {

class Font : public ScriptableObject {
 public:
  std::vector<std::string> fontNames;

  template <class V>
  void VisitFields(V& v) {
    v("fontNames", fontNames);
  }
};

}  // namespace engine
