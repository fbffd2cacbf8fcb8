// Linked into every program of a sanitized build that may draw with OpenGL (the client and the
// test programs). Mesa's software driver allocates once per process while Qt creates the first
// context and while it draws the first batches, and keeps those blocks in its own globals. When
// the last context goes, the driver is unloaded with its globals: at exit LeakSanitizer then
// reports the blocks as leaks, under frames of a module that is gone and so has no name a
// suppression could match, only the Qt frame that called into it (the context's creation, the
// scene-graph renderer's draw), under which code of ours runs too. Loaded here at the start and
// never unloaded, the driver still holds its blocks at exit, so nothing of it is reported and a
// leak of ours under a draw call still is.
#include <dlfcn.h>

namespace {

[[gnu::constructor]] void keepTheGlDriverLoaded()
{
    // A machine without the driver draws nothing with OpenGL and so has nothing to keep.
    dlopen(MAROK_SOFTWARE_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace
