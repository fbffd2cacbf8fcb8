#include "shared/survey/systemsurveyvalueretriever.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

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

struct TVendorCase
{
    const char* vendorText;
    const char* expectedName;
};

class CpuVendorNames : public ::testing::TestWithParam<TVendorCase>
{
};

TEST_P(CpuVendorNames, ComeFromTheTable)
{
    EXPECT_EQ(systemsurvey::cpuVendorName(GetParam().vendorText), QString::fromLatin1(GetParam().expectedName));
}

INSTANTIATE_TEST_SUITE_P(Vendors, CpuVendorNames,
                         ::testing::Values(TVendorCase{"GenuineIntel", "Intel"},
                                           TVendorCase{"AuthenticAMD", "AMD"},
                                           TVendorCase{"  Shanghai  ", " Zhaoxin"},
                                           TVendorCase{"E2K MACHINE", "MCST Elbrus"},
                                           TVendorCase{"QNXQVMBSQG", "QNX Hypervisor"},
                                           TVendorCase{"XenVMMXenVMM", " Xen HVM"},
                                           TVendorCase{"GenuineIntal", "Unknown Manufacturer"},
                                           TVendorCase{"genuineintel", "Unknown Manufacturer"},
                                           TVendorCase{"", "Unknown Manufacturer"}));

struct TVersionCase
{
    int major, minor, micro;
    const char* expected;
};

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
                                           TVersionCase{6, 1, -1, "6.1"}, TVersionCase{-1, -1, -1, ""}));

class ThisMachine : public ::testing::Test
{
protected:
    systemsurvey::TSystemSurveyValueRetriever m_retriever;
};

TEST_F(ThisMachine, MemoryIsTheKernelsTotal)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readLine();  // "MemTotal:       16384 kB"
    ASSERT_TRUE(line.startsWith("MemTotal:"));
    const quint64 kilobytes = line.mid(9).trimmed().split(' ').first().toULongLong();
    EXPECT_GT(m_retriever.getTotalPhysicalMemory(), 0u);
    EXPECT_EQ(m_retriever.getTotalPhysicalMemory() / 1024, kilobytes);
}

TEST_F(ThisMachine, ProcessorAgreesWithTheKernel)
{
    const systemsurvey::TCPUInformation cpu = m_retriever.getCPUInformation();
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(cpu.vendor, systemsurvey::cpuVendorName(cpuInfoValue("vendor_id").constData()));
    EXPECT_NE(cpu.vendor, QStringLiteral("Unknown Manufacturer"));
    EXPECT_EQ(cpu.brand, QString::fromLatin1(cpuInfoValue("model name")).simplified());
    EXPECT_FALSE(cpu.brand.isEmpty());
    EXPECT_EQ(cpu.hasSSE2, cpuInfoValue("flags").split(' ').contains("sse2"));
#endif
#if defined(__x86_64__)
    EXPECT_TRUE(cpu.is64Bit);
#endif
    int processorLines = 0;
    cpuInfoValue("processor", &processorLines);
    EXPECT_EQ(cpu.logicalProcessors, processorLines);
    EXPECT_GE(cpu.cores, cpu.packages);
    EXPECT_GE(cpu.logicalProcessors, cpu.cores);
    EXPECT_GE(cpu.packages, 1);
    EXPECT_GE(cpu.numaNodes, 1);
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
