// A config table file.
#include "config/strings_template.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(config_table) { (void)StringsTemplateByte::ReloadByBytes(input, ""); }
