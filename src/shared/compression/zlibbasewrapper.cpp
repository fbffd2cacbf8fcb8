#include "shared/compression/zlibbasewrapper.h"

#include <zlib.h>

namespace shared {

TZlibBaseWrapper::TZlibBaseWrapper() = default;

TZlibBaseWrapper::~TZlibBaseWrapper() = default;

bool TZlibBaseWrapper::isInitialized() const
{
    return m_pStream != nullptr;
}

const std::string& TZlibBaseWrapper::lastError() const
{
    return m_lastError;
}

int TZlibBaseWrapper::recordError(const char* message, int code)
{
    m_lastError = std::string(message) + " (" + std::to_string(code) + ")";
    return code;
}

void TZlibBaseWrapper::clearLastError()
{
    m_lastError.clear();
}

}  // namespace shared
