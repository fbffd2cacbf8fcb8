#pragma once

#include <QObject>

namespace marok::sound {

// The metadata of the sound catalogue: which sound files make up a sound effect or an
// ambience. The catalogue joins this class when the sound subsystem is built; so far it keeps
// the scale of the catalogue's delays.
class TSoundMetadataManager : public QObject
{
    Q_OBJECT

public:
    explicit TSoundMetadataManager(float DelayMultiplier, QObject* pParent = nullptr);
    ~TSoundMetadataManager() override;

    float getDelayMultiplier() const { return m_DelayMultiplier; }

private:
    const float m_DelayMultiplier;
};

}  // namespace marok::sound
