#pragma once

#include "shared/compression/zlibinflatewrapper.h"

#include <QByteArray>

#include <memory>

namespace shared {

// The session's inflater for compressed game-server packets. The first compressed packet
// chooses the mode, which then stays for the helper's life:
// - packet mode: every body is a complete raw-deflate stream of its own;
// - stream mode: every body is the next sync-flushed piece of one session-long stream.
//
//   shared::TCompressionHelper helper;
//   if (!helper.isInitialised()) helper.initialise(/*packetMode*/ false);
//   QByteArray plain = helper.inflate(body);   // throws std::runtime_error on bad data
class TCompressionHelper
{
public:
    TCompressionHelper();
    virtual ~TCompressionHelper();

    TCompressionHelper(const TCompressionHelper&) = delete;
    TCompressionHelper& operator=(const TCompressionHelper&) = delete;

    // At most 65,535 bytes per body. Data that fails to inflate, or would inflate to more than
    // that, throws std::runtime_error with the inflater's error text; a stream-mode helper
    // cannot be used after that.
    virtual QByteArray inflate(const QByteArray& bytes);
    // The same for `size` bytes where they lie, without a byte array around them.
    QByteArray inflate(const char* pBytes, int size);
    // The same into `output`, whose buffer is reused when no one else shares it.
    void inflateInto(const char* pBytes, int size, QByteArray& output);
    // The same for bytes followed by TZlibInflateWrapper::MARKER_ROOM bytes the helper may
    // overwrite, which spares a stream piece a second pass of the inflater.
    void inflateIntoWithMarkerRoom(char* pBytes, int size, QByteArray& output)
    {
        if (m_pInflater->inflateWithMarkerRoom(pBytes, static_cast<unsigned>(size), output) != 0)
            throwInflateError();
    }
    // Returns the zlib status (0 on success).
    virtual int initialise(bool packetMode);
    virtual bool isInitialised() const;
    // Only meaningful once initialised.
    virtual bool isPacketMode() const;

private:
    // std::runtime_error with the inflater's error text.
    [[noreturn]] void throwInflateError() const;

    std::unique_ptr<TZlibInflateWrapper> m_pInflater;
};

}  // namespace shared
