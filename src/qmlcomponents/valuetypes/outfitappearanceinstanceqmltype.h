/*
 * Exposes an outfit's look and movement to QML as properties that can be read, written and
 * watched. Colours cross the boundary as QColor but are stored as one-byte palette indices, so
 * each write converts to an index and each read converts back. The properties fall into three
 * groups, each with its own notify signal: the configuration with the look direction, the
 * movement, and the mount state. C++ code can also read the raw indices or replace colours and
 * add-ons in one call.
 */
#pragma once

#include "qmlcomponents/valuetypes/appearanceinstanceinfoqmltype.h"

#include <QColor>

namespace marok::qmlcomponents {

// An outfit to draw: its colours, add-ons, direction and whether it walks or rides.
class TOutfitAppearanceInstanceQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor WRITE setTorsoColor NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(QColor legsColor READ getLegsColor WRITE setLegsColor NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(QColor detailColor READ getDetailColor WRITE setDetailColor NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn WRITE setFirstAddOn NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn WRITE setSecondAddOn NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection lookDirection READ
                   getLookDirection WRITE setLookDirection NOTIFY outfitConfigurationChanged FINAL)
    Q_PROPERTY(bool moving READ getMoving WRITE setMoving NOTIFY movingChanged FINAL)
    Q_PROPERTY(bool mounted READ getMounted WRITE setMounted NOTIFY mountedChanged FINAL)
    Q_PROPERTY(int movementSpeedInMillisecondsPerField READ getMovementSpeedInMillisecondsPerField WRITE
                   setMovementSpeedInMillisecondsPerField NOTIFY movingChanged FINAL)

public:
    // The directions run clockwise from north without gaps. The enum is declared inside the class
    // so that Q_ENUM can register it with the meta-object system, which gives QML access to the
    // names.
    enum ECreatureLookDirection : quint8 {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        // Equals the number of directions above and is not a direction itself. A new direction has
        // to go before it, with this value raised to match.
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    explicit TOutfitAppearanceInstanceQmlType(QObject* pParent = nullptr);
    ~TOutfitAppearanceInstanceQmlType() override;

    // Lets code that holds only the base type recognise an outfit without a cast.
    EInstanceKind getInstanceKind() const override { return KIND_OUTFIT; }

    // The palette colours and add-ons of a customizable outfit; black and false for any other
    // instance.
    static QColor getQmlHeadColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    // These work on the instance passed in and not on this object's fields, so setting headColor
    // here has no effect on what getQmlHeadColor returns.
    static QColor getQmlTorsoColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlLegsColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlDetailColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static bool getQmlFirstAddOn(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static bool getQmlSecondAddOn(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    // The index getters return the stored byte widened to int. An index from 0 to 133 can be
    // handed to setConfiguration as it is and comes back unchanged, with no colour lookup in
    // between.
    int getHeadColorIndex() const { return m_headColor; }
    int getTorsoColorIndex() const { return m_torsoColor; }
    int getLegsColorIndex() const { return m_legsColor; }
    int getDetailColorIndex() const { return m_detailColor; }
    bool getFirstAddOn() const { return m_firstAddOn; }
    bool getSecondAddOn() const { return m_secondAddOn; }
    ECreatureLookDirection getLookDirection() const { return m_lookDirection; }
    bool getMoving() const { return m_moving; }
    int getMovementSpeedInMillisecondsPerField() const { return m_movementSpeedInMillisecondsPerField; }
    bool getMounted() const { return m_mounted; }

    // A colour outside the palette stores index 0.
    void setHeadColor(const QColor& color);
    void setTorsoColor(const QColor& color);
    void setLegsColor(const QColor& color);
    void setDetailColor(const QColor& color);
    void setFirstAddOn(bool value);
    void setSecondAddOn(bool value);
    void setLookDirection(ECreatureLookDirection direction);
    void setMoving(bool value);
    // Notifies through movingChanged, the signal it shares with the moving flag, so handlers of
    // that signal can't assume that the flag itself was toggled.
    void setMovementSpeedInMillisecondsPerField(int value);
    void setMounted(bool value);
    // Palette indices (above the palette stores 0) and add-ons at once, announced once when
    // anything changed.
    void setConfiguration(int headColor, int torsoColor, int legsColor, int detailColor, bool firstAddOn,
                          bool secondAddOn);

Q_SIGNALS:
    // Covers the four colours, both add-ons and the look direction. It carries no arguments, so a
    // change to one of them makes QML bindings on the others evaluate again as well.
    void outfitConfigurationChanged();
    void movingChanged();
    void mountedChanged();

private:
    // The body is in the cpp file, which works because the calls to it are there too; a call from
    // another source file would find no definition to instantiate.
    template <typename T>
    void store(T& target, T value, void (TOutfitAppearanceInstanceQmlType::*pSignal)());
    void storeColor(quint8& target, const QColor& color);

    // Palette indices, not colours. A new object starts with index 0 in all four, which shows as
    // the palette's colour for 0 and not as the black that the static getters fall back to.
    quint8 m_headColor = 0;
    quint8 m_torsoColor = 0;
    quint8 m_legsColor = 0;
    quint8 m_detailColor = 0;
    bool m_firstAddOn = false;
    bool m_secondAddOn = false;
    // A new outfit faces south until told otherwise.
    ECreatureLookDirection m_lookDirection = SOUTH;
    bool m_moving = false;
    // Time per field, so a larger number means a slower walk; the default takes one second for a
    // field.
    qint32 m_movementSpeedInMillisecondsPerField = 1000;
    bool m_mounted = false;
};

}  // namespace marok::qmlcomponents
