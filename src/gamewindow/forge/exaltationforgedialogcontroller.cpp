#include "gamewindow/forge/exaltationforgedialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "chat/htmlformattinghelper.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/forge/forgecosts.h"
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"
#include "gamewindow/framework/routedcontroller.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/models/simplevectorabstractlistmodel.h"
#include "uihelpers/texts.h"

#include <QColor>
#include <QDateTime>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <vector>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(forgeDialogLog, "marok.gamewindow.forge")

constexpr int OPEN_EXALTATION_FORGE_ACTION = 289;
constexpr int SERVER_CLOSED_EXALTATION_FORGE_ACTION = 290;
constexpr int SERVER_OPENED_EXALTATION_FORGE_ACTION = 291;
constexpr int EXALTATION_FORGE_CLOSED_ACTION = 292;
constexpr int OPEN_EXALTATION_HISTORY_ACTION = 295;
constexpr int NEXT_EXALTATION_HISTORY_PAGE_ACTION = 296;
constexpr int PREVIOUS_EXALTATION_HISTORY_PAGE_ACTION = 297;
constexpr int EXALTATION_MESSAGE_ACTION = 299;

// The balances a read-only forge asks for, as the server numbers them: bank and inventory gold,
// dust, slivers, cores.
constexpr quint32 FORGE_BALANCE_RESOURCES[] = {0, 1, 70, 71, 72};

// What a page reads before it has a forge.
constexpr uchar UNKNOWN_FORGE_VALUE = 255;

const QColor HIGHLIGHTED_HISTORY_ACTION_COLOR(QStringLiteral("#3FBBCA"));

using TObjectPtr = TAppearanceInstanceListModel::TObjectPtr;
using TObjectCounts = container::TObjectCountStorage::TObjectCounts;

// QML hands ints; an object id that does not fit 16 bits, or a tier that does not fit 8, names no
// object of the forge.
bool isObjectSelection(const char* slot, int typeId, int tier)
{
    if (typeId >= 0 && typeId <= std::numeric_limits<quint16>::max() && tier >= 0
        && tier <= std::numeric_limits<quint8>::max())
        return true;
    qCWarning(forgeDialogLog) << slot << "ignores the object" << typeId << "of tier" << tier;
    return false;
}

