#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace marok::client::test {

// A process that leads a process group of its own, so that everything it starts can be ended
// with it.
class TProcessGroupProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~TProcessGroupProcess() override;

    // Kills the whole group and waits for the leader.
    void killGroup();

protected:
    void setupChildProcess() override;
};

// An X server of the test's own, on the display number it picked; the client and xdotool
// share it.
class TVirtualXDisplay
{
public:
    ~TVirtualXDisplay();

    bool start(int width, int height);
    // Ends the X server under whatever runs on it, as when a display goes away.
    void stop();

    const QString& name() const { return m_name; }

    // Runs xdotool on this display; true when it succeeded.
    bool xdotool(const QStringList& arguments, QByteArray* pOutput = nullptr) const;
    // The visible window of the process, once it has one (an X window id as text), or an empty
    // text when none came.
    QString visibleWindowOf(const QProcess& process) const;

private:
    TProcessGroupProcess m_server;
    QString m_name;
};

struct TClientRun
{
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// The client executable copied into a temporary install tree, <tmp>/install/bin, with the
// user-data directory <tmp>/userdata, run the way a user starts it.
class ClientProcessTest : public ::testing::Test
{
protected:
    // NoDisplay: the desktop platform with no display to open, as on a server without X.
    enum class EDisplay { Offscreen, VirtualX, NoDisplay };

    // The screen of the virtual X display.
    static constexpr int VIRTUAL_SCREEN_WIDTH = 1280;
    static constexpr int VIRTUAL_SCREEN_HEIGHT = 1024;

    void SetUp() override;

    void installGraphicsResources();
    // Copies the assets and sounds of an asset set (the kit's folder or one of its variants).
    void installAssets(const QString& sourceBase);

    // Offscreen draws no frame that can be grabbed; the start screen is checked on a virtual X
    // display, as the run script starts the client on a machine without one. A run that does
    // not end in time is killed with everything it started and yields exit code -1.
    TClientRun runClient(const QStringList& arguments = {}, EDisplay display = EDisplay::Offscreen);

    // The environment of a client on that X display, with this test's user data, and no
    // scripted screenshot or close.
    QProcessEnvironment clientEnvironmentOn(const QString& displayName) const;
    // Starts the installed client without waiting for its end; false when it did not start.
    bool startClientProcess(TProcessGroupProcess& client, const QProcessEnvironment& environment,
                            const QStringList& arguments = {});
    // Whether client.log comes to hold `line` while the client runs.
    bool waitForLogLineOf(const QProcess& client, const QString& line) const;

    QByteArray clientLog() const;
    // What the client wrote to its standard error (a sanitizer's report goes there, not into the
    // log), for the message of a failed check of its end.
    static std::string standardErrorOf(QProcess& client);
    // The texts the client logged as shown to the user, in order.
    QStringList textsShownToTheUser() const;

    void writeOptions(const QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;
    // The files beside clientoptions.json whose names match `pattern`.
    QStringList optionsFilesNamed(const QString& pattern) const;
    bool virtualDisplayAvailable() const;

    // The recorded world entry that --sessiondump plays into the game screen, as the build wrote it.
    static QString sampleRecordingPath();

    QString binDirectory() const { return m_temporary.filePath("install/bin"); }
    QString graphicsResourcePath() const { return binDirectory() + "/graphics_resources.rcc"; }
    QString userDataDirectory() const { return m_temporary.filePath("userdata"); }
    QString optionsDirectory() const { return userDataDirectory() + "/conf"; }
    QString optionsPath() const { return optionsDirectory() + "/clientoptions.json"; }
    QString runtimeDirectory() const { return m_temporary.filePath("runtime"); }
    QString screenshotPath() const { return m_temporary.filePath("window.png"); }

    QTemporaryDir m_temporary;
};

}  // namespace marok::client::test
