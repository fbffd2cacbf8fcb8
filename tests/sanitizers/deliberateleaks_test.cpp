// The project's leak suppressions hide only third-party allocations: a child that leaks on
// purpose in a window's expose event, an item's paint node update and a material's state update
// (helper/deliberateleaks.cpp) runs with them, and LeakSanitizer must report all three leaks and
// nothing else. Run in the sanitized build only.
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/testwaits.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TDeliberateLeakRun
{
    bool finished = false;
    QString standardOutput;
    QString standardError;
    // Each report LeakSanitizer printed, from "Direct leak" or "Indirect leak" to its last frame.
    QStringList leakReports;
};

QStringList leakReportsIn(const QString& standardError)
{
    static const QRegularExpression reportStart(QStringLiteral("^(Direct|Indirect) leak of "),
                                                QRegularExpression::MultilineOption);
    QStringList reports;
    QRegularExpressionMatchIterator starts = reportStart.globalMatch(standardError);
    QList<int> offsets;
    while (starts.hasNext())
        offsets.append(starts.next().capturedStart());
    for (int i = 0; i < offsets.size(); ++i) {
        const int end = i + 1 < offsets.size() ? offsets.at(i + 1) : standardError.indexOf(QStringLiteral("SUMMARY:"));
        reports.append(standardError.mid(offsets.at(i), end < 0 ? -1 : end - offsets.at(i)));
    }
    return reports;
}

// On a virtual display of its own, with the suppressions and stacks of the sanitized test run.
TDeliberateLeakRun runDeliberateLeaks()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));
    environment.insert(QStringLiteral("GALLIUM_DRIVER"), QStringLiteral("softpipe"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1:fast_unwind_on_malloc=0"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=%1:print_suppressions=0")
                           .arg(marok::test::sourcePath(QStringLiteral("tests/sanitizers/leaks.supp"))));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("bash"),
                {marok::test::sourcePath(QStringLiteral("scripts/with-virtual-display")),
                 marok::test::buildPath(QStringLiteral("tests/bin/marok_deliberate_leaks"))});
    TDeliberateLeakRun run;
    run.finished = child.waitForFinished(marok::test::waitLimitMilliseconds(2));
    if (!run.finished)
        child.kill();
    run.standardOutput = QString::fromLocal8Bit(child.readAllStandardOutput());
    run.standardError = QString::fromLocal8Bit(child.readAllStandardError());
    run.leakReports = leakReportsIn(run.standardError);
    return run;
}

const TDeliberateLeakRun& deliberateLeakRun()
{
    static const TDeliberateLeakRun s_run = runDeliberateLeaks();
    return s_run;
}

struct TDeliberateLeakCase
{
    const char* name;
    // The overridden function that leaks, as the report's frame names it.
    const char* function;
};
MAROK_PRINT_CASE_AS(TDeliberateLeakCase, testCase.name)

class DeliberateLeakTest : public ::testing::TestWithParam<TDeliberateLeakCase>
{
};

TEST_P(DeliberateLeakTest, IsReportedDespiteTheProjectsSuppressions)
{
    const TDeliberateLeakRun& run = deliberateLeakRun();
    ASSERT_TRUE(run.finished) << run.standardError.toStdString();
    ASSERT_TRUE(run.standardOutput.contains(QStringLiteral("drew with OpenGL")))
        << "the child never drew its material: " << run.standardError.toStdString();
    const QRegularExpression frame(
        QStringLiteral(" in \\S*\\b%1\\b.* \\S*deliberateleaks\\.cpp:").arg(QString::fromLatin1(GetParam().function)));
    const bool reported = std::any_of(run.leakReports.cbegin(), run.leakReports.cend(),
                                      [&frame](const QString& report) { return frame.match(report).hasMatch(); });
    EXPECT_TRUE(reported) << "no leak report names " << GetParam().function << " among these:\n"
                          << run.standardError.toStdString();
}

INSTANTIATE_TEST_SUITE_P(InCodeOfOursThatQtCalls, DeliberateLeakTest,
                         ::testing::Values(TDeliberateLeakCase{"WindowExposeEvent", "exposeEvent"},
                                           TDeliberateLeakCase{"ItemUpdatePaintNode", "updatePaintNode"},
                                           TDeliberateLeakCase{"MaterialShaderUpdateState", "updateState"}),
                         marok::test::TCaseNameMember());

// Everything else the child allocates is freed, or held by Qt and the graphics driver to the end
// (the driver is kept loaded for that), or suppressed as a third-party leak: a fourth report is a
// leak no suppression or kept driver covers, and would fail every program that meets it.
TEST(DeliberateLeaksChildTest, HasNoReportBesideItsOwnThree)
{
    const TDeliberateLeakRun& run = deliberateLeakRun();
    ASSERT_TRUE(run.finished) << run.standardError.toStdString();
    EXPECT_EQ(run.leakReports.size(), 3) << run.standardError.toStdString();
}

}  // namespace