std::shared_ptr<exaltation::TExaltationStorage> forgeOf(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->getExaltationStorage() : nullptr;
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> factoryOf(
    const std::shared_ptr<game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->getAppearanceInstanceFactory() : nullptr;
}

// Objects the forge offers, best first: higher tiers, then higher classifications, then lower ids.
// The sort keys are taken once per row when the rows are set, so that a comparison reads two keys
// instead of asking the appearances for both types.
class TUpgradeableObjectModel : public QSortFilterProxyModel
{
public:
    explicit TUpgradeableObjectModel(std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_sourceModel(std::move(pClientOptions), 0, true)
    {
        setSourceModel(&m_sourceModel);
        // The rows change only as a whole, and setEntries sorts them once afterwards; sorting
        // dynamically as well would sort each new list three times (inserted, changed, invalidated).
        setDynamicSortFilter(false);
        sort(0, Qt::AscendingOrder);
    }

    void setStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage,
                     std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory)
    {
        m_sourceModel.setStorages(std::move(pItemPriceStorage), std::move(pObjectCountStorage));
        m_pInstanceFactory = std::move(pInstanceFactory);
    }

    void clearStorages()
    {
        m_sourceModel.clearStorages();
        m_pInstanceFactory.reset();
    }

    void setEntries(const std::vector<TObjectPtr>& entries)
    {
        // The keys follow from the objects alone: the same objects keep their rows and order.
        if (entries == m_entries)
            return;
        m_entries = entries;
        m_sortKeys.clear();
        m_sortKeys.reserve(entries.size());
        for (const TObjectPtr& pEntry : entries)
            m_sortKeys.push_back(sortKeyOf(pEntry));
        m_sourceModel.setEntries(entries);
        invalidate();
    }

    void setExcludedTypes(std::set<quint16> excludedTypes)
    {
        m_excludedTypes = std::move(excludedTypes);
        invalidateFilter();
    }

    const std::vector<TObjectPtr>& entries() const { return m_entries; }

    // The type id of the one row the filter lets through, or 0.
    quint16 onlyTypeId() const
    {
        return rowCount() == 1 ? quint16(data(index(0, 0), TAppearanceInstanceListModel::TypeIdRole).toUInt()) : 0;
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        const QModelIndex row = m_sourceModel.index(sourceRow, 0, sourceParent);
        if (!row.isValid())
            return false;
        return m_excludedTypes.count(quint16(row.data(TAppearanceInstanceListModel::TypeIdRole).toUInt())) == 0;
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const TSortKey leftKey = sortKeyOfRow(left);
        const TSortKey rightKey = sortKeyOfRow(right);
        if (leftKey.tier != rightKey.tier)
            return leftKey.tier > rightKey.tier;
        if (leftKey.classification != rightKey.classification)
            return leftKey.classification > rightKey.classification;
        return leftKey.typeId < rightKey.typeId;
    }

private:
    struct TSortKey
    {
        int tier = 0;
        quint8 classification = 0;
        quint16 typeId = 0;
    };

    static TSortKey sortKeyOf(const TObjectPtr& pEntry)
    {
        if (!pEntry)
            return {};
        const appearances::TAppearanceType& type = pEntry->getAppearanceType();
        const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pEntry.get());
        return {pUpgradeable ? int(pUpgradeable->getTier()) : 0, type.m_upgradeClassification.value_or(0), type.m_id};
    }

    TSortKey sortKeyOfRow(const QModelIndex& row) const
    {
        if (row.row() >= 0 && std::size_t(row.row()) < m_sortKeys.size())
            return m_sortKeys[std::size_t(row.row())];
        // A row the keys do not cover yet: read it as the view does.
        const quint16 typeId = quint16(row.data(TAppearanceInstanceListModel::TypeIdRole).toUInt());
        return {row.data(TAppearanceInstanceListModel::UpgradeTierRole).toInt(),
                m_pInstanceFactory ? upgradeClassificationOf(*m_pInstanceFactory, typeId) : quint8(0), typeId};
    }

    TAppearanceInstanceListModel m_sourceModel;
    std::vector<TObjectPtr> m_entries;
    std::set<quint16> m_excludedTypes;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pInstanceFactory;
    std::vector<TSortKey> m_sortKeys;
};

// Walks forge object lines into rows and counts: every line is counted under its type and tier (a
// later equal one overwrites), and becomes a row of its own tier when its type has an upgrade
// classification.
class TForgeRowsBuilder
{
public:
    // The rows of the last refresh lend their objects to the same type and tier at the same row:
    // a refresh whose lines stayed makes no object and leaves the list as it was.
    // The counts of the last refresh, handed back by takeCounts, lend their map nodes to this
    // one's, so that a refresh of as many lines allocates none.
    TForgeRowsBuilder(const appearances::TAppearanceInstanceFactory* pInstanceFactory,
                      const std::vector<TObjectPtr>& previousRows, TObjectCounts* pSpareCounts = nullptr)
        : m_pInstanceFactory(pInstanceFactory)
        , m_previousRows(previousRows)
        , m_pSpareCounts(pSpareCounts)
    {
        m_rows.reserve(previousRows.size());
    }

    void count(const exaltation::TExaltationObject& object)
    {
        const container::TObjectCountKey key{object.typeId, object.upgradeTier};
        const quint32 count = quint32(std::max(object.count, 0));
        const auto found = m_counts.lower_bound(key);
        if (found != m_counts.end() && !(key < found->first)) {
            found->second = count;
        } else if (m_pSpareCounts != nullptr && !m_pSpareCounts->empty()) {
            auto node = m_pSpareCounts->extract(m_pSpareCounts->begin());
            node.key() = key;
            node.mapped() = count;
            m_counts.insert(found, std::move(node));
        } else {
            m_counts.emplace_hint(found, key, count);
        }
    }

