#pragma once

#include <QColor>
#include <QObject>
#include <QtGlobal>

namespace marok::gamewindow {

// An outfit as a view shows it: its look type, the four colours through the outfit palette and
// the two add-ons. The default is the empty outfit (id 0, palette index 0, no add-ons).
class TOutfitQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT)

public:
    struct TLook
    {
        quint16 id = 0;
        quint8 headColor = 0;
        quint8 torsoColor = 0;
        quint8 legsColor = 0;
        quint8 detailColor = 0;
        bool firstAddOn = false;
        bool secondAddOn = false;
    };

    explicit TOutfitQMLInformation(const TLook& look, QObject* pParent = nullptr);
    ~TOutfitQMLInformation() override;

    int id() const { return m_look.id; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddOn() const { return m_look.firstAddOn; }
    bool secondAddOn() const { return m_look.secondAddOn; }

private:
    TLook m_look;
};

}  // namespace marok::gamewindow
