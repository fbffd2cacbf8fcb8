/*
 * Lets the player pick a source and then a target for a tier transfer, and publishes the chosen
 * pair as a game action. The storage's transfer groups drive everything: a change of them clears
 * both selections and rebuilds the source list, and picking a source rebuilds the target list from
 * the groups that contain it. Each list pairs a row model with a count storage, both filled from
 * one rows builder. Type id 0 stands for nothing selected. A session has to be connected before
 * the lists can fill.
 */
#include "gamewindow/forge/exaltationforgepages.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/forge/forgecosts.h"
#include "gamewindow/forge/forgepagesupport.h"
#include "gamewindow/forge/forgerowsbuilder.h"
#include "gamewindow/forge/upgradeableobjectmodel.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "shared/connections/qtconnectionmanager.h"

namespace marok::gamewindow {

namespace {

// The transfer tab: a source that gives its tier, less one, to a target of its transfer group.
class TExaltationForgeTransferPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(uchar dustCostForTransfer READ dustCostForTransfer CONSTANT)
    Q_PROPERTY(QVariant sourceObjectsModel READ sourceObjectsModel CONSTANT)
    Q_PROPERTY(QVariant targetObjectsModel READ targetObjectsModel CONSTANT)
    Q_PROPERTY(qulonglong transferGoldCost READ transferGoldCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectTypeId READ sourceObjectTypeId NOTIFY sourceObjectChanged)
    Q_PROPERTY(uchar sourceObjectUpgradeTier READ sourceObjectUpgradeTier NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort sourceObjectCount READ sourceObjectCount NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString sourceObjectName READ sourceObjectName NOTIFY sourceObjectChanged)
    Q_PROPERTY(ushort targetObjectTypeId READ targetObjectTypeId NOTIFY targetObjectChanged)
    Q_PROPERTY(uchar targetObjectUpgradeTier READ targetObjectUpgradeTier NOTIFY targetObjectChanged)

public:
    // The two count storages are created once and refilled in place, so the models can keep
    // sharing them from one session to the next.
    explicit TExaltationForgeTransferPageController(std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_sourceObjects(pClientOptions)
        , m_pSourceCounts(std::make_shared<container::TObjectCountStorage>())
        , m_targetObjects(pClientOptions)
        , m_pTargetCounts(std::make_shared<container::TObjectCountStorage>())
    {
    }

    // Takes a null session too: the page then drops its old one and ends with empty lists.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        // The old storage's signal is cut first, so that it can no longer refill the lists once
        // the session is swapped.
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        // Cleared before reset() emits, so that a price read again on that signal finds no forge
        // and gives 0 instead of the old session's price.
        m_pForge.reset();
        m_sourceObjects.clearStorages();
        m_targetObjects.clearStorages();
        reset();
        if (m_pGameSession) {
            m_pForge = m_pGameSession->getExaltationStorage();
            if (m_pForge)
                m_connections.addConnection(connect(m_pForge.get(),
                                                    &exaltation::TExaltationStorage::transferGroupsChanged, this,
                                                    &TExaltationForgeTransferPageController::onTransferGroupsChanged));
            m_sourceObjects.setStorages(m_pGameSession->getItemPriceStorage(), m_pSourceCounts,
                                        m_pGameSession->getAppearanceInstanceFactory());
            m_targetObjects.setStorages(m_pGameSession->getItemPriceStorage(), m_pTargetCounts,
                                        m_pGameSession->getAppearanceInstanceFactory());
        }
        // Storing the session fills nothing by itself; this call loads the groups the storage
        // already holds, without waiting for its next change signal.
        onTransferGroupsChanged();
    }

    uchar dustCostForTransfer() const { return m_pForge ? m_pForge->getTransferDustCost() : UNKNOWN_FORGE_VALUE; }
    QVariant sourceObjectsModel() const
    {
        // The variant needs a non-const QObject pointer, hence the cast. The model is a member of
        // the page, so the pointer is valid only as long as the page is.
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_sourceObjects));
    }
    QVariant targetObjectsModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_targetObjects));
    }
    // Derived at each read from the selected source. For a source of tier 3 the forge must have a
    // price for tier 2; with no source selected the tier is 0 and so is the cost.
    qulonglong transferGoldCost() const
    {
        const auto pFactory = factoryOf(m_pGameSession);
        if (!m_pForge || !pFactory)
            return 0;
        return transferGoldCostOrZero(*m_pForge, upgradeClassificationOf(*pFactory, m_sourceTypeId), m_sourceTier);
    }
    ushort sourceObjectTypeId() const { return m_sourceTypeId; }
    uchar sourceObjectUpgradeTier() const { return m_sourceTier; }
    ushort sourceObjectCount() const
    {
        // Counts are kept per type and tier, so the same type at another tier does not add to this
        // one. A count of 70000 would read 65535.
        return cappedCount(m_pSourceCounts->getObjectCount(m_sourceTypeId, m_sourceTier));
    }
    QString sourceObjectName() const
    {
        const auto pFactory = factoryOf(m_pGameSession);
        // Type 0 is the empty selection and has no name to look up, so a translated placeholder is
        // returned.
        if (!pFactory || m_sourceTypeId == 0)
            return qtTrId("dummy_unknown");
        return pFactory->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, m_sourceTypeId).m_name;
    }
    ushort targetObjectTypeId() const { return m_targetTypeId; }
    uchar targetObjectUpgradeTier() const { return m_targetTier; }

