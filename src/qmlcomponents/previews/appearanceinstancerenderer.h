#pragma once

#include "qmlcomponents/previews/appearanceinstancerendererbase.h"

#include <QPoint>
#include <QQmlListProperty>

#include <vector>

namespace marok::qmlcomponents {

// A preview of several objects and outfits, each at its own pixel position, under one camera
// that QML places, centres on what is drawn, or shrinks to fit the item. The entries belong to
// QML; the renderer only reads them and writes back what it measured.
class TAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<marok::qmlcomponents::TAppearanceInstanceInfoQmlType> appearanceInstances READ
                   getAppearanceInstances)
    Q_PROPERTY(QPoint cameraPosition READ getCameraPosition WRITE setCameraPosition NOTIFY rendererChanged FINAL)
    Q_PROPERTY(bool center READ getCenter WRITE setCenter NOTIFY rendererChanged FINAL)
    Q_PROPERTY(bool shrinkToFit READ getShrinkToFit WRITE setShrinkToFit NOTIFY rendererChanged FINAL)

public:
    explicit TAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRenderer() override;

    QQmlListProperty<TAppearanceInstanceInfoQmlType> getAppearanceInstances();
    QPoint getCameraPosition() const { return m_cameraPosition; }
    bool getCenter() const { return m_center; }
    bool getShrinkToFit() const { return m_shrinkToFit; }
    void setCameraPosition(const QPoint& position);
    void setCenter(bool center);
    void setShrinkToFit(bool shrinkToFit);

    void appendInstance(TAppearanceInstanceInfoQmlType* pInfo);
    int instanceCount() const { return int(m_infos.size()); }
    // Null outside the list.
    TAppearanceInstanceInfoQmlType* instanceAt(int index) const;
    void clearInstances();

    // The look of a race as a new entry owned by the renderer (not added to the list); null
    // without a storage or for a race the lookup does not know.
    Q_INVOKABLE marok::qmlcomponents::TAppearanceInstanceInfoQmlType* createAppearanceInstanceByRaceID(int RaceID);
    Q_INVOKABLE QString getRaceName(int RaceID) const;

    // Builds the draw commands now; what the polish step does when anything changed.
    void rebuildDrawCommands() override;

Q_SIGNALS:
    void appearancesChanged(marok::qmlcomponents::TAppearanceInstanceRenderer* pAppearanceInstanceRenderer);

protected:
    std::vector<TAppearanceInstanceInfoQmlType*> collectInstanceInfos() override { return m_infos; }
    void componentComplete() override;

private:
    template <typename T>
    void storeProperty(T& target, const T& value);

    ::shared::TQtConnectionManager m_infoConnections;
    std::vector<TAppearanceInstanceInfoQmlType*> m_infos;
    // Kept from rebuild to rebuild so that an animated preview allocates no lists each frame.
    std::vector<appearances::TAppearanceInstanceDrawInfo> m_drawInfos;
    std::vector<renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact> m_spriteRecords;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
    QPoint m_cameraPosition;
    bool m_center = false;
    bool m_shrinkToFit = false;
};

}  // namespace marok::qmlcomponents
