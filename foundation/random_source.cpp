#include "foundation/random_source.h"

double RandomSource::NextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
