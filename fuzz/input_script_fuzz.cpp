// A recorded input script, as the launcher reads it with --script.
#include <optional>
#include <string>

#include "app/input_script.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(input_script) {
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(input, error);
  if (script) (void)script->Waiting();
}
