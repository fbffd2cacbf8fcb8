#pragma once

#include "shared/compression/zlibbasewrapper.h"

#include <QByteArray>

#include <memory>

namespace shared {

// Inflates raw deflate data (no zlib or gzip header) packet by packet.
//
// Stream mode (init(false)): all packets of a connection are pieces of one deflate stream,
// each ended by the sender with a sync flush whose 00 00 FF FF marker was stripped; the
// wrapper keeps the inflate state between calls and feeds the marker back after each piece.
// Pieces must arrive in order, each once. Single-block mode (init(true)): every call holds one
// complete deflate stream.
//
//   shared::TZlibInflateWrapper inflater;
//   if (inflater.init(false) != Z_OK) ...
//   QByteArray plain;
//   if (inflater.inflate(payload.constData(), payload.size(), plain) != Z_OK)
//       dropConnection(inflater.lastError());      // e.g. "Error during inflating (-3)"
//
// Results are zlib status codes (0 on success); nothing is thrown or logged. One call
// produces at most OUTPUT_LIMIT bytes: input that would inflate to more is an error
// (Z_BUF_ERROR), never a silently truncated result. After an error in stream mode the
// stream cannot be trusted any more; the owner drops the connection.
class TZlibInflateWrapper : public TZlibBaseWrapper
{
public:
    static constexpr std::size_t OUTPUT_LIMIT = 0xFFFF;

    TZlibInflateWrapper();
    ~TZlibInflateWrapper() override;

    // (Re)starts with a fresh stream in the given mode; a stream from an earlier init is
    // ended first. Returns Z_OK, or the zlib error code (the wrapper is then uninitialised).
    int init(bool singleBlockMode);
    // On success `output` holds exactly the bytes this call produced; on error it is empty. An
    // output no one else shares is refilled in place when it fits, without a new allocation.
    int inflate(const char* input, unsigned inputLength, QByteArray& output);
    // The same for input followed by MARKER_ROOM bytes the caller lets the wrapper overwrite: a
    // stream piece then takes its marker there and inflates in one pass instead of two.
    static constexpr unsigned MARKER_ROOM = 4;
    int inflateWithMarkerRoom(char* input, unsigned inputLength, QByteArray& output);

    bool isSingleBlockMode() const;

private:
    // The produced bytes are the scratch buffer's first total_out bytes.
    int inflateIntoScratch(const char* input, unsigned inputLength, bool markerFollows);
    int copyOut(int result, QByteArray& output);
    int inflateStreamPiece(bool markerFollows);
    // Inflates all of the stream's input with a sync flush.
    int inflateAllInput();
    int inflateSingleBlock();

    bool m_singleBlockMode = false;
    std::unique_ptr<char[]> m_pScratch;
};

}  // namespace shared
