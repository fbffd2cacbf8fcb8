#include "sound/audiolibrarymessages.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace marok::sound {

namespace {

// alsa-lib's error handler, declared here so that the client needs the library only where OpenAL
// loads it: its interface is stable since 1.0.
using TAlsaErrorHandler = void (*)(const char* File, int Line, const char* Function, int Error, const char* Format,
                                   ...);
using TSetAlsaErrorHandler = int (*)(TAlsaErrorHandler Handler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

// The handle stays open for the process: OpenAL loads the same copy, whose handler this sets.
TSetAlsaErrorHandler alsaErrorHandlerSetter()
{
    static void* const pLibrary = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!pLibrary)
        return nullptr;
    return reinterpret_cast<TSetAlsaErrorHandler>(dlsym(pLibrary, "snd_lib_error_set_handler"));
}

void setAlsaErrorHandler(TAlsaErrorHandler Handler)
{
    if (const TSetAlsaErrorHandler setHandler = alsaErrorHandlerSetter())
        setHandler(Handler);
}

}  // namespace

void quietAudioLibraryMessages()
{
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
    setAlsaErrorHandler(ignoreAlsaError);
}

void restoreAlsaMessages()
{
    // No handler is alsa-lib's own, which writes to standard error.
    setAlsaErrorHandler(nullptr);
}

}  // namespace marok::sound
