/*
 * Collects facts about the hardware and system from Qt, CPUID, sysinfo, the /sys and /proc files
 * and a short-lived OpenGL context. Each getter queries its sources anew and keeps nothing between
 * calls. Missing sources mostly show up as empty texts or zeros, which the parsing helpers pass
 * through without an error path. The CPU getter builds on the virtual processor count and clock
 * getters, so overriding those changes its result too. The OpenGL strings serve both the OpenGL
 * getter and the naming of graphics adapters.
 */
#include "shared/survey/systemsurveyvalueretriever.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>

#include <cstring>
#include <memory>
#include <sys/sysinfo.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define MAROK_HAS_CPUID 1
#endif

namespace systemsurvey {

namespace {

const char* const BRAND_NOT_SUPPORTED = "Acquiring Brand Name not supported";
const QString SYSTEM_DEVICES = QStringLiteral("/sys/devices/system");

struct TOpenGLStrings
{
    // Set only once a context is current, so callers can tell a failed setup from empty strings.
    bool available = false;
    QString version;
    QString renderer;
    int maximumTextureSize = 0;
};

// Creates a context with the default format on an offscreen surface and reads its strings.
TOpenGLStrings readOpenGLStrings()
{
    TOpenGLStrings strings;
    // Offscreen surfaces need a QGuiApplication and may have to be created on its thread. The cast
    // comes first: without an application it yields null and the thread comparison, which
    // dereferences the instance, is skipped.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return strings;
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return strings;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, which may differ from the one
    // requested, so that the two are compatible in makeCurrent.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return strings;
    QOpenGLFunctions* pFunctions = context.functions();
    strings.available = true;
    strings.version = QString::fromLatin1(reinterpret_cast<const char*>(pFunctions->glGetString(GL_VERSION)));
    strings.renderer = QString::fromLatin1(reinterpret_cast<const char*>(pFunctions->glGetString(GL_RENDERER)));
    GLint maximumTextureSize = 0;
    pFunctions->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximumTextureSize);
    strings.maximumTextureSize = maximumTextureSize;
    // The context is released while the surface still exists; at the return the locals are
    // destroyed in reverse order, the surface first.
    context.doneCurrent();
    return strings;
}

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    // Trimming drops the newline that ends /sys values. A file that cannot be opened gives an
    // empty array, which the callers' number conversions turn into 0.
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024).trimmed() : QByteArray();
}

// The numbered entries "<prefix><n>" of a directory, e.g. cpu0, cpu1, node0.
QStringList numberedEntries(const QString& directory, const QString& prefix)
{
    // The anchors and the digits keep out neighbours such as cpufreq and cpuidle beside cpu0, or
    // the connector card0-DP-1 beside card0.
    const QRegularExpression pattern(QStringLiteral("^%1\\d+$").arg(prefix));
    QStringList entries;
    for (const QString& entry : QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pattern.match(entry).hasMatch())
            entries << QDir(directory).filePath(entry);
    }
    return entries;
}

#ifdef MAROK_HAS_CPUID
struct TCpuidRegisters
{
    // The brand text is copied straight out of this struct as 16 bytes, so the registers must stay
    // in this order with nothing between them.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

bool cpuid(unsigned leaf, TCpuidRegisters& registers)
{
    // The top bit of the leaf selects the basic or the extended range, each with its own maximum.
    // For leaf 0x80000001 the extended maximum is asked for; a leaf above it is refused and the
    // registers stay unchanged.
    if (static_cast<unsigned>(__get_cpuid_max(leaf & 0x80000000u, nullptr)) < leaf)
        return false;
    __cpuid(leaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
    return true;
}
#endif

}  // namespace

QString cpuVendorName(const char* vendorText)
{
    static const struct
    {
        const char* vendorText;
        const char* name;
    } VENDORS[] = {
        {"AMDisbetter!", "AMD"},          {"AuthenticAMD", "AMD"},
        {"CentaurHauls", "Centaur"},      {"CyrixInstead", "Cyrix"},
        {"GenuineIntel", "Intel"},        {"TransmetaCPU", "Transmeta"},
        {"GenuineTMx86", "Transmeta"},    {"Geode by NSC", "National Semiconductor"},
        {"NexGenDriven", "NexGen"},       {"RiseRiseRise", "Rise"},
        {"SiS SiS SiS ", "SiS"},          {"UMC UMC UMC ", "UMC"},
        {"VIA VIA VIA ", "VIA"},          {"Vortex86 SoC", " Vortex"},
        {"  Shanghai  ", " Zhaoxin"},     {"HygonGenuine", "Hygon"},
        {"E2K MACHINE", "MCST Elbrus"},   {"MiSTer AO486", "ao486 CPU"},
        {"bhyve bhyve ", "bhyve"},        {" KVMKVMKVM  ", "KVM"},
        {"TCGTCGTCGTCG", "QEMU"},         {"Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC"},
        {" lrpepyh  vr", "Parallels"},    {"VMwareVMware", "VMware"},
        {"XenVMMXenVMM", " Xen HVM"},     {"ACRNACRNACRN", "Project ACRN"},
        {"QNXQVMBSQG", "QNX Hypervisor"},
    };
    // The whole text must match, case and padding included: "SiS SiS SiS " is found only with its
    // final space.
    for (const auto& vendor : VENDORS) {
        if (std::strcmp(vendorText, vendor.vendorText) == 0)
            return QString::fromLatin1(vendor.name);
    }
    return QStringLiteral("Unknown Manufacturer");
}

QString operatingSystemVersionText(int major, int minor, int micro)
{
    // A negative number marks an unknown part. The parts are filled from the left: 6, 8, -1 gives
    // "6.8" and 6, -1, -1 gives "6".
    if (major < 0 && minor < 0 && micro < 0)
        return {};
    QString text = QString::number(major);
    if (minor >= 0 || micro >= 0)
        text += QLatin1Char('.') + QString::number(minor);
    if (micro >= 0)
        text += QLatin1Char('.') + QString::number(micro);
    return text;
}

TSystemSurveyValueRetriever::~TSystemSurveyValueRetriever() = default;

std::vector<TScreenInformation> TSystemSurveyValueRetriever::getScreenInformation() const
{
    std::vector<TScreenInformation> screens;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return screens;
    const QScreen* pPrimary = QGuiApplication::primaryScreen();
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        const QRect geometry = pScreen->geometry();
        // QRect's right and bottom are the last coordinates inside the rectangle, hence the + 1: 0
        // to 1919 is a width of 1920. The refresh rate is cut to a whole number, so 59.94 becomes
        // 59.
        screens.push_back({geometry.right() - geometry.left() + 1, geometry.bottom() - geometry.top() + 1,
                           pScreen == pPrimary, int(pScreen->refreshRate())});
    }
    return screens;
}

