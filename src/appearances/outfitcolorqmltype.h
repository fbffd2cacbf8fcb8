#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QtGlobal>

namespace marok::qmlcomponents {

// The four palette indexes of an outfit's colours as QML reads and edits them, with their JSON
// form. Every stored index lies in the palette: writes keep the low 8 bits and limit them.
class TOutfitColorQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int head READ getHead NOTIFY colorChanged)
    Q_PROPERTY(int torso READ getTorso NOTIFY colorChanged)
    Q_PROPERTY(int legs READ getLegs NOTIFY colorChanged)
    Q_PROPERTY(int detail READ getDetail NOTIFY colorChanged)
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor WRITE setTorsoColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor legsColor READ getLegsColor WRITE setLegsColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor detailColor READ getDetailColor WRITE setDetailColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(int headColorIndex READ getHead WRITE setHeadColorIndex NOTIFY colorChanged FINAL)
    Q_PROPERTY(int torsoColorIndex READ getTorso WRITE setTorsoColorIndex NOTIFY colorChanged FINAL)
    Q_PROPERTY(int legsColorIndex READ getLegs WRITE setLegsColorIndex NOTIFY colorChanged FINAL)
    Q_PROPERTY(int detailColorIndex READ getDetail WRITE setDetailColorIndex NOTIFY colorChanged FINAL)

public:
    explicit TOutfitColorQmlType(QObject* pParent = nullptr);
    ~TOutfitColorQmlType() override;

    // The low 8 bits of `value`, limited to the palette (0..133).
    static quint8 limitedColorIndex(int value);

    int getHead() const { return m_head; }
    int getTorso() const { return m_torso; }
    int getLegs() const { return m_legs; }
    int getDetail() const { return m_detail; }
    bool isSameColors(const TOutfitColorQmlType& other) const;
    // Stores the four indexes and emits colorChanged once when any of them differs; answers
    // whether they did.
    bool setColors(quint8 head, quint8 torso, quint8 legs, quint8 detail);

    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    // A colour outside the palette stores index 0.
    void setHeadColor(const QColor& color);
    void setTorsoColor(const QColor& color);
    void setLegsColor(const QColor& color);
    void setDetailColor(const QColor& color);

    void setHeadColorIndex(int value);
    void setTorsoColorIndex(int value);
    void setLegsColorIndex(int value);
    void setDetailColorIndex(int value);

    // Copies the four indexes and announces them once, changed or not.
    Q_INVOKABLE void copyFrom(marok::qmlcomponents::TOutfitColorQmlType* pOther);
    Q_INVOKABLE QJsonObject toJsonObject() const;
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& JsonObject) const;
    // Leaves the colours unchanged unless the object can fill them.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& JsonObject);

Q_SIGNALS:
    void colorChanged();

private:
    void storeIndex(quint8& target, int value);

    quint8 m_head = 0;
    quint8 m_torso = 0;
    quint8 m_legs = 0;
    quint8 m_detail = 0;
};

}  // namespace marok::qmlcomponents
