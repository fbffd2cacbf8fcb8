#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace marok::gamewindow {

// One world a character may move to, as the transfer dialog lists it.
class TQmlTargetWorld : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(bool lockedForTransfer READ lockedForTransfer CONSTANT)
    Q_PROPERTY(QString detailedWorldName READ detailedWorldName CONSTANT)

public:
    explicit TQmlTargetWorld(const marok::store::TWorldTransferTargetWorld& world, QObject* pParent = nullptr);
    ~TQmlTargetWorld() override;

    QString worldName() const { return m_world.name; }
    bool premiumOnly() const { return m_world.premiumWorld; }
    bool lockedForTransfer() const { return m_world.lockedForTransfer; }
    // The name with the world's PvP type, and whether it takes premium characters only or is
    // closed for transfers now.
    QString detailedWorldName() const;

private:
    marok::store::TWorldTransferTargetWorld m_world;
};

// One of the conditions a transfer must meet, met or not.
class TQmlWorldTransferCondition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool meetsCondition READ meetsCondition CONSTANT)
    Q_PROPERTY(QString conditionText READ conditionText CONSTANT)

public:
    TQmlWorldTransferCondition(bool meetsCondition, QString conditionText, QObject* pParent = nullptr);
    ~TQmlWorldTransferCondition() override;

    bool meetsCondition() const { return m_meetsCondition; }
    QString conditionText() const { return m_conditionText; }

private:
    bool m_meetsCondition;
    QString m_conditionText;
};

// The target world of a world transfer bought in the store: what blocks the transfer, the
// worlds it may go to, and the confirmation of the consequences.
class TCharacterWorldTransferDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(bool isExpressWorldTransfer READ isExpressWorldTransfer CONSTANT)
    Q_PROPERTY(QList<QObject*> conditions READ conditions CONSTANT)
    Q_PROPERTY(QList<QObject*> worlds READ worlds CONSTANT)
    Q_PROPERTY(bool canTransfer READ canTransfer CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TCharacterWorldTransferDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TCharacterWorldTransferDialogController() override;

    void createDialogItem() override;

    QString characterName() const { return m_characterName; }
    bool isExpressWorldTransfer() const { return m_information.expressTransfer; }
    QList<QObject*> conditions() const { return m_conditions; }
    QList<QObject*> worlds() const { return m_worlds; }
    // No skull, no guild to lead, no house and no coins on offer; an express transfer is no
    // obstacle.
    bool canTransfer() const;
    marok::store::TOfferID offerId() const { return m_offerId; }

public Q_SLOTS:
    void showDialog(marok::store::TOfferID OfferIDForWorldChange, const QString& CharacterName,
                    const marok::store::TWorldTransferInformation& WorldTransferInfo);
    void closeDialog() override;
    void requestClose();
    // Only a listed world that is open for transfers, and only while the transfer is possible;
    // anything else is logged and the dialog stays open.
    void requestWorldTransfer(const QString& TargetWorld);

Q_SIGNALS:
    void targetWorldConfirmed(marok::store::TOfferID OfferIDForWorldChange, const QString& WorldName);

private:
    using TDialogControllerBase::showDialog;
    void deleteLists();
    const marok::store::TWorldTransferTargetWorld* findWorld(const QString& name) const;

    marok::store::TOfferID m_offerId = 0;
    marok::store::TWorldTransferInformation m_information;
    QString m_characterName;
    QList<QObject*> m_conditions;
    QList<QObject*> m_worlds;
};

}  // namespace marok::gamewindow
