#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/io/iodevicereader.h"

#include <QColor>

#include <memory>

namespace marok::protocol {

// x u16, y u16, z u8; with knownX other than 0xFFFF only y and z are read. For any reader of
// the typed reads: a device reader or a cursor over packet memory.
template <typename Reader>
marok::worldmap::TWorldMapCoordinate readCoordinateFrom(Reader& reader, quint16 knownX)
{
    const quint16 x = knownX == 0xFFFF ? reader.readUInt16() : knownX;
    const quint16 y = reader.readUInt16();
    const quint8 z = reader.readUInt8();
    return {x, y, z};
}

// Reads the game protocol's composite values (map coordinates, 8-bit colours, fixed-point
// numbers) through a typed device reader; plain integers and strings are read through the
// device reader that getIODeviceReader hands out. Holds no state of its own.
class TProtocolReader
{
public:
    // Passed as knownX when the caller has not read the coordinate's x yet.
    static constexpr quint16 UnknownX = 0xFFFF;

    explicit TProtocolReader(std::shared_ptr<marok::shared::TIODeviceReader> pReader);
    virtual ~TProtocolReader();

    virtual std::shared_ptr<marok::shared::TIODeviceReader> getIODeviceReader() const;
    // x u16, y u16, z u8; with knownX other than UnknownX only y and z are read.
    virtual marok::worldmap::TWorldMapCoordinate readCoordinate(quint16 knownX = UnknownX);
    virtual QColor readColor();
    // Precision p (u8), raw value v (u32): (v - 2147483647) taken as signed 32 bits, / 10^p.
    virtual double readDouble();

private:
    std::shared_ptr<marok::shared::TIODeviceReader> m_pReader;
};

}  // namespace marok::protocol
