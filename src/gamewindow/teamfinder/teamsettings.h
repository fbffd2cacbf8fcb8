#pragma once

#include "gamewindow/teamfinder/teamstarttimemanager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace marok::teamfinder {

struct TTeamParameters;

// The own team's settings as the team finder's form edits them: numbers as texts, where an empty
// size or free-slots text means not set.
class TTeamSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString minLevel READ minLevel WRITE setMinLevel NOTIFY changed)
    Q_PROPERTY(QString maxLevel READ maxLevel WRITE setMaxLevel NOTIFY changed)
    Q_PROPERTY(QString teamSize READ teamSize WRITE setTeamSize NOTIFY changed)
    Q_PROPERTY(QString freeSlots READ freeSlots WRITE setFreeSlots NOTIFY changed)
    Q_PROPERTY(bool druidNeeded READ druidNeeded WRITE setDruidNeeded NOTIFY changed)
    Q_PROPERTY(bool knightNeeded READ knightNeeded WRITE setKnightNeeded NOTIFY changed)
    Q_PROPERTY(bool paladinNeeded READ paladinNeeded WRITE setPaladinNeeded NOTIFY changed)
    Q_PROPERTY(bool sorcererNeeded READ sorcererNeeded WRITE setSorcererNeeded NOTIFY changed)
    Q_PROPERTY(bool includeParty READ includeParty WRITE setIncludeParty NOTIFY changed)
    Q_PROPERTY(marok::teamfinder::TTeamStartTimeManager* startTimeManager READ startTimeManager CONSTANT)

public:
    explicit TTeamSettings(std::shared_ptr<::shared::IClockService> pClockService = {}, QObject* pParent = nullptr);
    ~TTeamSettings() override;

    QString minLevel() const;
    void setMinLevel(const QString& text);
    QString maxLevel() const;
    void setMaxLevel(const QString& text);
    QString teamSize() const;
    void setTeamSize(const QString& text);
    QString freeSlots() const;
    void setFreeSlots(const QString& text);
    bool druidNeeded() const { return m_druidNeeded; }
    void setDruidNeeded(bool needed);
    bool knightNeeded() const { return m_knightNeeded; }
    void setKnightNeeded(bool needed);
    bool paladinNeeded() const { return m_paladinNeeded; }
    void setPaladinNeeded(bool needed);
    bool sorcererNeeded() const { return m_sorcererNeeded; }
    void setSorcererNeeded(bool needed);
    bool includeParty() const { return m_includeParty; }
    void setIncludeParty(bool include);
    TTeamStartTimeManager* startTimeManager() { return &m_startTimeManager; }

    // The translated reasons the settings cannot be sent yet; empty when they can.
    QStringList validationErrors(quint32 memberCount) const;
    // Loads the form from stored parameters and signals once.
    void setFromParameters(const TTeamParameters& parameters);
    // Writes the form into the parameters; their activity stays.
    void toParameters(TTeamParameters& parameters) const;

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    void assign(T& field, const T& value);

    int m_minLevel = 0;
    int m_maxLevel = 0;
    bool m_druidNeeded = true;
    bool m_knightNeeded = true;
    bool m_paladinNeeded = true;
    bool m_sorcererNeeded = true;
    int m_teamSize = 0xFFFF;
    int m_freeSlots = 0xFFFF;
    bool m_includeParty = true;
    TTeamStartTimeManager m_startTimeManager;
};

}  // namespace marok::teamfinder
