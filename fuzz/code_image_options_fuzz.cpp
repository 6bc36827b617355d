// The option data that carries a downloaded code image's signature.
#include "engine/hotload/code_image_options.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(code_image_options) { (void)engine::CodeImageOptions::Parse(input); }
