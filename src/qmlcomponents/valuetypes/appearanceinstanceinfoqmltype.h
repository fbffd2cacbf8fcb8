#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::qmlcomponents {

// What an appearance renderer draws for one entry: QML sets the type and the position, the
// renderer fills in the measured values.
class TAppearanceInstanceInfoQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ getTypeID WRITE setTypeID NOTIFY typeIDChanged FINAL)
    Q_PROPERTY(QPoint position READ getPosition WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(QSize spriteSize READ getSpriteSize NOTIFY spriteSizeChanged FINAL)
    Q_PROPERTY(QRect boundingRect READ getBoundingRect NOTIFY spriteSizeChanged FINAL)
    Q_PROPERTY(QPoint shift READ getShift NOTIFY shiftChanged FINAL)
    Q_PROPERTY(int elevation READ getElevation NOTIFY elevationChanged FINAL)
    Q_PROPERTY(float calculatedScaleFactorForZoom READ getCalculatedScaleFactorForZoom NOTIFY spriteSizeChanged FINAL)

public:
    // What the renderers make of an entry.
    enum EInstanceKind : int {
        KIND_NONE = -1,
        KIND_OBJECT = 0,
        KIND_OUTFIT = 1,
    };

    explicit TAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);
    ~TAppearanceInstanceInfoQmlType() override;

    // Neither: the renderers skip the entry.
    virtual EInstanceKind getInstanceKind() const { return KIND_NONE; }

    // The 16-bit id of the instance's type; 0 for none.
    static int getQmlAppearanceTypeId(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

    int getTypeID() const { return m_typeID; }
    QPoint getPosition() const { return m_position; }
    QSize getSpriteSize() const { return m_spriteSize; }
    QRect getBoundingRect() const { return m_boundingRect; }
    QPoint getShift() const { return m_shift; }
    int getElevation() const { return m_elevation; }
    // How far the drawn part may be enlarged to fill the sprite; 0 without a drawn part.
    float getCalculatedScaleFactorForZoom() const;

    void setTypeID(int typeID);
    void setPosition(const QPoint& position);
    // Set by the renderer that measured the sprite.
    void setSpriteSizeAndBoundingRect(const QSize& spriteSize, const QRect& boundingRect);
    void setShift(const QPoint& shift);
    void setElevation(int elevation);
    // The key of the instance a renderer made for this entry in its own storage; NO_INSTANCE
    // before one was made.
    static constexpr quint32 NO_INSTANCE = 0xFFFFFFFF;
    quint32 getInstanceId() const { return m_instanceId; }
    void setInstanceId(quint32 instanceId) { m_instanceId = instanceId; }

Q_SIGNALS:
    void typeIDChanged();
    void positionChanged();
    void spriteSizeChanged();
    void shiftChanged();
    void elevationChanged();
    // Anything that changes the drawing changed.
    void appearanceInstancePropertyChanged();
    void drawOnlySilhouetteChanged();

private:
    quint32 m_instanceId = NO_INSTANCE;
    qint32 m_typeID = 0;
    QPoint m_position;
    QSize m_spriteSize{-1, -1};
    QRect m_boundingRect;
    QPoint m_shift;
    qint32 m_elevation = 0;
};

}  // namespace marok::qmlcomponents