TCPUInformation TSystemSurveyValueRetriever::getCPUInformation() const
{
    TCPUInformation information;
    // Vendor and brand get their fallback texts first; these stand when CPUID is not compiled in
    // or a leaf is not supported.
    information.vendor = cpuVendorName("");
    information.brand = QString::fromLatin1(BRAND_NOT_SUPPORTED);
#ifdef MAROK_HAS_CPUID
    TCpuidRegisters registers;
    if (cpuid(0, registers)) {
        // Twelve characters and a terminating null. The vendor text is spread over EBX, EDX and
        // ECX in that order: "Genu", "ineI", "ntel". Copying in register order would scramble it.
        char vendorText[13] = {};
        std::memcpy(vendorText, &registers.ebx, 4);
        std::memcpy(vendorText + 4, &registers.edx, 4);
        std::memcpy(vendorText + 8, &registers.ecx, 4);
        information.vendor = cpuVendorName(vendorText);
    }
    if (cpuid(1, registers)) {
        information.hasSSE = (registers.edx >> 25) & 1;
        information.hasSSE2 = (registers.edx >> 26) & 1;
    }
    // This bit tells what the processor can do, not whether the running system or process is
    // 64-bit.
    if (cpuid(0x80000001u, registers))
        information.is64Bit = (registers.edx >> 29) & 1;
    // The brand text fills three leaves of 16 bytes, 0x80000002 to 0x80000004. Checking for the
    // last one covers all three, so the results of the calls in the loop need no check. The 49th
    // byte ends the string.
    if (static_cast<unsigned>(__get_cpuid_max(0x80000000u, nullptr)) >= 0x80000004u) {
        char brand[49] = {};
        for (unsigned leaf = 0; leaf < 3; ++leaf) {
            cpuid(0x80000002u + leaf, registers);
            std::memcpy(brand + 16 * leaf, &registers, 16);
        }
        // Some processors pad the brand with spaces; simplified trims the ends and reduces inner
        // runs to one space.
        information.brand = QString::fromLatin1(brand).simplified();
    }
#endif
    getProcessorCounts(information.numaNodes, information.packages, information.cores, information.logicalProcessors);
    information.maximumMHz = getMaximumProcessorMHz();
    return information;
}

TOpenGLInformation TSystemSurveyValueRetriever::getOpenGLInformation() const
{
    const TOpenGLStrings strings = readOpenGLStrings();
    if (!strings.available) {
        qCritical("TOpenGLValueRetriever::getOpenGLInformation: Failed to create a GL context.");
        return {};
    }
    return {strings.version, strings.maximumTextureSize};
}

TOperatingSystemInformation TSystemSurveyValueRetriever::getOperatingSystemInformation() const
{
    // The kernel's version stands for the system's on Linux, where Qt knows no system version.
    const QVersionNumber kernelVersion = QVersionNumber::fromString(QSysInfo::kernelVersion());
    // Absent segments become -1, the mark for an unknown part. A kernel version "6.8.0-45-generic"
    // is parsed up to the first text that is no number, giving 6, 8 and 0.
    const auto segment = [&](int index) {
        return index < kernelVersion.segmentCount() ? kernelVersion.segmentAt(index) : -1;
    };
    return {QSysInfo::kernelType(), QSysInfo::prettyProductName(),
            operatingSystemVersionText(segment(0), segment(1), segment(2)), QSysInfo::currentCpuArchitecture()};
}

