/*
 * Reads the two artificial queue delays from the settings, with 0 as the fallback for each, so
 * that a configuration without these keys dispatches messages without waiting.
 */
#include "protocol/protocolmessagequeueconfiguration.h"

#include "config/marokconfig.h"

namespace marok::protocol {

TProtocolMessageQueueConfiguration readProtocolMessageQueueConfiguration(const marok::config::TMarokConfig& config)
{
    TProtocolMessageQueueConfiguration configuration;
    configuration.simulatedGameserverLag = config.getUInt("DEBUG", "simulatedGameserverLag", 0);
    configuration.simulatedGameclientLag = config.getUInt("DEBUG", "simulatedGameclientLag", 0);
    return configuration;
}

}  // namespace marok::protocol
