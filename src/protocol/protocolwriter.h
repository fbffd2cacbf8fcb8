#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/io/iodevicewriter.h"

#include <memory>

namespace marok::protocol {

// Writes the game protocol's composite values through a typed device writer; plain values are
// written through the device writer that getIODeviceWriter hands out.
class TProtocolWriter
{
public:
    explicit TProtocolWriter(std::shared_ptr<marok::shared::TIODeviceWriter> pWriter);
    virtual ~TProtocolWriter();

    virtual std::shared_ptr<marok::shared::TIODeviceWriter> getIODeviceWriter() const;
    // The low 16 bits of x and y, then the low 8 bits of z.
    virtual void writeCoordinate(const marok::worldmap::TWorldMapCoordinate& coordinate);

private:
    std::shared_ptr<marok::shared::TIODeviceWriter> m_pWriter;
};

}  // namespace marok::protocol
