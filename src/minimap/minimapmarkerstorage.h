#pragma once

#include <QObject>

namespace marok::minimap {

// The player's minimap markers. The markers join this class when the minimap is built; so far
// it keeps only whether they changed since the last save, so that every change made in one
// pass of the event loop leads to one save request.
class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerStorage(QObject* pParent = nullptr);
    ~TMinimapMarkerStorage() override;

    // What a change of the markers does: remember it and ask for a save soon.
    void markMarkersChanged();

Q_SIGNALS:
    // A change wants a save soon.
    void requestDelayedCallback();
    void startSavingMinimapMarkerFileContentToDisk();

public Q_SLOTS:
    // Asks for a save of the markers file when the markers changed since the last one.
    void onDelayedCallback();
    void setMarkersFromMinimapMarkerFile();

private:
    bool m_modified = false;
};

}  // namespace marok::minimap