public Q_SLOTS:
    void showDialogTab() override { onTransferGroupsChanged(); }
    // Hiding empties the lists but leaves the storage connected, so a change of the groups fills
    // the source list again even while the tab is hidden.
    void hideDialogTab() override { reset(); }

    void sourceSelected(int TypeID, int UpgradeTier)
    {
        // The range check has to come before the narrowing casts below: 65537 would otherwise
        // become type 1 and select a different object.
        if (!isObjectSelection("sourceSelected", TypeID, UpgradeTier))
            return;
        // Selecting the same source again must not rebuild the target list or drop the target
        // already chosen.
        if (TypeID == m_sourceTypeId && UpgradeTier == m_sourceTier)
            return;
        m_sourceTypeId = quint16(TypeID);
        m_sourceTier = quint8(UpgradeTier);
        Q_EMIT sourceObjectChanged();
        // An object never receives its own tier.
        m_targetObjects.setExcludedTypes(TypeID != 0 ? std::set<quint16>{quint16(TypeID)} : std::set<quint16>{});
        // The builder refers to the target model's current entries to reuse their objects, so the
        // model may be given new entries only after the walk over the groups is done.
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_targetObjects.entries(), &m_targetCountNodes);
        if (m_pGameSession && m_pForge) {
            // The search does not stop at the first match: targets of every group that has the
            // source at exactly this tier are merged into one list.
            for (const exaltation::TTransferGroup& group : m_pForge->getTransferGroups()) {
                if (!containsObject(group.sources, m_sourceTypeId, m_sourceTier))
                    continue;
                for (const exaltation::TExaltationObject& target : group.targets)
                    builder.countAndAddRow(target);
            }
        }
        // The order matters: takeCounts moves the counts out of the builder, so the storage must
        // have received them before that.
        m_targetObjects.setEntries(builder.rows());
        m_pTargetCounts->setObjectCounts(builder.counts());
        m_targetCountNodes = builder.takeCounts();
        // The old target belonged to the previous source's groups and its tier was derived from
        // that source, so neither may outlive the change.
        if (m_targetTypeId != 0) {
            m_targetTypeId = 0;
            m_targetTier = 0;
            Q_EMIT targetObjectChanged();
        }
    }

    void targetSelected(int TypeID)
    {
        // QML passes only a type here; the 0 is a tier that always fits, so just the type id is
        // tested.
        if (!isObjectSelection("targetSelected", TypeID, 0))
            return;
        // Id 0 clears the target. With a source of tier 3 the target shows tier 2; the value is
        // worked out once, which holds because any change of source clears the target.
        m_targetTypeId = quint16(TypeID);
        // The target receives the source's tier less one; a tier-0 source has none to give.
        m_targetTier = TypeID != 0 && m_sourceTier > 0 ? quint8(m_sourceTier - 1) : 0;
        Q_EMIT targetObjectChanged();
    }

    // The action carries the source's type and tier but only the target's type; the tier shown for
    // the target is not sent.
    void requestTransfer()
    {
        // The selection stays until the server's next transfer groups.
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionExaltationForgeTransfer>(
            m_sourceTypeId, m_sourceTier, m_targetTypeId));
    }

    // Starts from a full reset, since a selected pair may no longer exist in the new groups. A
    // source without an upgrade classification is counted but gets no row, and one listed twice
    // keeps the later count.
    void onTransferGroupsChanged()
    {
        reset();
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_sourceObjects.entries(), &m_sourceCountNodes);
        if (m_pGameSession && m_pForge) {
            for (const exaltation::TTransferGroup& group : m_pForge->getTransferGroups())
                for (const exaltation::TExaltationObject& source : group.sources)
                    builder.countAndAddRow(source);
        }
        m_sourceObjects.setEntries(builder.rows());
        m_pSourceCounts->setObjectCounts(builder.counts());
        m_sourceCountNodes = builder.takeCounts();
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sourceObjectChanged();
    void targetObjectChanged();

private:
    // Returns both sides to the empty selection. The spare count nodes are left alone, so the next
    // refresh can still reuse them.
    void reset()
    {
        m_sourceTypeId = 0;
        m_sourceTier = 0;
        m_sourceObjects.setEntries({});
        m_pSourceCounts->clear();
        m_targetTypeId = 0;
        m_targetTier = 0;
        m_targetObjects.setEntries({});
        m_targetObjects.setExcludedTypes({});
        m_pTargetCounts->clear();
        // Both signals come last, so that a view reading the properties in response sees the
        // selections, lists and counts all cleared.
        Q_EMIT sourceObjectChanged();
        Q_EMIT targetObjectChanged();
    }

    ::shared::TQtConnectionManager m_connections;
    // 0 while no source is selected; the tier has a meaning only together with the type.
    quint16 m_sourceTypeId = 0;
    quint8 m_sourceTier = 0;
    TUpgradeableObjectModel m_sourceObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pSourceCounts;
    // The last refresh's counts, whose map nodes the next one takes over.
    TObjectCounts m_sourceCountNodes;
    // 0 while no target is selected.
    quint16 m_targetTypeId = 0;
    quint8 m_targetTier = 0;
    TUpgradeableObjectModel m_targetObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pTargetCounts;
    // The last refresh's counts, whose map nodes the next one takes over.
    TObjectCounts m_targetCountNodes;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Taken from the session on connecting; null without one, which the getters and the list
    // building test for.
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
};

}  // namespace

std::unique_ptr<IDialogTabPage> createExaltationForgeTransferPage(
    std::shared_ptr<config::TClientOptions> pClientOptions, TForgeActionPublisher publish)
{
    auto pPage = std::make_unique<TExaltationForgeTransferPageController>(std::move(pClientOptions));
    // The page is both sender and context, so the connection and the publisher stored in it end
    // with the page.
    QObject::connect(pPage.get(), &TExaltationForgeTransferPageController::publishGameAction, pPage.get(),
                     std::move(publish));
    return pPage;
}

}  // namespace marok::gamewindow

#include "exaltationforgetransferpage.moc"
