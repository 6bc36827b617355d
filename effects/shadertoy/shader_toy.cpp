/*
 * Each accessor looks its id up on the first call and returns the stored value from then on.
 */
#include "effects/shadertoy/shader_toy.h"

#include "engine/render/shader.h"

// The accessor's name is also the property string, so renaming one changes which uniform it
// addresses.
#define SHADER_TOY_ID(name)                                      \
  int ShaderToy::name() {                                        \
    static const int id = engine::Shader::PropertyToID(#name);   \
    return id;                                                   \
  }
SHADER_TOY_ID(iUVMouse)
SHADER_TOY_ID(iResolution)
SHADER_TOY_ID(iMouse)
SHADER_TOY_ID(iFrame)
SHADER_TOY_ID(iDate)
SHADER_TOY_ID(iSampleRate)
SHADER_TOY_ID(iChannel0)
SHADER_TOY_ID(iChannel1)
SHADER_TOY_ID(iChannel2)
SHADER_TOY_ID(iChannel3)
#undef SHADER_TOY_ID
