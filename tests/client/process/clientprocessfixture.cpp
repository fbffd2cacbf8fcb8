/*
 * Builds a throwaway install tree around a copy of the built client, runs that copy as a separate
 * process and reads back what it leaves in its log, options and output streams. runClient covers a
 * whole run that ends by itself; clientEnvironmentOn, startClientProcess and waitForLogLineOf are
 * the separate steps for a test that has to act while the client is still running. Both ways take
 * their paths from the same temporary directory, so SetUp has to succeed first. Xvfb and the
 * client each lead their own process group, which lets teardown end whatever they have spawned as
 * well.
 */
#include "clientprocessfixture.h"

#include "main/checkoutpaths.h"
#include "main/testwaits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace marok::client::test {

namespace {

const QString CLIENT_EXECUTABLE = marok::test::buildPath(QStringLiteral("bin/marok-client"));
const QString SHOWN_PREFIX = QStringLiteral("Shown to the user: ");

}  // namespace

TProcessGroupProcess::~TProcessGroupProcess()
{
    // The base class would end just the direct child, so the group has to be killed while its
    // leader's id is still known.
    if (state() != QProcess::NotRunning)
        killGroup();
}

void TProcessGroupProcess::killGroup()
{
    // The id is 0 when nothing runs, and a kill on group 0 would hit the test's own process group.
    // A negative id addresses the whole group: leader 4711 becomes -4711.
    const qint64 leader = processId();
    if (leader > 0)
        ::kill(-static_cast<pid_t>(leader), SIGKILL);
    // Reaches the leader directly, even if it has not yet entered its own group; the wait then
    // reaps it.
    kill();
    waitForFinished();
}

void TProcessGroupProcess::setupChildProcess()
{
    // In the child, before exec: only async-signal-safe calls.
    ::setpgid(0, 0);
}

TVirtualXDisplay::~TVirtualXDisplay()
{
    stop();
}

bool TVirtualXDisplay::start(int width, int height)
{
    using marok::test::waitLimitMilliseconds;
    // With -displayfd 1 the server picks a free display number itself and writes it to standard
    // output once it accepts connections, so parallel tests do not compete for a number.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(width).arg(height)});
    if (!m_server.waitForStarted(waitLimitMilliseconds()))
        return false;
    QByteArray announced;
    // The number may arrive in pieces, so output is gathered until the newline ends it. The wait
    // keeps the event loop running, which is what fills the process's read buffer.
    const bool ready = QTest::qWaitFor(
        [&] {
            announced += m_server.readAllStandardOutput();
            return announced.contains('\n');
        },
        waitLimitMilliseconds());
    bool isNumber = false;
    const int number = announced.trimmed().toInt(&isNumber);
    if (!ready || !isNumber)
        return false;
    // An announced "99\n" becomes ":99". The name is set on success alone; after a failed start
    // the server may still run until stop() or the destructor ends it.
    m_name = QStringLiteral(":%1").arg(number);
    return true;
}

void TVirtualXDisplay::stop()
{
    if (m_server.state() != QProcess::NotRunning)
        m_server.killGroup();
}

bool TVirtualXDisplay::xdotool(const QStringList& arguments, QByteArray* pOutput) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when the tool could not be started; the caller's output is then left untouched.
    if (!tool.waitForFinished(marok::test::waitLimitMilliseconds()))
        return false;
    if (pOutput != nullptr)
        *pOutput = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString TVirtualXDisplay::visibleWindowOf(const QProcess& process) const
{
    QByteArray windows;
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(process.processId())},
                 &windows))
        return {};
    // Trimming first keeps the final newline from yielding an empty last element. Of several
    // matching windows, the last one listed is taken.
    return QString::fromLatin1(windows.trimmed().split('\n').last());
}

// Graphics resources and assets are left out on purpose of this base state: a test adds them
// itself, and the one about the missing resource file depends on their absence.
void ClientProcessTest::SetUp()
{
    ASSERT_TRUE(m_temporary.isValid());
    ASSERT_TRUE(QDir().mkpath(binDirectory()));
    ASSERT_TRUE(QDir().mkpath(runtimeDirectory()));
    // Qt accepts a runtime directory only when it is private to the user.
    QFile::setPermissions(runtimeDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::copy(CLIENT_EXECUTABLE, binDirectory() + "/marok-client"));
    QFile::setPermissions(binDirectory() + "/marok-client", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir builtBin = QFileInfo(CLIENT_EXECUTABLE).dir();
    ASSERT_TRUE(QFile::copy(builtBin.filePath("client.en"), binDirectory() + "/client.en"));
}

// Copies the files directly inside each folder, without descending. QFile::copy refuses to
// overwrite, so a second call with the same names fails the test.
void ClientProcessTest::installAssets(const QString& sourceBase)
{
    const QDir install(m_temporary.filePath(QStringLiteral("install")));
    for (const QString& directory : {QStringLiteral("assets"), QStringLiteral("sounds")}) {
        const QDir source(QDir(sourceBase).filePath(directory));
        ASSERT_TRUE(install.mkpath(directory));
        for (const QString& name : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name), install.filePath(directory + "/" + name)));
    }
}

void ClientProcessTest::installGraphicsResources()
{
    const QString source = QFileInfo(CLIENT_EXECUTABLE).dir().filePath("graphics_resources.rcc");
    ASSERT_TRUE(QFile::copy(source, graphicsResourcePath()));
}

