#pragma once

#include <memory>
#include <string>

struct z_stream_s;

namespace shared {

// Common part of the zlib wrappers: the stream (absent until the subclass initialises it)
// and the text of the last error, "<message> (<zlib code>)".
class TZlibBaseWrapper
{
public:
    virtual ~TZlibBaseWrapper();

    TZlibBaseWrapper(const TZlibBaseWrapper&) = delete;
    TZlibBaseWrapper& operator=(const TZlibBaseWrapper&) = delete;

    bool isInitialized() const;
    // Empty until an error happens.
    const std::string& lastError() const;

protected:
    TZlibBaseWrapper();

    // Replaces the last error text and returns `code`, so callers can `return recordError(...)`.
    int recordError(const char* message, int code);
    void clearLastError();

    std::shared_ptr<z_stream_s> m_pStream;

private:
    std::string m_lastError;
};

}  // namespace shared
