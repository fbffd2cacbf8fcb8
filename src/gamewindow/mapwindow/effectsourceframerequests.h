#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <vector>

class QQuickWindow;

namespace marok::gamewindow {

// Keeps live shader effect sources from asking for a second whole-window frame after each change
// of their source. A source's texture, when its item's nodes change during a frame's
// synchronisation, asks the source item for an update; the effect that samples it grabs the new
// texture in that same frame already, so the update only draws the unchanged picture once more
// (under the software rasteriser, as long again as the frame that showed the change). The
// request is cut between each source's texture and its item, on the render thread, once per
// texture: a texture made anew after the scene graph was lost is cut again.
class TEffectSourceFrameRequests : public QObject
{
    Q_OBJECT

public:
    explicit TEffectSourceFrameRequests(std::vector<QQuickItem*> sources);
    ~TEffectSourceFrameRequests() override;

private:
    void followWindow(QQuickWindow* pWindow);
    void cutRequestsOfNewTextures();

    struct TSource
    {
        QPointer<QQuickItem> pItem;
        QPointer<QObject> pCutTexture;
    };
    std::vector<TSource> m_sources;
    QPointer<QQuickWindow> m_pWindow;
    QMetaObject::Connection m_beforeRendering;
};

}  // namespace marok::gamewindow
