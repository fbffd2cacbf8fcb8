#pragma once

#include "appearances/outfitcolorqmltype.h"

#include <QObject>
#include <QtGlobal>

namespace marok::gamewindow {

// An outfit as QML edits and shows it. It sits with the appearances rather than with the
// windows because storages below the user interface (the boss tracker) own one.
class TOutfitQmlModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int outfitID READ getOutfitID NOTIFY outfitChanged)
    Q_PROPERTY(marok::qmlcomponents::TOutfitColorQmlType* colors READ getColors CONSTANT)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit NOTIFY outfitChanged)

public:
    explicit TOutfitQmlModel(QObject* pParent = nullptr);
    ~TOutfitQmlModel() override;

    int getOutfitID() const { return m_outfitId; }
    marok::qmlcomponents::TOutfitColorQmlType* getColors() { return &m_colors; }
    const marok::qmlcomponents::TOutfitColorQmlType& getColors() const { return m_colors; }
    bool getFirstAddOn() const { return m_firstAddOn; }
    bool getSecondAddOn() const { return m_secondAddOn; }
    bool isObjectOutfit() const { return m_isObjectOutfit; }

    void setOutfitID(quint16 outfitId);
    void setColors(quint8 head, quint8 torso, quint8 legs, quint8 detail);
    void setFirstAddOn(bool firstAddOn);
    void setSecondAddOn(bool secondAddOn);
    void setObjectOutfit(bool isObjectOutfit);
    // Field by field, each change signalled on its own.
    void copyFrom(const TOutfitQmlModel& other);

Q_SIGNALS:
    void outfitChanged();

private:
    quint16 m_outfitId = 0;
    marok::qmlcomponents::TOutfitColorQmlType m_colors;
    bool m_firstAddOn = false;
    bool m_secondAddOn = false;
    bool m_isObjectOutfit = false;
};

}  // namespace marok::gamewindow
