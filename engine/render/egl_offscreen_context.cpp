/*
 * Opens an EGL display, makes an OpenGL ES 3 context on it and hands back an owning object with
 * that context already current. The order is fixed: display, API binding, config, context, a
 * pbuffer if one is needed, then the owning object. Until that object exists, a failure after the
 * display opens terminates the display by hand; from then on its destructor releases the context
 * and surface.
 */
#include "engine/render/egl_offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {

namespace {

// eglGetError reports the calling thread's latest EGL call and resets the code, so this must run
// before any other EGL call, eglTerminate included. EGL_BAD_ALLOC, for one, prints as 0x3003.
std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  size_t n = std::strlen(name);
  // Accepts a hit only as a whole space-separated word: a search for EGL_KHR_image passes over
  // EGL_KHR_image_base, where '_' follows the hit, and goes on behind it.
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

class EglContext final : public GraphicsContext {
 public:
  EglContext(EGLDisplay display, EGLContext context, EGLSurface surface, std::string kind)
      : display_(display), context_(context), surface_(surface), kind_(std::move(kind)) {}
  ~EglContext() override {
    // EGL only marks a context or surface for deletion while it is current, so the thread lets go
    // of both first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
    // The display stays initialised: terminating it unloads the driver, and a later start in the
    // same process (tests) initialises it again at no cost.
    eglReleaseThread();
  }
  bool MakeCurrent() override { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }
  void Present() override {}
  bool HasScreenFramebuffer() const override { return false; }
  std::string Kind() const override { return kind_; }

 private:
  EGLDisplay display_;
  EGLContext context_;
  EGLSurface surface_;
  std::string kind_;
};

// The surfaceless platform when the client library offers it, else the default display.
EGLDisplay OpenDisplay(bool& surfaceless) {
  surfaceless = false;
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // Both tests are needed: eglGetProcAddress may answer a pointer for a function that is not
  // supported. The list is null where client extensions cannot be queried, which HasExtension
  // counts as not offered.
  if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // A surfaceless display that fails to initialise falls through to the default one, with
    // `surfaceless` still false.
    if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) {
      surfaceless = true;
      return d;
    }
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  EGLint major = 0, minor = 0;
  if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<GraphicsContext> EglOffscreenContext::Create(std::string& error) {
  bool surfaceless = false;
  EGLDisplay display = OpenDisplay(surfaceless);
  if (display == EGL_NO_DISPLAY) {
    error = EglError("opening an EGL display");
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = EglError("eglBindAPI(OpenGL ES)");
    eglTerminate(display);
    return nullptr;
  }
  // The renderer draws into framebuffers of its own, so a context without a config will do where
  // the display allows it; otherwise a 1x1 pbuffer carries the context.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig succeeds with a count of 0 when nothing matches, so the count is tested too.
  bool haveConfig = eglChooseConfig(display, configAttributes, &config, 1, &count) && count > 0;
  bool noConfig = HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context");
  if (!haveConfig && !noConfig) {
    error = "no EGL config for an OpenGL ES 3 pbuffer";
    eglTerminate(display);
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // After the check above, a missing config implies EGL_KHR_no_config_context, which is what makes
  // EGL_NO_CONFIG_KHR valid here.
  EGLContext context =
      eglCreateContext(display, haveConfig ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = EglError("creating an OpenGL ES 3 context");
    eglTerminate(display);
    return nullptr;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  bool needSurface =
      !(surfaceless || HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"));
  if (needSurface && haveConfig) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
  }
  // From here the object owns context and surface: if MakeCurrent fails, returning destroys both
  // but leaves the display initialised.
  auto result = std::make_unique<EglContext>(display, context, surface,
                                             surfaceless ? "EGL surfaceless" : "EGL pbuffer");
  if (!result->MakeCurrent()) {
    error = EglError("eglMakeCurrent");
    return nullptr;
  }
  return result;
}

}  // namespace engine