    // The line's type when it carries tiers at all; the row reads it again to match its last object.
    const appearances::TAppearanceType* upgradeableTypeOf(const exaltation::TExaltationObject& object) const
    {
        if (m_pInstanceFactory == nullptr
            || !m_pInstanceFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, object.typeId))
            return nullptr;
        const appearances::TAppearanceType& type =
            m_pInstanceFactory->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, object.typeId);
        return type.m_upgradeClassification.value_or(0) != 0 ? &type : nullptr;
    }

    void addRow(const exaltation::TExaltationObject& object)
    {
        const appearances::TAppearanceType* pType = upgradeableTypeOf(object);
        if (pType == nullptr)
            return;
        if (TObjectPtr pKept = previousObject(object, *pType)) {
            m_rows.push_back(std::move(pKept));
            return;
        }
        m_rows.push_back(m_pInstanceFactory->createUpgradeableObject(object.typeId, object.upgradeTier,
                                                                     appearances::TAnimationInfo{}));
    }

    void countAndAddRow(const exaltation::TExaltationObject& object)
    {
        count(object);
        addRow(object);
    }

    const std::vector<TObjectPtr>& rows() const { return m_rows; }
    const TObjectCounts& counts() const { return m_counts; }
    TObjectCounts takeCounts() { return std::move(m_counts); }

private:
    // The last refresh's object at this row when it is of the line's type (as the factory has it
    // now) and tier.
    TObjectPtr previousObject(const exaltation::TExaltationObject& object, const appearances::TAppearanceType& type) const
    {
        if (m_rows.size() >= m_previousRows.size())
            return nullptr;
        const TObjectPtr& pPrevious = m_previousRows[m_rows.size()];
        // The exact class by its type info: a cast across libraries would compare type names.
        if (!pPrevious || typeid(*pPrevious) != typeid(appearances::TUpgradeableObjectAppearanceInstance))
            return nullptr;
        const auto& previous = static_cast<const appearances::TUpgradeableObjectAppearanceInstance&>(*pPrevious);
        const bool same = previous.getTier() == object.upgradeTier && &previous.getAppearanceType() == &type;
        return same ? pPrevious : nullptr;
    }

    const appearances::TAppearanceInstanceFactory* m_pInstanceFactory;
    const std::vector<TObjectPtr>& m_previousRows;
    TObjectCounts* m_pSpareCounts;
    std::vector<TObjectPtr> m_rows;
    TObjectCounts m_counts;
};

bool containsObject(const std::vector<exaltation::TExaltationObject>& objects, quint16 typeId, quint8 tier)
{
    return std::any_of(objects.begin(), objects.end(), [&](const exaltation::TExaltationObject& object) {
        return object.typeId == typeId && object.upgradeTier == tier;
    });
}

ushort cappedCount(quint32 count)
{
    return ushort(std::min<quint32>(count, std::numeric_limits<ushort>::max()));
}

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
        m_pForge.reset();
        m_fusionObjects.clearStorages();
        m_resourceObjects.clearStorages();
        resetSelection();
        if (m_pGameSession) {
            m_pForge = m_pGameSession->getExaltationStorage();
            if (m_pForge)
                m_connections.addConnection(connect(m_pForge.get(), &exaltation::TExaltationStorage::fusionGroupsChanged,
                                                    this, &TExaltationForgeFusionPageController::onFusionGroupsChanged));
            for (TUpgradeableObjectModel* pModel : {&m_fusionObjects, &m_resourceObjects})
                pModel->setStorages(m_pGameSession->getItemPriceStorage(), m_pObjectCounts,
                                    m_pGameSession->getAppearanceInstanceFactory());
        }
        onFusionGroupsChanged();
    }

    uchar dustCostForFusion() const { return m_pForge ? m_pForge->getFusionDustCost() : UNKNOWN_FORGE_VALUE; }
    uchar sucessChance() const { return m_pForge ? m_pForge->getFusionSuccessChance() : UNKNOWN_FORGE_VALUE; }
    uchar sucessChanceBonus() const { return m_pForge ? m_pForge->getFusionSuccessChanceBonus() : 0; }
    uchar baseTierLoss() const { return m_pForge ? m_pForge->getBaseTierLoss() : UNKNOWN_FORGE_VALUE; }
    uchar improvedTierLoss() const { return m_pForge ? m_pForge->getImprovedTierLoss() : UNKNOWN_FORGE_VALUE; }
    QVariant fusionObjectsModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_fusionObjects));
    }
    QVariant resourceObjectsModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_resourceObjects));
    }
    qulonglong fusionGoldCost() const
    {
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
        return cappedCount(m_pObjectCounts->getObjectCount(m_resourceTypeId, m_fusionTier));
    }

