/*
 * Decodes composite values from a shared device reader, which must not be null once a value is
 * read. Each read moves on in the input, so calls must follow the order of the fields.
 */
#include "protocol/protocolreader.h"

#include "shared/colors/colorpalette.h"

#include <cmath>

namespace marok::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<marok::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<marok::shared::TIODeviceReader> TProtocolReader::getIODeviceReader() const
{
    return m_pReader;
}

marok::worldmap::TWorldMapCoordinate TProtocolReader::readCoordinate(quint16 knownX)
{
    return readCoordinateFrom(*m_pReader, knownX);
}

QColor TProtocolReader::readColor()
{
    return marok::shared::colorFromEightBitCode(m_pReader->readUInt8());
}

double TProtocolReader::readDouble()
{
    const int precision = m_pReader->readUInt8();
    const quint32 raw = m_pReader->readUInt32();
    // Modulo 2^32, so the largest raw value wraps to the most negative number.
    const auto value = static_cast<qint32>(raw - 2147483647u);
    // Precision 2 with a raw value of 2147483772 leaves 125 and gives 1.25.
    return static_cast<double>(value) / std::pow(10.0, precision);
}

}  // namespace marok::protocol
