/*
 * Writes a map coordinate as five bytes through the shared device writer, in the fixed order x, y,
 * z.
 */
#include "protocol/protocolwriter.h"

namespace marok::protocol {

TProtocolWriter::TProtocolWriter(std::shared_ptr<marok::shared::TIODeviceWriter> pWriter)
    : m_pWriter(std::move(pWriter))
{
}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<marok::shared::TIODeviceWriter> TProtocolWriter::getIODeviceWriter() const
{
    return m_pWriter;
}

void TProtocolWriter::writeCoordinate(const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    // Values out of range wrap instead of failing: an x of 65537 would go out as 1.
    m_pWriter->writeUInt16(static_cast<quint16>(coordinate.x));
    m_pWriter->writeUInt16(static_cast<quint16>(coordinate.y));
    m_pWriter->writeUInt8(static_cast<quint8>(coordinate.z));
}

}  // namespace marok::protocol