TClientRun ClientProcessTest::runClient(const QStringList& arguments, EDisplay display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MAROK_EXIT_AFTER_START", "1");
    environment.insert("MAROK_SCREENSHOT_PATH", screenshotPath());
    environment.insert("MAROK_USER_DATA_DIR", userDataDirectory());
    environment.insert("XDG_RUNTIME_DIR", runtimeDirectory());
    // Declared before the client so that it is destroyed after it: the client never loses its
    // display while it is still running.
    TVirtualXDisplay virtualDisplay;
    if (display == EDisplay::VirtualX) {
        if (!virtualDisplay.start(VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT))
            return {};
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", virtualDisplay.name());
        environment.remove("WAYLAND_DISPLAY");
    } else if (display == EDisplay::NoDisplay) {
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
    } else {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    TProcessGroupProcess client;
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(m_temporary.path());
    client.start(binDirectory() + "/marok-client", arguments);
    TClientRun run;
    // On a timeout or a failed start the result keeps its default values, and the output read so
    // far is dropped.
    if (!client.waitForFinished(marok::test::waitLimitMilliseconds(2))) {
        client.killGroup();
        return run;
    }
    // exitCode() has no meaning after a crash, so -2 stands for one; it lies outside the 0 to 255
    // of a normal exit.
    run.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -2;
    run.standardOutput = client.readAllStandardOutput();
    run.standardError = client.readAllStandardError();
    return run;
}

QProcessEnvironment ClientProcessTest::clientEnvironmentOn(const QString& displayName) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("MAROK_USER_DATA_DIR"), userDataDirectory());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory());
    // Values inherited from the tester's shell would otherwise script the run. A test that wants
    // one of these inserts it after this call.
    for (const char* scripted : {"WAYLAND_DISPLAY", "MAROK_EXIT_AFTER_START", "MAROK_SCREENSHOT_PATH",
                                 "MAROK_SCREENSHOT_AT", "MAROK_SCREENSHOT_DELAY_MSEC"})
        environment.remove(QString::fromLatin1(scripted));
    return environment;
}

bool ClientProcessTest::startClientProcess(TProcessGroupProcess& client, const QProcessEnvironment& environment,
                                           const QStringList& arguments)
{
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(m_temporary.path());
    client.start(binDirectory() + QStringLiteral("/marok-client"), arguments);
    return client.waitForStarted(marok::test::waitLimitMilliseconds());
}

// The client must still be running when the line is seen: a line logged by a client that has
// already ended does not count.
bool ClientProcessTest::waitForLogLineOf(const QProcess& client, const QString& line) const
{
    return QTest::qWaitFor(
        [&] { return client.state() == QProcess::Running && QString::fromUtf8(clientLog()).contains(line); },
        marok::test::waitLimitMilliseconds(2));
}

QString ClientProcessTest::sampleRecordingPath()
{
    return QFileInfo(CLIENT_EXECUTABLE).dir().filePath(QStringLiteral("../sessiondumps/sample.sdump"));
}

std::string ClientProcessTest::standardErrorOf(QProcess& client)
{
    // Peeked, not read, so that every failed check of one end shows it.
    const QProcess::ProcessChannel channel = client.readChannel();
    // bytesAvailable() and peek() work on the current read channel, so it is switched first and
    // restored afterwards.
    client.setReadChannel(QProcess::StandardError);
    const QByteArray standardError = client.peek(client.bytesAvailable());
    client.setReadChannel(channel);
    return "standard error:\n" + standardError.toStdString();
}

QByteArray ClientProcessTest::clientLog() const
{
    return readFile(m_temporary.filePath("install/log/client.log"));
}

QStringList ClientProcessTest::textsShownToTheUser() const
{
    // An entry starts with "[ <date> <time> ] " at the start of a line and may span lines.
    static const QRegularExpression ENTRY_START(QStringLiteral("^\\[ \\d{4}-\\d\\d-\\d\\d [^\\]]*\\] "),
                                                QRegularExpression::MultilineOption);
    const QString log = QString::fromUtf8(clientLog());
    QStringList entries;
    QRegularExpressionMatchIterator starts = ENTRY_START.globalMatch(log);
    // -1 means that no entry header has been seen yet, so text before the first header is dropped.
    int previousEnd = -1;
    while (starts.hasNext()) {
        const QRegularExpressionMatch start = starts.next();
        // An entry reaches from the end of its header to the start of the next one, so it can be
        // cut out only when that next header is found; the last entry is added after the loop. Two
        // entries reading "Shown to the user: A\nB" and "X" give the single result "A\nB".
        if (previousEnd >= 0)
            entries.append(log.mid(previousEnd, start.capturedStart() - previousEnd));
        previousEnd = start.capturedEnd();
    }
    if (previousEnd >= 0)
        entries.append(log.mid(previousEnd));
    QStringList shown;
    for (const QString& entry : entries)
        if (entry.startsWith(SHOWN_PREFIX))
            shown.append(entry.mid(SHOWN_PREFIX.size()).trimmed());
    return shown;
}

// The bytes go to disk unchanged, so a test can store damaged JSON as well as valid options.
void ClientProcessTest::writeOptions(const QByteArray& bytes) const
{
    ASSERT_TRUE(QDir().mkpath(optionsDirectory()));
    QFile file(optionsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that is missing or cannot be opened reads as empty, so a log check on it fails with an
// empty text instead of an error.
QByteArray ClientProcessTest::readFile(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes a wildcard pattern and returns bare names sorted by name; a missing directory gives an
// empty list.
QStringList ClientProcessTest::optionsFilesNamed(const QString& pattern) const
{
    return QDir(optionsDirectory()).entryList({pattern}, QDir::Files, QDir::Name);
}

bool ClientProcessTest::virtualDisplayAvailable() const
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

}  // namespace marok::client::test
