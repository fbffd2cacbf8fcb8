#pragma once

#include "config/characterconfigurationbase.h"
#include "questlog/questlogtypes.h"

#include <QObject>

#include <vector>

namespace marok::questlog {

// The quest lines and the tracked quest flags of the session's character. The tracked ids are
// also the character's "questtracking" settings section.
class TQuestLogStorage : public marok::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TQuestLogStorage(QObject* pParent = nullptr);
    ~TQuestLogStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    // Ids only, with empty texts; ids that are not whole numbers in 1..65535 are skipped. Emits
    // nothing: the views refresh when the framework reports the loaded character.
    void fromJson(const QJsonObject& section) override;

    virtual void clearQuestLines();
    virtual const std::vector<TQuestLine>& getQuestLines() const { return m_questLines; }
    // Signals every time.
    virtual void setQuestLines(std::vector<TQuestLine> questLines);
    // A copy of the first line of that id, or an empty line of id 0.
    virtual TQuestLine getQuestLine(int questLineId) const;
    // An unknown id changes nothing.
    virtual void setQuestLineParts(int questLineId, std::vector<TQuestLinePart> parts);
    virtual void setTrackedQuestFlags(std::vector<TTrackedQuestFlag> flags);
    // Only the low 8 bits count.
    virtual void setCanTrackAdditionalQuestflags(int allowance);
    virtual bool canTrackAdditionalQuestflags() const;
    // Replaces the texts and the time of a tracked flag and keeps its quest line name, or appends
    // the flag; then the parts of that id in the quest lines take the texts.
    virtual void updateTrackedQuestFlag(const TTrackedQuestFlag& flag);
    virtual void updateQuestFlagTexts(quint16 questflagId, const QString& name, const QString& description);
    virtual std::vector<TTrackedQuestFlag> getTrackedQuestFlags() const { return m_trackedQuestFlags; }

Q_SIGNALS:
    void questLinesChanged();
    void questLinePartsChanged(const marok::questlog::TQuestLine& UpdatedQuestLine);
    void trackedQuestFlagsChanged();

private:
    void announceTrackedQuestFlags();

    std::vector<TQuestLine> m_questLines;
    std::vector<TTrackedQuestFlag> m_trackedQuestFlags;
    int m_canTrackAdditionalQuestflags = 0;
};

}  // namespace marok::questlog
