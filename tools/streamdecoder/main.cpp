// marok-streamdecoder: prints the packets of a captured server-to-client stream.
//
//   marok-streamdecoder [--key HEX] [--plain N] [--name-line] [FILE]
//
// The capture is hex (whitespace ignored) from FILE or standard input. One line per packet:
//   #<index> seq=<n> compression=<none|packet|stream> cipher=<plain|ciphered> payload=<bytes> body=<hex>
#include "streamdecoder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Reads the whole input and converts it from hex; an empty path means standard input. False stands
// for an input that cannot be opened as well as for text that is not hex.
bool readCapture(const QString& path, QByteArray& capture)
{
    QFile file(path);
    const bool opened = path.isEmpty() ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened)
        return false;
    QByteArray hex = file.readAll();
    // simplified() trims the text and shrinks each run of whitespace, line breaks included, to one
    // space, which is then removed: "0a 0B\n1c" becomes "0a0B1c".
    hex = hex.simplified().replace(' ', QByteArray());
    capture = QByteArray::fromHex(hex);
    // fromHex() skips characters that are not hex digits instead of failing, so converting back
    // shows whether any were lost. An odd digit count fails too: "abc" comes back as "0abc". An
    // empty input passes as an empty capture.
    return capture.toHex() == hex.toLower();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("marok-streamdecoder"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Decodes a captured game-server stream (hex) into packets."));
    parser.addHelpOption();
    const QCommandLineOption keyOption(QStringLiteral("key"), QStringLiteral("XTEA key, 32 hex digits."),
                                       QStringLiteral("hex"));
    const QCommandLineOption plainOption(QStringLiteral("plain"),
                                         QStringLiteral("Leading packets sent before the login (not ciphered)."),
                                         QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption nameLineOption(QStringLiteral("name-line"),
                                            QStringLiteral("The capture begins with the world-name line."));
    parser.addOptions({keyOption, plainOption, nameLineOption});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Hex capture; standard input when absent."));
    // Ends the program itself on --help or an unknown option.
    parser.process(application);

    QTextStream out(stdout);
    QTextStream err(stderr);
    marok::tools::TStreamDecoder::TOptions options;
    // Without --key this stays empty, which the decoder takes as no deciphering. The length is
    // therefore checked only when the option is set: 32 hex digits make 16 bytes.
    options.key = QByteArray::fromHex(parser.value(keyOption).toLatin1());
    // The option's default "0" converts as well, so this stays false only for text that is not an
    // int.
    bool countValid = false;
    options.plainPacketCount = parser.value(plainOption).toInt(&countValid);
    options.skipNameLine = parser.isSet(nameLineOption);
    if (parser.isSet(keyOption) && options.key.size() != 16) {
        err << "the key must be 32 hex digits\n";
        return 2;
    }
    if (!countValid || options.plainPacketCount < 0) {
        err << "--plain needs a count of 0 or more\n";
        return 2;
    }

    QByteArray capture;
    const QStringList files = parser.positionalArguments();
    // value(0) gives an empty string when no file is named, which selects standard input.
    if (!readCapture(files.value(0), capture)) {
        err << "the capture is not readable hex\n";
        return 2;
    }

    const marok::tools::TStreamDecoder decoder(options);
    int exitCode = 0;
    for (const auto& packet : decoder.decode(capture)) {
        // The decoder stops at a failed packet, so this is the last entry; it prints its error in
        // place of the packet fields.
        if (!packet.error.isEmpty()) {
            out << '#' << packet.index << " error: " << packet.error << '\n';
            exitCode = 1;
            break;
        }
        out << '#' << packet.index << " seq=" << packet.sequenceNumber
            << " compression=" << marok::tools::TStreamDecoder::compressionName(packet.compression)
            << " cipher=" << (packet.ciphered ? "ciphered" : "plain") << " payload=" << packet.payloadLength
            << " body=" << QString::fromLatin1(packet.body.toHex()) << '\n';
    }
    // The count is set by decode() and so must be asked for after it. Following an error it could
    // include whole packets that were never tried, so it is printed only after a run without one.
    // An incomplete frame leaves the exit code at 0.
    if (exitCode == 0 && decoder.trailingBytes() > 0)
        out << "incomplete frame: " << decoder.trailingBytes() << " bytes\n";
    return exitCode;
}
