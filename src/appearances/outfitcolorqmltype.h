#pragma once

#include <QObject>
#include <QtGlobal>

namespace marok::qmlcomponents {

// The four palette indexes of an outfit's colours as QML reads them.
class TOutfitColorQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int head READ getHead NOTIFY colorChanged)
    Q_PROPERTY(int torso READ getTorso NOTIFY colorChanged)
    Q_PROPERTY(int legs READ getLegs NOTIFY colorChanged)
    Q_PROPERTY(int detail READ getDetail NOTIFY colorChanged)

public:
    explicit TOutfitColorQmlType(QObject* pParent = nullptr);
    ~TOutfitColorQmlType() override;

    int getHead() const { return m_head; }
    int getTorso() const { return m_torso; }
    int getLegs() const { return m_legs; }
    int getDetail() const { return m_detail; }
    bool isSameColors(const TOutfitColorQmlType& other) const;
    // Stores the four indexes and emits colorChanged once when any of them differs; answers
    // whether they did.
    bool setColors(quint8 head, quint8 torso, quint8 legs, quint8 detail);

Q_SIGNALS:
    void colorChanged();

private:
    quint8 m_head = 0;
    quint8 m_torso = 0;
    quint8 m_legs = 0;
    quint8 m_detail = 0;
};

}  // namespace marok::qmlcomponents