public Q_SLOTS:
    void showDialogTab() override { onFusionGroupsChanged(); }
    void hideDialogTab() override { resetSelection(); }

    void fusionObjectSelected(int TypeID, int UpgradeTier)
    {
        if (!isObjectSelection("fusionObjectSelected", TypeID, UpgradeTier))
            return;
        if (TypeID == m_fusionTypeId && UpgradeTier == m_fusionTier)
            return;
        m_fusionTypeId = quint16(TypeID);
        m_fusionTier = quint8(UpgradeTier);
        Q_EMIT fusionObjectChanged();
        setResourceModel();
        // A single candidate is the only choice there is.
        setResourceTypeId(m_resourceObjects.onlyTypeId());
    }

    void resourceObjectSelected(int TypeID)
    {
        if (!isObjectSelection("resourceObjectSelected", TypeID, 0))
            return;
        setResourceTypeId(quint16(TypeID));
    }

    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
    {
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
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_fusionObjects.entries(), &m_fusionCountNodes);
        if (m_pGameSession && m_pForge) {
            for (const auto& group : m_pForge->getFusionGroups())
                for (const exaltation::TExaltationObject& object : group)
                    builder.countAndAddRow(object);
        }
        m_fusionObjects.setEntries(builder.rows());
        m_pObjectCounts->setObjectCounts(builder.counts());
        m_fusionCountNodes = builder.takeCounts();
    }

    void setResourceModel()
    {
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_resourceObjects.entries());
        if (m_pGameSession && m_pForge) {
            // An object is its own resource only when the player owns two of it.
            const bool ownsTwo = m_pObjectCounts->getObjectCount(m_fusionTypeId, m_fusionTier) >= 2;
            for (const auto& group : m_pForge->getFusionGroups()) {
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
    void setResourceTypeId(quint16 typeId)
    {
        if (typeId == m_resourceTypeId)
            return;
        m_resourceTypeId = typeId;
        Q_EMIT resourceObjectChanged();
    }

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
        m_resourceObjects.setEntries({});
        Q_EMIT fusionObjectChanged();
        Q_EMIT resourceObjectChanged();
    }

    ::shared::TQtConnectionManager m_connections;
    quint16 m_fusionTypeId = 0;
    quint8 m_fusionTier = 0;
    quint16 m_resourceTypeId = 0;
    TUpgradeableObjectModel m_fusionObjects;
    TUpgradeableObjectModel m_resourceObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCounts;
    // The last refresh's counts, whose map nodes the next one takes over.
    TObjectCounts m_fusionCountNodes;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
};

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
    explicit TExaltationForgeTransferPageController(std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_sourceObjects(pClientOptions)
        , m_pSourceCounts(std::make_shared<container::TObjectCountStorage>())
        , m_targetObjects(pClientOptions)
        , m_pTargetCounts(std::make_shared<container::TObjectCountStorage>())
    {
    }

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        m_pForge.reset();
        m_sourceObjects.clearStorages();
        m_targetObjects.clearStorages();
        reset();
        if (m_pGameSession) {
            m_pForge = m_pGameSession->getExaltationStorage();
            if (m_pForge)
                m_connections.addConnection(
                    connect(m_pForge.get(), &exaltation::TExaltationStorage::transferGroupsChanged, this,
                            &TExaltationForgeTransferPageController::onTransferGroupsChanged));
            m_sourceObjects.setStorages(m_pGameSession->getItemPriceStorage(), m_pSourceCounts,
                                        m_pGameSession->getAppearanceInstanceFactory());
            m_targetObjects.setStorages(m_pGameSession->getItemPriceStorage(), m_pTargetCounts,
                                        m_pGameSession->getAppearanceInstanceFactory());
        }
        onTransferGroupsChanged();
    }

    uchar dustCostForTransfer() const { return m_pForge ? m_pForge->getTransferDustCost() : UNKNOWN_FORGE_VALUE; }
    QVariant sourceObjectsModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_sourceObjects));
    }
    QVariant targetObjectsModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<TUpgradeableObjectModel*>(&m_targetObjects));
    }
    qulonglong transferGoldCost() const
    {
        const auto pFactory = factoryOf(m_pGameSession);
        if (!m_pForge || !pFactory)
            return 0;
        return transferGoldCostOrZero(*m_pForge, upgradeClassificationOf(*pFactory, m_sourceTypeId), m_sourceTier);
    }
    ushort sourceObjectTypeId() const { return m_sourceTypeId; }
    uchar sourceObjectUpgradeTier() const { return m_sourceTier; }
    ushort sourceObjectCount() const { return cappedCount(m_pSourceCounts->getObjectCount(m_sourceTypeId, m_sourceTier)); }
    QString sourceObjectName() const
    {
        const auto pFactory = factoryOf(m_pGameSession);
        if (!pFactory || m_sourceTypeId == 0)
            return qtTrId("dummy_unknown");
        return pFactory->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, m_sourceTypeId).m_name;
    }
    ushort targetObjectTypeId() const { return m_targetTypeId; }
    uchar targetObjectUpgradeTier() const { return m_targetTier; }

