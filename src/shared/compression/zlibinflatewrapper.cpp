#include "shared/compression/zlibinflatewrapper.h"

#include "shared/io/reusablebuffer.h"

#include <zlib.h>

#include <cstring>
#include <new>

namespace shared {

namespace {

// What a sync flush ends with: an empty stored block's length and its complement.
const unsigned char SYNC_FLUSH_MARKER[] = {0x00, 0x00, 0xFF, 0xFF};

constexpr int RAW_DEFLATE_WINDOW_BITS = -15;

void endAndDelete(z_stream* stream)
{
    // Harmless on a stream whose inflateInit2 failed: zlib then finds no state to free.
    inflateEnd(stream);
    delete stream;
}

}  // namespace

TZlibInflateWrapper::TZlibInflateWrapper() = default;

// The stream is always ended, in either mode, through the deleter given in init.
TZlibInflateWrapper::~TZlibInflateWrapper() = default;

bool TZlibInflateWrapper::isSingleBlockMode() const
{
    return m_singleBlockMode;
}

int TZlibInflateWrapper::init(bool singleBlockMode)
{
    m_singleBlockMode = singleBlockMode;
    m_pStream.reset();
    clearLastError();

    try {
        if (!m_pScratch)
            m_pScratch.reset(new char[OUTPUT_LIMIT]);
        m_pStream = std::shared_ptr<z_stream>(new z_stream{}, &endAndDelete);
    } catch (const std::bad_alloc&) {
        return Z_MEM_ERROR;
    }

    const int result = inflateInit2(m_pStream.get(), RAW_DEFLATE_WINDOW_BITS);
    if (result != Z_OK) {
        m_pStream.reset();
        return recordError("Error during inflateInit2", result);
    }
    return Z_OK;
}

int TZlibInflateWrapper::inflate(const char* input, unsigned inputLength, QByteArray& output)
{
    return copyOut(inflateIntoScratch(input, inputLength, false), output);
}

int TZlibInflateWrapper::inflateWithMarkerRoom(char* input, unsigned inputLength, QByteArray& output)
{
    if (!m_pStream || m_singleBlockMode)
        return copyOut(inflateIntoScratch(input, inputLength, false), output);
    // A stream piece, the most common call of a session, in one straight pass: the piece and its
    // marker are inflated together, as inflateIntoScratch and inflateAllInput would.
    std::memcpy(input + inputLength, SYNC_FLUSH_MARKER, sizeof(SYNC_FLUSH_MARKER));
    z_stream& stream = *m_pStream;
    stream.next_in = reinterpret_cast<Bytef*>(input);
    stream.avail_in = inputLength + MARKER_ROOM;
    stream.next_out = reinterpret_cast<Bytef*>(m_pScratch.get());
    stream.avail_out = static_cast<uInt>(OUTPUT_LIMIT);
    stream.total_out = 0;
    const int result = ::inflate(&stream, Z_SYNC_FLUSH);
    // As inflateAllInput: the sender never ends the stream, and input left over means the output
    // limit was reached.
    if (result != Z_OK || stream.avail_in != 0)
        return copyOut(recordError("Error during inflating", result == Z_OK ? Z_BUF_ERROR : result), output);
    const int produced = static_cast<int>(stream.total_out);
    marok::shared::resizeForReuse(output, produced);
    if (produced > 0)
        std::memcpy(output.data(), m_pScratch.get(), static_cast<std::size_t>(produced));
    return Z_OK;
}

int TZlibInflateWrapper::copyOut(int result, QByteArray& output)
{
    if (result != Z_OK) {
        output.clear();
        return result;
    }
    const int produced = static_cast<int>(m_pStream->total_out);
    marok::shared::resizeForReuse(output, produced);
    if (produced > 0)
        std::memcpy(output.data(), m_pScratch.get(), static_cast<std::size_t>(produced));
    return result;
}

int TZlibInflateWrapper::inflateIntoScratch(const char* input, unsigned inputLength, bool markerFollows)
{
    if (!m_pStream)
        return recordError("TZlibInflateWrapper::inflate: not initialized", Z_STREAM_ERROR);

    // Inflating into the caller's buffer would need it resized (and zero-filled) to the full
    // limit on every call; the scratch buffer is never cleared, only the produced bytes are
    // copied out.
    z_stream& stream = *m_pStream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    stream.avail_in = inputLength;
    stream.next_out = reinterpret_cast<Bytef*>(m_pScratch.get());
    stream.avail_out = static_cast<uInt>(OUTPUT_LIMIT);
    stream.total_out = 0;

    return m_singleBlockMode ? inflateSingleBlock() : inflateStreamPiece(markerFollows);
}

int TZlibInflateWrapper::inflateStreamPiece(bool markerFollows)
{
    z_stream& stream = *m_pStream;
    // The piece and its marker in one pass where the marker lies behind it: zlib reads a stream
    // the same however it is cut.
    if (markerFollows)
        return inflateAllInput();
    // zlib reports an empty input as Z_BUF_ERROR; an empty piece only needs its marker.
    if (stream.avail_in != 0) {
        if (const int result = inflateAllInput(); result != Z_OK)
            return result;
    }
    // The marker is fed as a second input instead of being appended to a copy of the packet.
    stream.next_in = const_cast<Bytef*>(SYNC_FLUSH_MARKER);
    stream.avail_in = sizeof(SYNC_FLUSH_MARKER);
    return inflateAllInput();
}

int TZlibInflateWrapper::inflateAllInput()
{
    z_stream& stream = *m_pStream;
    const int result = ::inflate(&stream, Z_SYNC_FLUSH);
    if (result != Z_OK)  // the sender never ends the stream: Z_STREAM_END is an error too
        return recordError("Error during inflating", result);
    // Input left over means the output limit was reached: the rest would be lost.
    if (stream.avail_in != 0)
        return recordError("Error during inflating", Z_BUF_ERROR);
    return Z_OK;
}

int TZlibInflateWrapper::inflateSingleBlock()
{
    z_stream& stream = *m_pStream;
    // With Z_FINISH a stream that is incomplete, or larger than the output, is Z_BUF_ERROR.
    const int result = ::inflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) {
        // Every call is a stream of its own: a bad one must not spoil the next.
        inflateReset(&stream);
        return recordError("Error during inflating", result == Z_OK ? Z_BUF_ERROR : result);
    }
    // The produced bytes stay counted in total_out; only the state is reset for the next call.
    const uLong produced = stream.total_out;
    const int resetResult = inflateReset(&stream);
    stream.total_out = produced;
    if (resetResult != Z_OK)
        return recordError("Error during inflateReset", resetResult);
    return Z_OK;
}

}  // namespace shared
