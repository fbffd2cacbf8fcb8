#pragma once

#include "shared/assets/asset.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace marok::sound {

// The metadata of the sound catalogue: which sound files make up a sound effect or an
// ambience. The catalogue joins this class when the sound subsystem is built; so far it keeps
// the scale of the catalogue's delays and the names of the metadata assets it was given.
class TSoundMetadataManager : public QObject
{
    Q_OBJECT

public:
    explicit TSoundMetadataManager(float DelayMultiplier, QObject* pParent = nullptr);
    ~TSoundMetadataManager() override;

    // Takes the data of a "sounds" asset. Reading the metadata, and requesting the sound files
    // it names through newAssetDataToLoad, join this operation with the sound subsystem.
    virtual void readSoundMetadata(const QByteArray& Data, const marok::assets::TAsset& Asset);

    float getDelayMultiplier() const { return m_delayMultiplier; }
    QStringList getReadMetadataAssets() const { return m_readMetadataAssets; }

Q_SIGNALS:
    // A sound file to load: type 10 (effect) or 11 (stream).
    void newAssetDataToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);

private:
    const float m_delayMultiplier;
    QStringList m_readMetadataAssets;
};

}  // namespace marok::sound