public Q_SLOTS:
    void showDialogTab() override { onTransferGroupsChanged(); }
    void hideDialogTab() override { reset(); }

    void sourceSelected(int TypeID, int UpgradeTier)
    {
        if (!isObjectSelection("sourceSelected", TypeID, UpgradeTier))
            return;
        if (TypeID == m_sourceTypeId && UpgradeTier == m_sourceTier)
            return;
        m_sourceTypeId = quint16(TypeID);
        m_sourceTier = quint8(UpgradeTier);
        Q_EMIT sourceObjectChanged();
        // An object never receives its own tier.
        m_targetObjects.setExcludedTypes(TypeID != 0 ? std::set<quint16>{quint16(TypeID)} : std::set<quint16>{});
        TForgeRowsBuilder builder(factoryOf(m_pGameSession).get(), m_targetObjects.entries(), &m_targetCountNodes);
        if (m_pGameSession && m_pForge) {
            for (const exaltation::TTransferGroup& group : m_pForge->getTransferGroups()) {
                if (!containsObject(group.sources, m_sourceTypeId, m_sourceTier))
                    continue;
                for (const exaltation::TExaltationObject& target : group.targets)
                    builder.countAndAddRow(target);
            }
        }
        m_targetObjects.setEntries(builder.rows());
        m_pTargetCounts->setObjectCounts(builder.counts());
        m_targetCountNodes = builder.takeCounts();
        if (m_targetTypeId != 0) {
            m_targetTypeId = 0;
            m_targetTier = 0;
            Q_EMIT targetObjectChanged();
        }
    }

    void targetSelected(int TypeID)
    {
        if (!isObjectSelection("targetSelected", TypeID, 0))
            return;
        m_targetTypeId = quint16(TypeID);
        // The target receives the source's tier less one; a tier-0 source has none to give.
        m_targetTier = TypeID != 0 && m_sourceTier > 0 ? quint8(m_sourceTier - 1) : 0;
        Q_EMIT targetObjectChanged();
    }

    void requestTransfer()
    {
        // The selection stays until the server's next transfer groups.
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionExaltationForgeTransfer>(
            m_sourceTypeId, m_sourceTier, m_targetTypeId));
    }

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
        Q_EMIT sourceObjectChanged();
        Q_EMIT targetObjectChanged();
    }

    ::shared::TQtConnectionManager m_connections;
    quint16 m_sourceTypeId = 0;
    quint8 m_sourceTier = 0;
    TUpgradeableObjectModel m_sourceObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pSourceCounts;
    // The last refresh's counts, whose map nodes the next one takes over.
    TObjectCounts m_sourceCountNodes;
    quint16 m_targetTypeId = 0;
    quint8 m_targetTier = 0;
    TUpgradeableObjectModel m_targetObjects;
    std::shared_ptr<container::TObjectCountStorage> m_pTargetCounts;
    // The last refresh's counts, whose map nodes the next one takes over.
    TObjectCounts m_targetCountNodes;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
};

