/*
 * Builds the error text once, in the constructor, so that what() only hands out a pointer, valid
 * while the exception lives.
 */
#include "protocol/unknowngameserverexception.h"

#include <QString>

namespace marok::protocol {

TUnknownGameserverException::TUnknownGameserverException(quint8 opcode)
    : m_opcode(opcode)
    , m_message(QStringLiteral("Unknown Gameserver Message: %1").arg(opcode).toStdString())
{
}

const char* TUnknownGameserverException::what() const noexcept
{
    return m_message.c_str();
}

}  // namespace marok::protocol
