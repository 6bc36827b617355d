// A binary object stream (the designer save files).
#include "engine/nrbf/deserializer.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(nrbf) { (void)engine::nrbf::Deserializer::Read(input); }
