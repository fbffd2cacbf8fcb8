/*
 * Offers two lists built from the storage's fusion groups, the objects to fuse and the fitting
 * second objects, and publishes the chosen pair as a fusion request. onFusionGroupsChanged fills
 * the first list and the owned counts, fusionObjectSelected then fills the second list from the
 * groups holding the choice, and requestFusion sends the result. The counts have to be in place
 * before a selection, because the second list depends on them. A type id of 0 stands for nothing
 * selected. Hiding the tab empties everything, and showing it builds the first list anew.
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

// The fusion tab: an object the server offers and a second one of its fusion group, with the
// optional core-bought improvements.
class TExaltationForgeFusionPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(uchar dustCostForFusion READ dustCostForFusion CONSTANT)
    Q_PROPERTY(uchar sucessChance READ sucessChance CONSTANT)
    Q_PROPERTY(uchar sucessChanceBonus READ sucessChanceBonus CONSTANT)
    Q_PROPERTY(uchar baseTierLoss READ baseTierLoss CONSTANT)
    Q_PROPERTY(uchar improvedTierLoss READ improvedTierLoss CONSTANT)
    Q_PROPERTY(QVariant fusionObjectsModel READ fusionObjectsModel CONSTANT)
    Q_PROPERTY(QVariant resourceObjectsModel READ resourceObjectsModel CONSTANT)
    Q_PROPERTY(qulonglong fusionGoldCost READ fusionGoldCost NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort fusionObjectTypeId READ fusionObjectTypeId NOTIFY fusionObjectChanged)
    Q_PROPERTY(uchar fusionObjectUpgradeTier READ fusionObjectUpgradeTier NOTIFY fusionObjectChanged)
    Q_PROPERTY(ushort resourceObjectTypeId READ resourceObjectTypeId NOTIFY resourceObjectChanged)
    Q_PROPERTY(ushort resourceObjectCount READ resourceObjectCount NOTIFY resourceObjectChanged)

public:
    explicit TExaltationForgeFusionPageController(std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_fusionObjects(pClientOptions)
        , m_resourceObjects(pClientOptions)
        , m_pObjectCounts(std::make_shared<container::TObjectCountStorage>())
    {
    }

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        // The storage pointer is dropped before resetSelection sends its signals, so a view
        // reading the gold cost in response gets 0 rather than a price from the old session.
        m_pForge.reset();
        m_fusionObjects.clearStorages();
        m_resourceObjects.clearStorages();
        resetSelection();
        if (m_pGameSession) {
            m_pForge = m_pGameSession->getExaltationStorage();
            if (m_pForge)
                m_connections.addConnection(connect(m_pForge.get(),
                                                    &exaltation::TExaltationStorage::fusionGroupsChanged, this,
                                                    &TExaltationForgeFusionPageController::onFusionGroupsChanged));
            // Both models get the same count storage, so one update of the counts serves both
            // lists. This has to precede the refill below, so that new rows meet the new session's
            // prices and appearances.
            for (TUpgradeableObjectModel* pModel : {&m_fusionObjects, &m_resourceObjects})
                pModel->setStorages(m_pGameSession->getItemPriceStorage(), m_pObjectCounts,
                                    m_pGameSession->getAppearanceInstanceFactory());
        }
        // Runs for a null session too; the builder then gets no objects and the list stays empty.
        onFusionGroupsChanged();
    }

    uchar dustCostForFusion() const { return m_pForge ? m_pForge->getFusionDustCost() : UNKNOWN_FORGE_VALUE; }
    uchar sucessChance() const { return m_pForge ? m_pForge->getFusionSuccessChance() : UNKNOWN_FORGE_VALUE; }
    // Without a storage the bonus reads 0, while the values around it read UNKNOWN_FORGE_VALUE.
    uchar sucessChanceBonus() const { return m_pForge ? m_pForge->getFusionSuccessChanceBonus() : 0; }
    uchar baseTierLoss() const { return m_pForge ? m_pForge->getBaseTierLoss() : UNKNOWN_FORGE_VALUE; }
    uchar improvedTierLoss() const { return m_pForge ? m_pForge->getImprovedTierLoss() : UNKNOWN_FORGE_VALUE; }
    QVariant fusionObjectsModel() const
    {
        // The getter is const but the view needs a plain QObject pointer, hence the cast. The
        // model is a member of the page, so the pointer stays the same for the page's whole life
        // and the property can be CONSTANT.
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_fusionObjects));
    }
    QVariant resourceObjectsModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_resourceObjects));
    }
    qulonglong fusionGoldCost() const
    {
        // The price depends on the object's upgrade classification, which only the factory can
        // supply, and on its tier. Without a storage or a factory it reads 0.
        const auto pFactory = factoryOf(m_pGameSession);
        if (!m_pForge || !pFactory)
            return 0;
        return fusionGoldCostOrZero(*m_pForge, upgradeClassificationOf(*pFactory, m_fusionTypeId), m_fusionTier);
    }
    ushort fusionObjectTypeId() const { return m_fusionTypeId; }
    uchar fusionObjectUpgradeTier() const { return m_fusionTier; }
    ushort resourceObjectTypeId() const { return m_resourceTypeId; }
    ushort resourceObjectCount() const
    {
        // The second object is looked up at the fusion object's tier, because the pair shares one
        // tier. If an object serves as its own resource, the count includes the one being fused:
        // owning 3 shows 3.
        return cappedCount(m_pObjectCounts->getObjectCount(m_resourceTypeId, m_fusionTier));
    }

public Q_SLOTS:
    // hideDialogTab has emptied the list and the counts, so they are built again from the
    // storage's present groups.
    void showDialogTab() override { onFusionGroupsChanged(); }
    void hideDialogTab() override { resetSelection(); }

    void fusionObjectSelected(int TypeID, int UpgradeTier)
    {
        // The check comes before the casts to quint16 and quint8 below, which would silently cut
        // off larger numbers.
        if (!isObjectSelection("fusionObjectSelected", TypeID, UpgradeTier))
            return;
        // Choosing the same object again changes nothing, which keeps a second object that is
        // already selected.
        if (TypeID == m_fusionTypeId && UpgradeTier == m_fusionTier)
            return;
        m_fusionTypeId = quint16(TypeID);
        m_fusionTier = quint8(UpgradeTier);
        Q_EMIT fusionObjectChanged();
        // Needs the new type id and tier already stored, since it searches the groups for exactly
        // that pair.
        setResourceModel();
        // A single candidate is the only choice there is.
        setResourceTypeId(m_resourceObjects.onlyTypeId());
    }

    void resourceObjectSelected(int TypeID)
    {
        // The second object brings no tier of its own, so 0 is passed and only the type id
        // matters.
        if (!isObjectSelection("resourceObjectSelected", TypeID, 0))
            return;
        setResourceTypeId(quint16(TypeID));
    }

    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
    {
        // The action is built first, as it has to carry the selection that is zeroed right after
        // it.
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionExaltationForgeFusion>(
            m_fusionTypeId, m_fusionTier, m_resourceTypeId, SuccessChanceIncreased, TierLossImproved));
        // The lists stay until the server's next fusion groups.
        m_fusionTypeId = 0;
        m_fusionTier = 0;
        m_resourceTypeId = 0;
        Q_EMIT fusionObjectChanged();
        Q_EMIT resourceObjectChanged();
    }

    void onFusionGroupsChanged()
    {
        // The list keeps its rows: the new groups take over the objects of equal lines.
        clearSelection();
        // The builder receives the present rows and the previous counts so that it can reuse them
        // instead of building everything anew.
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_fusionObjects.entries(), &m_fusionCountNodes);
        if (m_pGameSession && m_pForge) {
            for (const auto& group : m_pForge->getFusionGroups())
                for (const exaltation::TExaltationObject& object : group)
                    builder.countAndAddRow(object);
        }
        m_fusionObjects.setEntries(builder.rows());
        m_pObjectCounts->setObjectCounts(builder.counts());
        // Comes last: the counts are handed to the storage first, and only then taken out of the
        // builder and kept for the next refresh.
        m_fusionCountNodes = builder.takeCounts();
    }

    // Lists the partners for the chosen object. Take a group with types 100 and 200 and type 100
    // chosen: 200 is listed in any case, 100 only if at least two are owned. With a single 100 the
    // list holds just 200, which fusionObjectSelected then preselects.
    void setResourceModel()
    {
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_resourceObjects.entries());
        if (m_pGameSession && m_pForge) {
            // An object is its own resource only when the player owns two of it.
            const bool ownsTwo = m_pObjectCounts->getObjectCount(m_fusionTypeId, m_fusionTier) >= 2;
            for (const auto& group : m_pForge->getFusionGroups()) {
                // Groups without the chosen object at its exact tier add nothing; if several
                // groups contain it, their objects end up in one list.
                if (!containsObject(group, m_fusionTypeId, m_fusionTier))
                    continue;
                for (const exaltation::TExaltationObject& object : group)
                    if (object.typeId != m_fusionTypeId || ownsTwo)
                        builder.addRow(object);
            }
        }
        m_resourceObjects.setEntries(builder.rows());
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void fusionObjectChanged();
    void resourceObjectChanged();

private:
    // Signals only a real change, so setting the same type id again does not make the view read
    // its values twice.
    void setResourceTypeId(quint16 typeId)
    {
        if (typeId == m_resourceTypeId)
            return;
        m_resourceTypeId = typeId;
        Q_EMIT resourceObjectChanged();
    }

    // The full reset, for hiding the tab and changing the session. List and counts are emptied
    // before clearSelection sends its signals, so listeners find no leftovers.
    void resetSelection()
    {
        m_fusionObjects.setEntries({});
        m_pObjectCounts->clear();
        clearSelection();
    }

    // The selection and what depends on it; the fusion list and its counts stay (a refresh
    // replaces the counts at once: emptying them first made every row announce its count twice).
    void clearSelection()
    {
        m_fusionTypeId = 0;
        m_fusionTier = 0;
        m_resourceTypeId = 0;
        // Emptied before the signals below, so a view reacting to them no longer sees partners of
        // the former choice.
        m_resourceObjects.setEntries({});
        Q_EMIT fusionObjectChanged();
        Q_EMIT resourceObjectChanged();
    }

    ::shared::TQtConnectionManager m_connections;
    quint16 m_fusionTypeId = 0;
    // The one tier kept for the pair; none is stored for the second object.
    quint8 m_fusionTier = 0;
    quint16 m_resourceTypeId = 0;
    TUpgradeableObjectModel m_fusionObjects;
    TUpgradeableObjectModel m_resourceObjects;
    // Created once and kept across sessions. Its contents are replaced or cleared, never the
    // storage itself, because both models hold on to it.
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCounts;
    // The last refresh's counts, whose map nodes the next one takes over.
    TObjectCounts m_fusionCountNodes;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
};

}  // namespace

// The page itself is the context of the connection, so the publisher lives no longer than the page
// does.
std::unique_ptr<IDialogTabPage> createExaltationForgeFusionPage(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                                TForgeActionPublisher publish)
{
    auto pPage = std::make_unique<TExaltationForgeFusionPageController>(std::move(pClientOptions));
    QObject::connect(pPage.get(), &TExaltationForgeFusionPageController::publishGameAction, pPage.get(),
                     std::move(publish));
    return pPage;
}

}  // namespace marok::gamewindow

#include "exaltationforgefusionpage.moc"
