#pragma once

#include <QString>

#include <stdexcept>

namespace marok::network {

// The packet stream can no longer be trusted (a frame, cipher or compression fault). The link
// that carried it is closed; the text names the packet by sequence number and length only.
class TProtocolError : public std::runtime_error
{
public:
    explicit TProtocolError(const QString& description)
        : std::runtime_error(description.toStdString())
    {
    }
};

}  // namespace marok::network
