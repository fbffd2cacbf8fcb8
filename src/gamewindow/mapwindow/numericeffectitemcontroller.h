#pragma once

#include "qmlcomponents/qmlincubation.h"
#include "renderer/numericaleffectrenderprovider.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QQuickItem;

namespace marok::worldmap {

// The numbers of one field for its QML item: the item reads the count and each number's text,
// colour and progress, and lays them out itself.
class TNumericEffecstItemController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(int itemCount READ getItemCount NOTIFY itemsChanged)

public:
    TNumericEffecstItemController(std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator,
                                  QQuickItem* pOverlay);
    ~TNumericEffecstItemController() override;

    Q_INVOKABLE QString getTextForIndex(int Index) const;
    Q_INVOKABLE QColor getColorForIndex(int Index) const;
    Q_INVOKABLE double getEffectPercentForIndex(int Index) const;

    QString getText() const { return m_text; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    QPoint getPosition() const { return m_position; }
    QQuickItem* item() const { return m_item.item(); }

    // Moves the item (when there is one) to the overlay point.
    void setPosition(const QPoint& position);
    void setItems(const std::vector<effects::TNumericalEffectRenderEntry>& items);
    // Takes the item once its creation finished.
    void takeItemWhenReady();

Q_SIGNALS:
    void itemsChanged();

private:
    const effects::TNumericalEffectRenderEntry* entryAt(int index) const;

    QPoint m_position;
    qmlcomponents::TIncubatedQuickItem m_item;
    QQuickItem* m_pOverlay;
    QString m_text;
    std::vector<effects::TNumericalEffectRenderEntry> m_items;
};

}  // namespace marok::worldmap
