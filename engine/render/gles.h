#pragma once
// OpenGL ES 3 for the drawing code of this folder. Only its .cpp files include it: no header that
// game code sees names a GL type.

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
