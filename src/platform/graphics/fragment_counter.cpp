/*
 * Counts the fragments shaded between Begin and End with a single OpenGL query object, used again
 * for each count. The OpenGL functions are looked up through SDL at run time, so a context must be
 * current before a counter is made. The same context is needed for the later calls, since the
 * query belongs to it.
 */
#include "platform/graphics/fragment_counter.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr GLenum kFragmentInvocations = 0x82F4;

template <class Function>
Function Load(const char* name) {
    auto* function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    if (function == nullptr) throw std::runtime_error(std::string("OpenGL has no ") + name);
    return function;
}

}  // namespace

// Each pointer is loaded as the table is built, so a missing function throws before a query exists
// to be deleted.
struct FragmentCounter::Gl {
    PFNGLGENQUERIESPROC genQueries = Load<PFNGLGENQUERIESPROC>("glGenQueries");
    PFNGLDELETEQUERIESPROC deleteQueries = Load<PFNGLDELETEQUERIESPROC>("glDeleteQueries");
    PFNGLBEGINQUERYPROC beginQuery = Load<PFNGLBEGINQUERYPROC>("glBeginQuery");
    PFNGLENDQUERYPROC endQuery = Load<PFNGLENDQUERYPROC>("glEndQuery");
    PFNGLGETQUERYOBJECTUI64VPROC getQueryObjectui64v =
        Load<PFNGLGETQUERYOBJECTUI64VPROC>("glGetQueryObjectui64v");
};

FragmentCounter::FragmentCounter() {
    if (SDL_GL_ExtensionSupported("GL_ARB_pipeline_statistics_query") != SDL_TRUE)
        throw std::runtime_error("this OpenGL cannot count fragments");
    _gl = std::make_unique<const Gl>();
    _gl->genQueries(1, &_query);
}

FragmentCounter::~FragmentCounter() {
    _gl->deleteQueries(1, &_query);
}

void FragmentCounter::Begin() {
    _gl->beginQuery(kFragmentInvocations, _query);
}

uint64_t FragmentCounter::End() {
    _gl->endQuery(kFragmentInvocations);
    GLuint64 fragments = 0;
    // Asking for the result waits until the graphics card has finished the counted drawing, which
    // stalls the frame.
    _gl->getQueryObjectui64v(_query, GL_QUERY_RESULT, &fragments);
    return fragments;
}

}  // namespace platform