// The conversion tab: dust into slivers, slivers into a core, dust into a higher dust limit.
class TExaltationForgeConversionPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ convertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ convertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ convertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ convertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ increaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ increaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ maxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        m_pForge = forgeOf(m_pGameSession);
        m_pHandler = m_pGameSession ? m_pGameSession->getExaltationProtocolMessageHandler() : nullptr;
        if (m_pForge)
            m_connections.addConnection(connect(m_pForge.get(), &exaltation::TExaltationStorage::currentDustLimitChanged,
                                                this, &TExaltationForgeConversionPageController::onDustLimitChanged));
    }

    int convertDustToSliversCost() const
    {
        return m_pForge ? int(m_pForge->getDustPerSliver()) * int(m_pForge->getSliversPerConversion()) : 0;
    }
    int convertDustToSliversResult() const { return m_pForge ? int(m_pForge->getSliversPerConversion()) : 0; }
    int convertSliversToCoresCost() const { return m_pForge ? int(m_pForge->getSliversPerCore()) : 0; }
    int convertSliversToCoresResult() const { return 1; }
    // A limit the server puts below the cost base would cost a negative amount: it reads 0.
    int increaseDustLimitCost() const
    {
        return m_pForge ? std::max(0, int(m_pForge->getCurrentDustLimit()) - int(m_pForge->getDustLimitCostBase())) : 0;
    }
    int increaseDustLimitResult() const { return m_pForge ? int(m_pForge->getCurrentDustLimit()) + 1 : 0; }
    bool maxDustLimitReached() const
    {
        return !m_pForge || m_pForge->getCurrentDustLimit() >= m_pForge->getMaximumDustLimit();
    }

    // The balances are the view's to check; without a session these do nothing.
    Q_INVOKABLE void convertDust()
    {
        if (m_pHandler)
            m_pHandler->createSlivers();
    }
    Q_INVOKABLE void convertSlivers()
    {
        if (m_pHandler)
            m_pHandler->createCore();
    }
    Q_INVOKABLE void increaseDustLimit()
    {
        if (m_pHandler)
            m_pHandler->increaseDustLimit();
    }

public Q_SLOTS:
    void showDialogTab() override {}
    void hideDialogTab() override {}

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void increaseDustLimitValueChanged();

private:
    void onDustLimitChanged()
    {
        if (m_pForge && m_pForge->getCurrentDustLimit() < m_pForge->getDustLimitCostBase())
            qCWarning(forgeDialogLog) << "The server's dust limit" << m_pForge->getCurrentDustLimit()
                                      << "lies below its cost base" << m_pForge->getDustLimitCostBase();
        Q_EMIT increaseDustLimitValueChanged();
    }

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> m_pHandler;
};

// One server page of the forge history, newest first.
class THistoryModel : public ::shared::TSimpleVectorAbstractListModel<exaltation::TExaltationStorage::THistoryEntry>
{
public:
    enum ERole : int {
        DateStringRole = 257,
        ActionStringRole = 258,
        DetailsStringRole = 259,
    };

    QHash<int, QByteArray> roleNames() const override
    {
        return {{DateStringRole, "dateString"}, {ActionStringRole, "actionString"}, {DetailsStringRole, "detailsString"}};
    }

protected:
    QVariant entryData(const exaltation::TExaltationStorage::THistoryEntry& entry, int role) const override
    {
        switch (role) {
        case DateStringRole: return dateText(entry.timestamp);
        case ActionStringRole: return actionText(entry);
        case DetailsStringRole: return entry.details;
        default: return {};
        }
    }

private:
    static QString dateText(qint64 timestamp)
    {
        if (timestamp >= 0 && timestamp <= qint64(std::numeric_limits<quint32>::max()))
            return uihelpers::dateTimeText(quint32(timestamp), true);
        // Beyond what the shared date text takes, in the same form.
        return QDateTime::fromSecsSinceEpoch(timestamp).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    }

    // The column shows styled text, so the server's text is escaped whether or not it is lit.
    static QString actionText(const exaltation::TExaltationStorage::THistoryEntry& entry)
    {
        QString text = entry.action.toHtmlEscaped();
        if (entry.highlighted)
            chat::THtmlFormattingHelper::wrapWithFontColor(text, HIGHLIGHTED_HISTORY_ACTION_COLOR);
        return text;
    }
};

