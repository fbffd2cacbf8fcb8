#pragma once

#include <QQuickItem>

namespace marok::qmlcomponents {

// The tutorial's pointer at one place of the interface; its QML draws the marker, the id tells
// which tutorial step it belongs to.
class TTutorialMarkerQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int markerID READ getMarkerID WRITE setMarkerID NOTIFY markerIDChanged)

public:
    explicit TTutorialMarkerQuickItem(QQuickItem* pParent = nullptr);
    ~TTutorialMarkerQuickItem() override;

    int getMarkerID() const { return m_markerID; }
    void setMarkerID(int markerID);

Q_SIGNALS:
    void markerIDChanged();

private:
    int m_markerID = 0;
};

}  // namespace marok::qmlcomponents
