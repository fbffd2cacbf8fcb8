/*
 * Describes an outfit preset for QML: a name, three ids, add-on flags and two colour objects, with
 * conversion to and from JSON. The plain properties share one change signal, so a handler learns
 * that something changed but not what. The colour objects are created with the preset and live as
 * long as it does; QML gets pointers to them and edits them in place.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace marok::qmlcomponents {

// Only pointers to the type appear in this header; the cpp file includes the full definition.
class TOutfitColorQmlType;

// A saved combination of outfit, mount and summon with their colours, and its JSON form.
class TOutfitPresetQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY presetChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TOutfitColorQmlType* outfitColor READ getOutfitColor NOTIFY presetChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TOutfitColorQmlType* mountColor READ getMountColor NOTIFY presetChanged FINAL)
    Q_PROPERTY(int outfitID READ getOutfitID WRITE setOutfitID NOTIFY presetChanged FINAL)
    Q_PROPERTY(int mountID READ getMountID WRITE setMountID NOTIFY presetChanged FINAL)
    Q_PROPERTY(int summonID READ getSummonID WRITE setSummonID NOTIFY presetChanged FINAL)
    Q_PROPERTY(bool outfitFirstAddOn READ getOutfitFirstAddOn WRITE setOutfitFirstAddOn NOTIFY presetChanged FINAL)
    Q_PROPERTY(bool outfitSecondAddOn READ getOutfitSecondAddOn WRITE setOutfitSecondAddOn NOTIFY presetChanged FINAL)
    Q_PROPERTY(bool isObjectOutfit READ getIsObjectOutfit WRITE setIsObjectOutfit NOTIFY presetChanged FINAL)

public:
    explicit TOutfitPresetQmlType(QObject* pParent = nullptr);
    ~TOutfitPresetQmlType() override;

    QString getName() const { return m_name; }
    // Points to an object that belongs to the preset, so callers must not delete it. The property
    // has no WRITE, so the object can be edited but not swapped for another.
    TOutfitColorQmlType* getOutfitColor() const { return m_pOutfitColor; }
    TOutfitColorQmlType* getMountColor() const { return m_pMountColor; }
    int getOutfitID() const { return m_outfitID; }
    int getMountID() const { return m_mountID; }
    int getSummonID() const { return m_summonID; }
    bool getOutfitFirstAddOn() const { return m_outfitFirstAddOn; }
    bool getOutfitSecondAddOn() const { return m_outfitSecondAddOn; }
    bool getIsObjectOutfit() const { return m_isObjectOutfit; }

    void setName(const QString& name);
    // The ids keep their low 16 bits.
    void setOutfitID(int value);
    void setMountID(int value);
    void setSummonID(int value);
    void setOutfitFirstAddOn(bool value);
    void setOutfitSecondAddOn(bool value);
    void setIsObjectOutfit(bool value);

    // Everything but whether the outfit is an object outfit.
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // Changes nothing, so it can be used to test JSON before fromJsonObject is called.
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& JsonObject) const;
    // Leaves the preset unchanged unless the object can fill it; announces only through the
    // colour objects.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& JsonObject);
    // A null pOther is ignored, without a signal.
    Q_INVOKABLE void copyFrom(marok::qmlcomponents::TOutfitPresetQmlType* pOther);

Q_SIGNALS:
    void presetChanged();

private:
    // Shared by the setters above: assigns and raises presetChanged only when the value differs.
    template <typename T>
    void store(T& target, const T& value);

    QString m_name;
    // Created in the constructor and not reassigned afterwards. They are children of the preset
    // until its destructor detaches them and schedules their deletion.
    TOutfitColorQmlType* m_pOutfitColor = nullptr;
    TOutfitColorQmlType* m_pMountColor = nullptr;
    // Stored in 16 bits although the properties use int, so an id read back can differ from the
    // one set.
    quint16 m_outfitID = 0;
    quint16 m_mountID = 0;
    quint16 m_summonID = 0;
    bool m_outfitFirstAddOn = false;
    bool m_outfitSecondAddOn = false;
    bool m_isObjectOutfit = false;
};

}  // namespace marok::qmlcomponents
