// Six full-HD frames (a backlog of five and the event's frame) written as PNG files: once through
// the screenshot manager's save path (names, the confined screenshots directory, atomic writes)
// and once with a bare QImage::save into a plain directory. The first should cost at most 1.2
// times the second.
#include "qtbenchmarkmain.h"

#include "screenshot/screenshotfilenames.h"
#include "screenshot/screenshotsaver.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int SCREENSHOT_BENCH_FRAMES = 6;

// A frame with gradients and shapes, so that the encoder has the work of a game scene.
QVector<QImage> screenshotBenchFrames()
{
    QVector<QImage> frames;
    for (int frame = 0; frame < SCREENSHOT_BENCH_FRAMES; ++frame) {
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1920, 1080);
        gradient.setColorAt(0, QColor(20 + frame * 10, 60, 90));
        gradient.setColorAt(1, QColor(200, 180 - frame * 10, 40));
        painter.fillRect(image.rect(), gradient);
        for (int tile = 0; tile < 600; ++tile)
            painter.fillRect((tile * 97 + frame * 13) % 1888, (tile * 53) % 1048, 32, 32,
                             QColor::fromHsv((tile * 7) % 360, 160, 200));
        frames.append(image);
    }
    return frames;
}

void BM_ScreenshotManagerSavePath(benchmark::State& state)
{
    QTemporaryDir base;
    const auto pFileSystem = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    marok::screenshot::TScreenshotSaveJob job;
    job.images = screenshotBenchFrames();
    job.fileNames = marok::screenshot::screenshotFileNames(QDateTime::currentDateTimeUtc(), QStringLiteral("Bench"),
                                                           QStringLiteral("LevelUp"), SCREENSHOT_BENCH_FRAMES);
    for (auto _ : state) {
        const auto result = marok::screenshot::saveScreenshotFiles(pFileSystem, job);
        if (!result.saved)
            state.SkipWithError(result.errorText.toStdString().c_str());
    }
}
BENCHMARK(BM_ScreenshotManagerSavePath)->Unit(benchmark::kMillisecond);

void BM_BareQImageSave(benchmark::State& state)
{
    QTemporaryDir base;
    const QVector<QImage> frames = screenshotBenchFrames();
    for (auto _ : state) {
        for (int frame = 0; frame < frames.size(); ++frame) {
            if (!frames.at(frame).save(QDir(base.path()).filePath(QStringLiteral("frame_%1.png").arg(frame)), "PNG"))
                state.SkipWithError("the frame could not be saved");
        }
    }
}
BENCHMARK(BM_BareQImageSave)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_APPLICATION(QGuiApplication)
