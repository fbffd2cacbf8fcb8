#include "shared/survey/systemsurveyvalueretriever.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "main/casenames.h"

#include <gtest/gtest.h>

namespace {

// The value of the first "<key>\t: value" line of /proc/cpuinfo, and how many lines have the key.
QByteArray cpuInfoValue(const QByteArray& key, int* pCount = nullptr)
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray first;
    int count = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != key)
            continue;
        if (count++ == 0)
            first = line.mid(colon + 1).trimmed();
    }
    if (pCount)
        *pCount = count;
    return first;
}

// LXCFS and similar container layers mount their own view over /proc/meminfo.
bool procMeminfoIsVirtualised()
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && fields.at(4) == "/proc/meminfo")
            return true;
    }
    return false;
}

struct TVendorCase
{
    const char* vendorText;
    const char* expectedName;
};
MAROK_PRINT_CASE_AS(TVendorCase, '"' + std::string(testCase.vendorText) + '"')

class CpuVendorNames : public ::testing::TestWithParam<TVendorCase>
{
};

TEST_P(CpuVendorNames, ComeFromTheTable)
{
    EXPECT_EQ(systemsurvey::cpuVendorName(GetParam().vendorText), QString::fromLatin1(GetParam().expectedName));
}

INSTANTIATE_TEST_SUITE_P(
    Vendors, CpuVendorNames,
    ::testing::Values(TVendorCase{"GenuineIntel", "Intel"}, TVendorCase{"AuthenticAMD", "AMD"},
                      TVendorCase{"  Shanghai  ", " Zhaoxin"}, TVendorCase{"E2K MACHINE", "MCST Elbrus"},
                      TVendorCase{"QNXQVMBSQG", "QNX Hypervisor"}, TVendorCase{"XenVMMXenVMM", " Xen HVM"},
                      TVendorCase{"GenuineIntal", "Unknown Manufacturer"},
                      TVendorCase{"genuineintel", "Unknown Manufacturer"}, TVendorCase{"", "Unknown Manufacturer"}),
    [](const ::testing::TestParamInfo<TVendorCase>& info) { return marok::test::caseName(info.param.vendorText); });

struct TVersionCase
{
    int major, minor, micro;
    const char* expected;
};
MAROK_PRINT_CASE_AS(TVersionCase, testCase.expected)

class OperatingSystemVersionTexts : public ::testing::TestWithParam<TVersionCase>
{
};

TEST_P(OperatingSystemVersionTexts, ListTheKnownParts)
{
    EXPECT_EQ(systemsurvey::operatingSystemVersionText(GetParam().major, GetParam().minor, GetParam().micro),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Versions, OperatingSystemVersionTexts,
                         ::testing::Values(TVersionCase{10, 0, 19045, "10.0.19045"}, TVersionCase{10, -1, -1, "10"},
                                           TVersionCase{6, 1, -1, "6.1"}, TVersionCase{-1, -1, -1, ""}),
                         [](const ::testing::TestParamInfo<TVersionCase>& info) {
                             return "version_" + marok::test::caseName(info.param.expected);
                         });

class ThisMachine : public ::testing::Test
{
protected:
    systemsurvey::TSystemSurveyValueRetriever m_retriever;
};

TEST_F(ThisMachine, MemoryIsTheKernelsTotal)
{
    const quint64 total = m_retriever.getTotalPhysicalMemory();
    EXPECT_GT(total, 0u);
    // A container may present a virtualised /proc/meminfo (a memory limit) while sysinfo still
    // reports the host, so the two are compared only where /proc/meminfo is the kernel's own.
    if (procMeminfoIsVirtualised())
        return;
    QFile file(QStringLiteral("/proc/meminfo"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readLine();  // "MemTotal:       16384 kB"
    ASSERT_TRUE(line.startsWith("MemTotal:"));
    const quint64 kilobytes = line.mid(9).trimmed().split(' ').first().toULongLong();
    EXPECT_EQ(total / 1024, kilobytes);
}

TEST_F(ThisMachine, ProcessorAgreesWithTheKernel)
{
    const systemsurvey::TCPUInformation cpu = m_retriever.getCPUInformation();
    // A hypervisor may set the brand string and the kernel's "model name" apart, so only the
    // facts every machine shares are checked: a brand, and a vendor name from the table.
    EXPECT_FALSE(cpu.brand.trimmed().isEmpty());
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(cpu.vendor, systemsurvey::cpuVendorName(cpuInfoValue("vendor_id").constData()));
    EXPECT_EQ(cpu.hasSSE2, cpuInfoValue("flags").split(' ').contains("sse2"));
#endif
#if defined(__x86_64__)
    EXPECT_TRUE(cpu.is64Bit);
#endif
    EXPECT_GE(cpu.logicalProcessors, cpu.cores);
    EXPECT_GE(cpu.cores, cpu.packages);
    EXPECT_GE(cpu.packages, 1);
    // Online processors are counted from their topology files; where the kernel has them, that
    // is one per "processor" line of /proc/cpuinfo.
    if (QFile::exists(QStringLiteral("/sys/devices/system/cpu/cpu0/topology/physical_package_id"))) {
        int processorLines = 0;
        cpuInfoValue("processor", &processorLines);
        EXPECT_EQ(cpu.logicalProcessors, processorLines);
    }
    // Without NUMA support the kernel has no node directory at all.
    if (QDir(QStringLiteral("/sys/devices/system/node")).exists())
        EXPECT_GE(cpu.numaNodes, 1);
    else
        EXPECT_EQ(cpu.numaNodes, 0);
}

TEST_F(ThisMachine, OperatingSystemIsLinuxWithAVersion)
{
    const systemsurvey::TOperatingSystemInformation system = m_retriever.getOperatingSystemInformation();
    EXPECT_EQ(system.family, QStringLiteral("linux"));
    EXPECT_FALSE(system.name.isEmpty());
    EXPECT_TRUE(QSysInfo::kernelVersion().startsWith(system.version)) << system.version.toStdString();
    EXPECT_FALSE(system.version.isEmpty());
}

TEST_F(ThisMachine, OneRecordPerScreen)
{
    const std::vector<systemsurvey::TScreenInformation> screens = m_retriever.getScreenInformation();
    ASSERT_EQ(int(screens.size()), QGuiApplication::screens().size());
    if (!screens.empty()) {
        EXPECT_TRUE(screens.front().isPrimary);
        EXPECT_EQ(screens.front().width, QGuiApplication::primaryScreen()->geometry().width());
    }
}

}  // namespace
