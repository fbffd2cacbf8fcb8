// Cost of the one-pixel-border provider bringing small bordered images to a window-sized
// 800 x 600, beside a bare QPainter nine-part fill of the same image as the baseline.
#include "../guibenchmarkmain.h"
#include "shared/images/optimized1pixelborderimageprovider.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// With a border of one pixel on each side, the parts to fill are strips of 798 and 598 pixels and
// a middle of 798 x 598.
const QSize TARGET_SIZE(800, 600);

QString resourceId(int64_t side)
{
    return QStringLiteral("/bench/border%1.png").arg(side);
}

void providerRequest(benchmark::State& state)
{
    marok::shared::TOptimized1PixelBorderImageProvider provider;
    const QString id = resourceId(state.range(0));
    // Starts out invalid, so the check after the loop also fails when no request writes to it.
    QSize size;
    for (auto _ : state) {
        QImage image = provider.requestImage(id, &size, TARGET_SIZE);
        benchmark::DoNotOptimize(image);
    }
    if (size != TARGET_SIZE)
        state.SkipWithError("the provider did not give the requested size");
}
BENCHMARK(providerRequest)->Arg(3)->Arg(32);

// The same nine parts drawn with QPainter's own tiled and stretched image draws.
void bareNinePartFill(benchmark::State& state)
{
    // The colon turns the provider's id into a Qt resource path: side 3 reads
    // ":/bench/border3.png".
    const QImage source(QStringLiteral(":") + resourceId(state.range(0)));
    if (source.isNull()) {
        state.SkipWithError("the source image is missing");
        return;
    }
    const int w = source.width();
    const int h = source.height();
    const int W = TARGET_SIZE.width();
    const int H = TARGET_SIZE.height();
    for (auto _ : state) {
        // The new image's pixels are uninitialised, so the nine parts together must cover all of
        // it: 1 + 798 + 1 columns by 1 + 598 + 1 rows.
        QImage target(TARGET_SIZE, source.format());
        QPainter painter(&target);
        // Source mode overwrites the target. The default mode would blend translucent source
        // pixels with the uninitialised ones.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), source, QRect(0, 0, 1, 1));
        painter.drawImage(QPoint(W - 1, 0), source, QRect(w - 1, 0, 1, 1));
        painter.drawImage(QPoint(0, H - 1), source, QRect(0, h - 1, 1, 1));
        painter.drawImage(QPoint(W - 1, H - 1), source, QRect(w - 1, h - 1, 1, 1));
        // The copy and the pixmap conversion are timed too. A source of 32 gives a strip of 30
        // pixels, repeated 19 times plus 28 pixels to fill 598; a source of 3 repeats a single
        // pixel.
        painter.drawTiledPixmap(QRect(0, 1, 1, H - 2), QPixmap::fromImage(source.copy(0, 1, 1, h - 2)));
        painter.drawTiledPixmap(QRect(W - 1, 1, 1, H - 2), QPixmap::fromImage(source.copy(w - 1, 1, 1, h - 2)));
        painter.drawTiledPixmap(QRect(1, 0, W - 2, 1), QPixmap::fromImage(source.copy(1, 0, w - 2, 1)));
        painter.drawTiledPixmap(QRect(1, H - 1, W - 2, 1), QPixmap::fromImage(source.copy(1, h - 1, w - 2, 1)));
        painter.drawTiledPixmap(QRect(1, 1, W - 2, H - 2), QPixmap::fromImage(source.copy(1, 1, w - 2, h - 2)));
        painter.end();
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(bareNinePartFill)->Arg(3)->Arg(32);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
