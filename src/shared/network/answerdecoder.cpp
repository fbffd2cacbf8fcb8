#include "shared/network/answerdecoder.h"

#include <QNetworkRequest>

#include <zlib.h>

#include <algorithm>

namespace shared {

namespace {

// zlib's window bits, plus what selects the header it expects.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int ZLIB_WINDOW_BITS = MAX_WBITS;

void endStream(z_stream* pStream)
{
    if (!pStream)
        return;
    inflateEnd(pStream);
    delete pStream;
}

}  // namespace

void requestUndecodedAnswer(QNetworkRequest& request)
{
    // Qt inflates an answer itself only when it chose the encodings it asks for.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
}

TAnswerDecoder::TAnswerDecoder()
    : m_pStream(nullptr, &endStream)
{
}

TAnswerDecoder::~TAnswerDecoder() = default;

bool TAnswerDecoder::start(const QByteArray& contentEncoding)
{
    m_pStream.reset();
    m_ended = false;
    m_error.clear();
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return true;
    int windowBits = 0;
    if (encoding == "gzip" || encoding == "x-gzip")
        windowBits = GZIP_WINDOW_BITS;
    else if (encoding == "deflate")
        windowBits = ZLIB_WINDOW_BITS;
    if (windowBits == 0) {
        m_error =
            QStringLiteral("its content encoding '%1' is none the client reads").arg(QString::fromLatin1(encoding));
        return false;
    }
    m_pStream.reset(new z_stream{});
    if (inflateInit2(m_pStream.get(), windowBits) != Z_OK) {
        m_pStream.reset();
        m_error = QStringLiteral("the client could not start to inflate it");
        return false;
    }
    return true;
}

bool TAnswerDecoder::feed(const QByteArray& input, const TSink& sink)
{
    if (!m_error.isEmpty())
        return false;
    if (!m_pStream) {
        for (int offset = 0; offset < input.size(); offset += PIECE_SIZE) {
            if (!sink(input.constData() + offset, std::min(PIECE_SIZE, int(input.size()) - offset)))
                return false;
        }
        return true;
    }
    if (input.isEmpty())
        return true;
    if (m_ended) {
        m_error = QStringLiteral("its compressed data go on after their end");
        return false;
    }
    char piece[PIECE_SIZE];
    z_stream& stream = *m_pStream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    // A full piece may leave more output in zlib's window even when all input is taken.
    bool pieceFilled = false;
    while ((stream.avail_in > 0 || pieceFilled) && !m_ended) {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = uInt(sizeof(piece));
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            m_error = QStringLiteral("its compressed data are damaged (%1)").arg(result);
            return false;
        }
        const int produced = int(sizeof(piece) - stream.avail_out);
        if (produced > 0 && !sink(piece, produced))
            return false;
        m_ended = result == Z_STREAM_END;
        pieceFilled = stream.avail_out == 0;
    }
    if (m_ended && stream.avail_in > 0) {
        m_error = QStringLiteral("its compressed data go on after their end");
        return false;
    }
    return true;
}

bool TAnswerDecoder::isComplete() const
{
    return m_error.isEmpty() && (!m_pStream || m_ended);
}

}  // namespace shared