quint64 TSystemSurveyValueRetriever::getTotalPhysicalMemory() const
{
    // The struct keyword is required because a function of the same name hides the type.
    struct sysinfo information
    {
    };
    if (sysinfo(&information) != 0)
        return 0;
    // totalram counts units of mem_unit bytes: 4194304 units of 4096 bytes are 16 GiB. Widening
    // before the multiplication prevents overflow where unsigned long has 32 bits.
    return quint64(information.totalram) * information.mem_unit;
}

void TSystemSurveyValueRetriever::getProcessorCounts(int& numaNodes, int& packages, int& cores,
                                                     int& logicalProcessors) const
{
    numaNodes = numberedEntries(SYSTEM_DEVICES + QStringLiteral("/node"), QStringLiteral("node")).size();
    // Sets count distinct ids: hardware threads of one core share both ids and collapse into one
    // entry. Two packages of four cores with two threads each give 16 logical processors, 8 cores
    // and 2 packages.
    QSet<QByteArray> packageIds;
    QSet<QByteArray> coreIds;
    logicalProcessors = 0;
    for (const QString& processor : numberedEntries(SYSTEM_DEVICES + QStringLiteral("/cpu"), QStringLiteral("cpu"))) {
        const QByteArray packageId = readSmallFile(processor + QStringLiteral("/topology/physical_package_id"));
        if (packageId.isEmpty())
            continue;  // offline
        ++logicalProcessors;
        packageIds.insert(packageId);
        // Core ids can repeat from one package to the next, so the package id is made part of the
        // key.
        coreIds.insert(packageId + ':' + readSmallFile(processor + QStringLiteral("/topology/core_id")));
    }
    packages = packageIds.size();
    cores = coreIds.size();
}

double TSystemSurveyValueRetriever::getMaximumProcessorMHz() const
{
    double maximum = 0.0;
    // cpuinfo_max_freq is in kHz, so 3600000 becomes 3600 MHz. The highest value wins, since cores
    // may differ; a missing file counts as 0.
    for (const QString& processor : numberedEntries(SYSTEM_DEVICES + QStringLiteral("/cpu"), QStringLiteral("cpu")))
        maximum = qMax(maximum,
                       readSmallFile(processor + QStringLiteral("/cpufreq/cpuinfo_max_freq")).toDouble() / 1000.0);
    if (maximum > 0.0)
        return maximum;
    // Without frequency scaling (virtual machines) the current clocks are all there is.
    QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuInfo.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : cpuInfo.readAll().split('\n')) {
        // A line such as "cpu MHz : 2400.000" is cut after the colon and trimmed before
        // conversion. Text that is no number converts to 0 and cannot raise the maximum.
        if (line.startsWith("cpu MHz"))
            maximum = qMax(maximum, line.mid(line.indexOf(':') + 1).trimmed().toDouble());
    }
    return maximum;
}

std::vector<TGPUInformation> TSystemSurveyValueRetriever::getGPUInformation() const
{
    std::vector<TGPUInformation> adapters;
    for (const QString& card : numberedEntries(QStringLiteral("/sys/class/drm"), QStringLiteral("card"))) {
        const QString device = card + QStringLiteral("/device");
        TGPUInformation adapter;
        // Base 16 accepts the 0x prefix these files carry, so "0x1234" is read as 4660.
        adapter.vendorId = readSmallFile(device + QStringLiteral("/vendor")).toUInt(nullptr, 16);
        adapter.deviceId = readSmallFile(device + QStringLiteral("/device")).toUInt(nullptr, 16);
        adapter.adapterRAM = readSmallFile(device + QStringLiteral("/mem_info_vram_total")).toULongLong();
        // The driver entry is a symbolic link whose last path component is the driver's name;
        // without a link the name is empty.
        const QString driver =
            QFileInfo(device + QStringLiteral("/driver")).symLinkTarget().section(QLatin1Char('/'), -1);
        adapter.driverVersion = QString::fromLatin1(
            readSmallFile(QStringLiteral("/sys/module/%1/version").arg(driver)));
        // Ids are padded to four hex digits: driver "abc" with ids 0x1234 and 0x5 gives "abc
        // 1234:0005".
        adapter.name = QStringLiteral("%1 %2:%3")
                           .arg(driver.isEmpty() ? QStringLiteral("display adapter") : driver)
                           .arg(adapter.vendorId, 4, 16, QLatin1Char('0'))
                           .arg(adapter.deviceId, 4, 16, QLatin1Char('0'));
        adapters.push_back(adapter);
    }
    // OpenGL names the adapter it draws on; with one device that is the one found above.
    const TOpenGLStrings strings = readOpenGLStrings();
    if (strings.available && !strings.renderer.isEmpty()) {
        // With several adapters nothing here tells which one OpenGL draws on, so they keep their
        // composed names. With none found, the renderer becomes the only entry, with zero ids and
        // memory and the OpenGL version text as its driver version.
        if (adapters.size() == 1)
            adapters.front().name = strings.renderer;
        else if (adapters.empty())
            adapters.push_back({strings.renderer, 0, 0, 0, strings.version});
    }
    return adapters;
}

}  // namespace systemsurvey
