#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QNetworkRequest;
struct z_stream_s;

namespace shared {

// Asks for the answer of `request` as gzip, deflate or plain bytes, for a TAnswerDecoder: so asked,
// Qt hands the bytes on as they came.
void requestUndecodedAnswer(QNetworkRequest& request);

// Turns the bytes of a web answer, as they come, into the bytes of its document: as they are,
// or inflated from gzip or deflate. The client asks for its answers this way itself (see
// `requestUndecodedAnswer`), so that Qt never inflates an answer in one piece: the decoder hands
// the document out in pieces of at most PIECE_SIZE bytes, and its user stops whenever the
// document grows past what it takes.
class TAnswerDecoder
{
public:
    static constexpr int PIECE_SIZE = 65536;
    // Takes one piece; false ends the decoding (the document is too large, say).
    using TSink = std::function<bool(const char* pData, int size)>;

    TAnswerDecoder();
    ~TAnswerDecoder();
    TAnswerDecoder(const TAnswerDecoder&) = delete;
    TAnswerDecoder& operator=(const TAnswerDecoder&) = delete;

    // Starts the document of an answer with this Content-Encoding; false for an encoding the
    // client cannot read (then `error` says which).
    bool start(const QByteArray& contentEncoding);
    // False once the data are damaged (`error` says how) or the sink said stop.
    bool feed(const QByteArray& input, const TSink& sink);
    // Whether the answer's data may end here: always as they are, after a whole stream inflated.
    bool isComplete() const;
    const QString& error() const { return m_error; }

private:
    std::unique_ptr<z_stream_s, void (*)(z_stream_s*)> m_pStream;
    bool m_ended = false;
    QString m_error;
};

}  // namespace shared
