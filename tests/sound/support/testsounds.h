#pragma once

#include "sound/soundasset.h"

#include <QTemporaryDir>

#include <SFML/Audio/SoundBuffer.hpp>

#include <map>

namespace marok::sound::test {

// Valid sound assets without the asset loading: effects over silent buffers of 100 ms, streams
// naming files of a temporary directory. Assets point into this object; it must outlive them.
class TTestSounds
{
public:
    TSoundAsset effect(TSoundEffectID Id);
    TSoundAsset stream(TSoundEffectID Id);

private:
    std::map<TSoundEffectID, sf::SoundBuffer> m_buffers;
    QTemporaryDir m_directory;
};

}  // namespace marok::sound::test
