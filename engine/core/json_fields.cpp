/*
 * Builds and logs the warning JsonReadVisitor gives when a field's JSON value does not convert.
 */
#include "engine/core/json_fields.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void LogWrongFieldType(const char* name) {
  std::string text = "field '";
  text += name;
  text += "' has the wrong type; kept its value";
  Log::Warning(Tagged("Json", text));
}

}  // namespace engine
