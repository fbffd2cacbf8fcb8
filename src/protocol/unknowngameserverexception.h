#pragma once

#include <QtGlobal>

#include <exception>
#include <string>

namespace marok::protocol {

// A server message that a live session cannot read: without its body the rest of the packet
// cannot be found.
class TUnknownGameserverException : public std::exception
{
public:
    explicit TUnknownGameserverException(quint8 opcode);

    quint8 opcode() const { return m_opcode; }
    const char* what() const noexcept override;

private:
    quint8 m_opcode;
    std::string m_message;
};

}  // namespace marok::protocol