// The history tab: asks for the first page when it shows, and pages on.
class TExaltationForgeHistoryPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ exaltationHistoryModel CONSTANT)
    Q_PROPERTY(ushort currentPageId READ currentPageId NOTIFY historyChanged)
    Q_PROPERTY(ushort numberOfPages READ numberOfPages NOTIFY historyChanged)

public:
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        m_pForge = forgeOf(m_pGameSession);
        if (m_pForge)
            m_connections.addConnection(connect(m_pForge.get(), &exaltation::TExaltationStorage::historyChanged, this,
                                                &TExaltationForgeHistoryPageController::onHistoryChanged));
        onHistoryChanged();
    }

    QVariant exaltationHistoryModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<THistoryModel*>(&m_historyModel));
    }
    ushort currentPageId() const { return m_pForge ? m_pForge->getHistoryCurrentPage() : 0; }
    ushort numberOfPages() const { return m_pForge ? m_pForge->getHistoryPageCount() : 0; }

public Q_SLOTS:
    void showDialogTab() override
    {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_EXALTATION_HISTORY_ACTION));
        onHistoryChanged();
    }
    void hideDialogTab() override { m_historyModel.setEntries({}); }

    void requestPreviousPage()
    {
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionSimple>(PREVIOUS_EXALTATION_HISTORY_PAGE_ACTION));
    }
    void requestNextPage()
    {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(NEXT_EXALTATION_HISTORY_PAGE_ACTION));
    }

    void onHistoryChanged()
    {
        std::vector<exaltation::TExaltationStorage::THistoryEntry> entries;
        if (m_pForge)
            entries = m_pForge->getHistoryEntries();
        std::sort(entries.begin(), entries.end(),
                  [](const auto& left, const auto& right) { return left.timestamp > right.timestamp; });
        m_historyModel.setEntries(entries);
        Q_EMIT historyChanged();
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void historyChanged();

private:
    THistoryModel m_historyModel;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
};

}  // namespace

const QUrl TExaltationForgeDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ExaltationForgeDialog.qml"));

TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(pClientOptions)
    , m_pFusionPage(std::make_unique<TExaltationForgeFusionPageController>(pClientOptions))
    , m_pTransferPage(std::make_unique<TExaltationForgeTransferPageController>(pClientOptions))
    , m_pConversionPage(std::make_unique<TExaltationForgeConversionPageController>())
    , m_pHistoryPage(std::make_unique<TExaltationForgeHistoryPageController>())
    , m_resultDialog(pClientOptions, pEngine, pParentItem)
    , m_messageDialog(pEngine, pParentItem)
{
    connect(static_cast<TExaltationForgeFusionPageController*>(m_pFusionPage.get()),
            &TExaltationForgeFusionPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    connect(static_cast<TExaltationForgeTransferPageController*>(m_pTransferPage.get()),
            &TExaltationForgeTransferPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    connect(static_cast<TExaltationForgeConversionPageController*>(m_pConversionPage.get()),
            &TExaltationForgeConversionPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    connect(static_cast<TExaltationForgeHistoryPageController*>(m_pHistoryPage.get()),
            &TExaltationForgeHistoryPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    m_messageDialog.m_CloseDialogOnButtonClick = true;
}

TExaltationForgeDialogController::~TExaltationForgeDialogController()
{
    closeDialog();
}

void TExaltationForgeDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    m_pGameSession = pGameSession;
    for (IDialogTabPage* pPage : {m_pFusionPage.get(), m_pTransferPage.get(), m_pConversionPage.get(),
                                  m_pHistoryPage.get()})
        pPage->connectToGameSession(m_pGameSession);
    m_resultDialog.setGameSession(m_pGameSession);
}

void TExaltationForgeDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QObject* TExaltationForgeDialogController::fusionController() const
{
    return m_pFusionPage.get();
}

QObject* TExaltationForgeDialogController::transferController() const
{
    return m_pTransferPage.get();
}

QObject* TExaltationForgeDialogController::conversionController() const
{
    return m_pConversionPage.get();
}

QObject* TExaltationForgeDialogController::historyController() const
{
    return m_pHistoryPage.get();
}

bool TExaltationForgeDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

IDialogTabPage* TExaltationForgeDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case Fusion: return m_pFusionPage.get();
    case Transfer: return m_pTransferPage.get();
    case Conversion: return m_pConversionPage.get();
    case History: return m_pHistoryPage.get();
    default: return nullptr;
    }
}

void TExaltationForgeDialogController::switchTab(EDialogTab tab)
{
    if (IDialogTabPage* pCurrent = pageOf(m_dialogTab))
        pCurrent->hideDialogTab();
    if (IDialogTabPage* pNew = pageOf(tab)) {
        pNew->showDialogTab();
        m_dialogTab = tab;
    } else {
        m_dialogTab = NoTabInitialState;
    }
    Q_EMIT dialogTabChanged();
}

bool TExaltationForgeDialogController::openView()
{
    if (dialogItem() != nullptr)
        return true;
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(forgeDialogLog) << "The exaltation forge could not load its view:" << error.what();
        TDialogControllerBase::closeDialog();
        return false;
    }
    TDialogControllerBase::showDialog();
    return true;
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    closeDialog();
    m_readOnlyMode = ReadOnly;
    if (ReadOnly) {
        for (const quint32 resource : FORGE_BALANCE_RESOURCES)
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestResourceBalance>(resource));
    }
    if (openView())
        switchTab(ReadOnly ? History : Fusion);
}

