#pragma once

#include "shared/assets/asset.h"
#include "sound/soundeffectid.h"
#include "sound/soundmetadata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace marok::sound {

// The sound subsystem's dictionary: the sounds asset read into tables by id. Reading an asset
// also asks the asset loading for every sound file the asset names.
class TSoundMetadataManager : public QObject
{
    Q_OBJECT

public:
    // `DelayMultiplier` scales the delays of the ambience streams' single effects.
    explicit TSoundMetadataManager(float DelayMultiplier, QObject* pParent = nullptr);
    ~TSoundMetadataManager() override;

    // Replaces every table with the content of a serialized Sounds message, requests each of
    // its sound files (type 10 to decode, 11 to stream) and emits metadataChanged. Bytes that
    // do not parse are logged; the old tables stay and nothing is requested.
    virtual void loadSounds(const QByteArray& Data);
    // Exact, case-sensitive match; 0 when no sound file has that name.
    virtual TSoundEffectID getSoundIdForFilename(const QString& Filename) const;
    virtual QString getOriginalFilename(const QString& Filename) const;
    virtual std::optional<TNumericSoundEffectInfo> getNumericSoundEffect(TSoundEffectID Id) const;
    virtual std::optional<TAmbienceStreamInfo> getAmbienceStream(TSoundEffectID Id) const;
    virtual std::optional<TMusicTemplateInfo> getMusicTemplate(TSoundEffectID Id) const;
    // The asset is expected to hold one title template; with several, any one of them.
    virtual std::optional<TMusicTemplateInfo> getTitleMusicTemplate() const;
    virtual std::optional<TAmbienceObjectStreamInfo> getAmbienceObjectStream(TSoundEffectID Id) const;

    // Every ambience object stream, for the per-frame counting.
    const QHash<TSoundEffectID, TAmbienceObjectStreamInfo>& ambienceObjectStreams() const
    {
        return m_ambienceObjectStreams;
    }

    float getDelayMultiplier() const { return m_delayMultiplier; }
    // How many sound files the last asset asked for, duplicates included.
    quint32 getRequestedFileCount() const { return m_requestedFileCount; }

Q_SIGNALS:
    // A sound file to load: type 10 (effect) or 11 (stream).
    void newAssetDataToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);
    void metadataChanged();

private:
    const float m_delayMultiplier;
    quint32 m_requestedFileCount = 0;
    QHash<TSoundEffectID, TSoundFileInfo> m_soundFiles;
    QHash<TSoundEffectID, TNumericSoundEffectInfo> m_numericSoundEffects;
    QHash<TSoundEffectID, TAmbienceStreamInfo> m_ambienceStreams;
    QHash<TSoundEffectID, TMusicTemplateInfo> m_musicTemplates;
    QHash<TSoundEffectID, TAmbienceObjectStreamInfo> m_ambienceObjectStreams;
};

}  // namespace marok::sound
