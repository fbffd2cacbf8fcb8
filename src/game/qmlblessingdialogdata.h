/*
 * Wraps plain blessing records in QObjects so that QML can read them through properties. A dialog
 * object owns one wrapper per displayed row and history entry, and hands them out as QObject
 * lists. Contents are fixed at construction, hence the CONSTANT properties; the premium flag and
 * the promotion text built from it share one change signal instead.
 */
#pragma once

#include "game/blessingdialogdata.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace marok::game {

// One blessing row of the blessings dialog.
class TQmlBlessingWithCharges : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int blessingId READ blessingId CONSTANT)
    Q_PROPERTY(QString blessingName READ blessingName CONSTANT)
    Q_PROPERTY(QString blessingImage READ blessingImage CONSTANT)
    Q_PROPERTY(int blessingCharges READ blessingCharges CONSTANT)
    Q_PROPERTY(int blessingChargesFromStore READ blessingChargesFromStore CONSTANT)

public:
    explicit TQmlBlessingWithCharges(const TBlessingWithCharges& blessing, QObject* pParent = nullptr);

    int blessingId() const { return static_cast<int>(m_blessing.m_blessing); }
    QString blessingName() const { return translatedBlessingName(m_blessing.m_blessing); }
    QString blessingImage() const;
    int blessingCharges() const { return m_blessing.m_charges; }
    int blessingChargesFromStore() const { return m_blessing.m_chargesFromStore; }

private:
    // A copy, so the row doesn't depend on the lifetime of the record it was made from.
    TBlessingWithCharges m_blessing;
};

// One line of the blessings history.
class TQmlBlessingHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(bool blessingWasGained READ blessingWasGained CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    explicit TQmlBlessingHistoryEntry(const TBlessingHistoryEntry& entry, QObject* pParent = nullptr);

    // Local time, "yyyy-MM-dd, HH:mm:ss".
    QString timestamp() const;
    // False for a blessing lost by death or used by a subsequent one, true for the other usages.
    bool blessingWasGained() const;
    QString description() const { return m_entry.m_description; }

private:
    TBlessingHistoryEntry m_entry;
};

// The blessings dialog's data with the texts built from it.
class TQmlBlessingDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> blessingsWithCharges READ blessingsWithCharges CONSTANT)
    Q_PROPERTY(QList<QObject*> blessingHistory READ blessingHistory CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QString promotionLossReductionText READ promotionLossReductionText NOTIFY premiumStatusChanged)
    Q_PROPERTY(QStringList deathPenaltyText READ deathPenaltyText CONSTANT)

public:
    // Takes the report by value, so a caller done with it can move it in and avoid copying its
    // lists.
    TQmlBlessingDialogData(TBlessingDialogData data, bool isPremium, QObject* pParent = nullptr);
    ~TQmlBlessingDialogData() override;

    QList<QObject*> blessingsWithCharges() const { return m_blessingsWithCharges; }
    QList<QObject*> blessingHistory() const { return m_blessingHistory; }
    bool isPremium() const { return m_isPremium; }
    // A change of the account's premium status while the dialog shows; emits premiumStatusChanged
    // only when it differs.
    void setPremium(bool isPremium);
    // Built anew on each call from the current premium flag, which is why its property names a
    // notifier.
    QString promotionLossReductionText() const;
    // Doesn't look at the premium flag. If it ever does, its property can no longer be CONSTANT,
    // since bindings wouldn't be refreshed.
    QStringList deathPenaltyText() const;

Q_SIGNALS:
    // Notifies for both isPremium and promotionLossReductionText; setPremium stores the new flag
    // before emitting, so a binding reads the new text.
    void premiumStatusChanged();

private:
    TBlessingDialogData m_data;
    bool m_isPremium;
    // Filled in the constructor alone. The elements are children of this object and die with it,
    // so users of the list mustn't keep them longer.
    QList<QObject*> m_blessingsWithCharges;
    QList<QObject*> m_blessingHistory;
};

}  // namespace marok::game
