// A PNG picture, from content or from the disk cache.
#include "engine/render/png_codec.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(png) { (void)engine::PngCodec::Decode(input); }
