#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::gamewindow {

// One inspected object as the inspection dialogs show it.
struct TInspectObjectData
{
    // The inventory position when the server names none.
    static constexpr int NO_INVENTORY_POSITION = 99;

    TInspectObjectData() = default;
    // Copies of every field, in field order; the appearance gains a second owner.
    TInspectObjectData(const QString& name, const int& inventoryPosition,
                       const std::vector<std::pair<QString, QString>>& details,
                       const std::shared_ptr<marok::appearances::TAppearanceInstance>& appearanceInstance,
                       const QString& countText, const std::vector<quint32>& values)
        : name(name)
        , inventoryPosition(inventoryPosition)
        , details(details)
        , appearanceInstance(appearanceInstance)
        , countText(countText)
        , values(values)
    {
    }

    QString name;
    // The protocol's 1 (head) .. 13 (blessings), unchanged.
    int inventoryPosition = NO_INVENTORY_POSITION;
    // (label, text) pairs in message order.
    std::vector<std::pair<QString, QString>> details;
    std::shared_ptr<marok::appearances::TAppearanceInstance> appearanceInstance;
    // The decimal count of a stack of more than one, else empty.
    QString countText;
    // The icon ids of the object's imbuements, in message order.
    std::vector<quint32> values;
};

}  // namespace marok::gamewindow

Q_DECLARE_METATYPE(marok::gamewindow::TInspectObjectData)
Q_DECLARE_METATYPE(std::vector<marok::gamewindow::TInspectObjectData>)
