#pragma once

#include "qmlcomponents/previews/appearanceinstancerendererbase.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

namespace marok::qmlcomponents {

// One object type in an item, as item slots show it: an object of one field keeps its place in
// its field, a larger one is centred, and one larger than the item is shrunk to fit.
class TSingleObjectAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ getTypeID WRITE setTypeID NOTIFY propertyChanged FINAL)
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   WRITE setLiquidType NOTIFY propertyChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection WRITE setHookDirection NOTIFY propertyChanged FINAL)

public:
    explicit TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TSingleObjectAppearanceInstanceRenderer() override;

    int getTypeID() const { return m_pInfo->getTypeID(); }
    int getCumulativeCount() const { return m_pInfo->getCumulativeCount(); }
    TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const { return m_pInfo->getLiquidType(); }
    TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const
    {
        return m_pInfo->getHookDirection();
    }
    void setTypeID(int typeID) { m_pInfo->setTypeID(typeID); }
    void setCumulativeCount(int count) { m_pInfo->setCumulativeCount(count); }
    void setLiquidType(TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType)
    {
        m_pInfo->setLiquidType(liquidType);
    }
    void setHookDirection(TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection)
    {
        m_pInfo->setHookDirection(hookDirection);
    }

    // Builds the draw commands now; what the polish step does when anything changed.
    void rebuildDrawCommands() override;

Q_SIGNALS:
    void propertyChanged();

protected:
    std::vector<TAppearanceInstanceInfoQmlType*> collectInstanceInfos() override { return {m_pInfo.get()}; }
    void componentComplete() override;

private:
    ::shared::TQtConnectionManager m_infoConnections;
    std::unique_ptr<TObjectAppearanceInstanceInfoQmlType> m_pInfo;
    std::vector<appearances::TAppearanceInstanceDrawInfo> m_drawInfos;
    std::vector<renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact> m_spriteRecords;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
};

}  // namespace marok::qmlcomponents
