// Feeds arbitrary command lines to the client's parser, in both of the client's readings: before
// Qt takes its own options (unknown ones ignored) and after (unknown ones refused). The input's
// bytes are the arguments after the program, each ended by a zero byte, decoded as the client
// decodes its argv. Any crash or sanitizer report is a finding, and so is a refusal without a
// reason to print, or one where unknown arguments are to be ignored.
#include "client/commandline.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using marok::client::EUnknownArguments;
    using marok::client::TCommandLine;
    QStringList arguments{QStringLiteral("marok-client")};
    for (const QByteArray& argument :
         QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)).split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));

    const TCommandLine early = marok::client::parseCommandLine(arguments, EUnknownArguments::Ignore);
    if (early.action == TCommandLine::EAction::Refuse)
        std::abort();
    const TCommandLine strict = marok::client::parseCommandLine(arguments, EUnknownArguments::Refuse);
    if (strict.action != TCommandLine::EAction::Start && strict.output.isEmpty())
        std::abort();
    if (marok::client::parsePackageIsUpToDate(arguments) != early.packageIsUpToDate)
        std::abort();
    return 0;
}
