#pragma once

#include <QtGlobal>

namespace marok::config {
class TMarokConfig;
}

namespace marok::protocol {

// Delays of the two directions of a protocol message queue, in milliseconds; 0 dispatches
// each message inside the call that enqueues it.
struct TProtocolMessageQueueConfiguration
{
    quint64 simulatedGameserverLag = 0;
    quint64 simulatedGameclientLag = 0;
};

// Section "DEBUG", keys "simulatedGameserverLag" and "simulatedGameclientLag", default 0.
TProtocolMessageQueueConfiguration readProtocolMessageQueueConfiguration(const marok::config::TMarokConfig& config);

}  // namespace marok::protocol
