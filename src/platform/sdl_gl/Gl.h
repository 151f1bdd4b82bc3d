#pragma once

// The GL entry points: OpenGL 3.3 core through the system's GL dispatch library on the desktop,
// OpenGL ES 3.0 (WebGL 2) in the browser build. The code between stays within ES 3.0.
#ifdef CURBSIDE_GLES
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