void TExaltationForgeDialogController::closeDialog()
{
    m_messageDialog.closeDialog();
    if (IDialogTabPage* pCurrent = pageOf(m_dialogTab))
        pCurrent->hideDialogTab();
    m_dialogTab = NoTabInitialState;
    Q_EMIT dialogTabChanged();
    m_resultDialog.requestClose();
    TDialogControllerBase::closeDialog();
}

void TExaltationForgeDialogController::requestClose()
{
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(EXALTATION_FORGE_CLOSED_ACTION));
}

void TExaltationForgeDialogController::requestTabSwitch(int NewTab)
{
    const auto tab = static_cast<EDialogTab>(NewTab);
    if (pageOf(tab) == nullptr) {
        qCWarning(forgeDialogLog) << "The exaltation forge has no page" << NewTab;
        return;
    }
    if (tab != m_dialogTab)
        switchTab(tab);
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case OPEN_EXALTATION_FORGE_ACTION:
        showDialog(true);
        break;
    case SERVER_CLOSED_EXALTATION_FORGE_ACTION:
        closeDialog();
        break;
    case SERVER_OPENED_EXALTATION_FORGE_ACTION:
        // A refresh of an open forge leaves tab, selections and mode as they are.
        if (dialogItem() == nullptr) {
            closeDialog();
            m_readOnlyMode = false;
            if (openView())
                switchTab(Fusion);
        }
        break;
    case gameactions::TGameActionShowExaltationResultDialog::TYPE_ID:
        if (const auto* pResult = dynamic_cast<const gameactions::TGameActionShowExaltationResultDialog*>(pGameAction.get()))
            m_resultDialog.showDialog(pResult->getResult());
        break;
    case EXALTATION_MESSAGE_ACTION:
        if (const auto* pMessage = dynamic_cast<const gameactions::TGameActionShowMessageDialog*>(pGameAction.get()))
            showServerMessage(pMessage->getText());
        break;
    default:
        break;
    }
}

void TExaltationForgeDialogController::showServerMessage(const QString& text)
{
    try {
        m_messageDialog.showMessage(qtTrId("exaltation_forge_info_dialog_caption"), text, createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(forgeDialogLog) << "The exaltation forge's message could not be shown:" << error.what();
    }
}

void registerExaltationForgeQmlTypes()
{
    qmlcomponents::registerUncreatableQmlType<TExaltationForgeDialogController>("ExaltationForge");
}

std::unique_ptr<TExaltationForgePart> createExaltationForgePart(const TFeaturePartContext& context,
                                                                std::shared_ptr<config::TClientOptions> pClientOptions)
{
    static const bool typesRegistered = [] {
        registerExaltationForgeQmlTypes();
        return true;
    }();
    static_cast<void>(typesRegistered);
    auto pPart = std::make_unique<TExaltationForgePart>(std::make_unique<TExaltationForgeDialogController>(
        std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow

#include "exaltationforgedialogcontroller.moc"
