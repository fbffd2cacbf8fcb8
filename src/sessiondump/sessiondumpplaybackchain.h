#pragma once

#include "appearances/appearancetypesets.h"
#include "sessiondump/sessiondumprecords.h"

#include <QIODevice>

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}
namespace marok::shared {
class TIODeviceReader;
}

namespace marok::sessiondump {

class TSessiondumpProcessor;

// The road of a played session dump, assembled in one place: a little-endian device reader
// over the dump, the decoder into the queue, and the factory's processor chain over both.
// The device may still grow; open it (or let the chain open it read-only) and call
// readMetadata until it is complete, then playUntil as the clock moves.
//
// Format and decoding errors leave readMetadata and playUntil as std::runtime_error: the dump
// cannot be read further and its owner must drop it.
class TSessiondumpPlaybackChain
{
public:
    // The device and the queue must outlive the chain.
    TSessiondumpPlaybackChain(QIODevice& device, marok::protocol::TProtocolMessageQueue& queue,
                              const marok::appearances::TAppearanceTypeSets& appearanceTypeSets = {});
    ~TSessiondumpPlaybackChain();

    TSessiondumpPlaybackChain(const TSessiondumpPlaybackChain&) = delete;
    TSessiondumpPlaybackChain& operator=(const TSessiondumpPlaybackChain&) = delete;

    // Reads what there is of the header; once it is complete the processor takes its encoding.
    TSessiondumpMetadata readMetadata();
    // Plays every complete packet stamped at or before the time stamp.
    void playUntil(qint64 timestamp);
    // Moves to the packet starting at the absolute position, forgetting what was read ahead.
    void seekTo(qint64 packetStartPosition);
    TSessiondumpProcessor& processor() const { return *m_pProcessor; }

private:
    std::shared_ptr<marok::shared::TIODeviceReader> m_pDeviceReader;
    std::shared_ptr<TSessiondumpProcessor> m_pProcessor;
    bool m_opened = false;
};

}  // namespace marok::sessiondump
