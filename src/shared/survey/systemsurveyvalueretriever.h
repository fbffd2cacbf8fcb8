#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace systemsurvey {

struct TScreenInformation
{
    int width = 0;
    int height = 0;
    bool isPrimary = false;
    int refreshRate = 0;
};

struct TCPUInformation
{
    QString vendor;
    QString brand;
    bool is64Bit = false;
    bool hasSSE = false;
    bool hasSSE2 = false;
    int numaNodes = 0;
    int packages = 0;
    int cores = 0;
    int logicalProcessors = 0;
    double maximumMHz = 0.0;
};

struct TOpenGLInformation
{
    QString version;
    int maximumTextureSize = 0;
};

struct TOperatingSystemInformation
{
    QString family;
    QString name;
    QString version;
    QString cpuArchitecture;
};

struct TGPUInformation
{
    QString name;
    quint64 adapterRAM = 0;
    quint32 vendorId = 0;
    quint32 deviceId = 0;
    QString driverVersion;
};

// Facts about the machine. Every operation returns what it could find (empty texts, zeros,
// empty lists otherwise) and never throws. On Linux the facts come from the CPUID instruction,
// sysinfo(2), /sys (processor topology, clock, NUMA nodes, DRM graphics devices) and OpenGL.
// getScreenInformation and getOpenGLInformation belong to the GUI thread.
class TSystemSurveyValueRetriever
{
public:
    virtual ~TSystemSurveyValueRetriever();

    virtual std::vector<TScreenInformation> getScreenInformation() const;
    virtual TCPUInformation getCPUInformation() const;
    virtual TOpenGLInformation getOpenGLInformation() const;
    virtual TOperatingSystemInformation getOperatingSystemInformation() const;
    virtual quint64 getTotalPhysicalMemory() const;
    virtual void getProcessorCounts(int& numaNodes, int& packages, int& cores, int& logicalProcessors) const;
    virtual double getMaximumProcessorMHz() const;
    virtual std::vector<TGPUInformation> getGPUInformation() const;
};

// The vendor name of a CPUID vendor text, "Unknown Manufacturer" for any text not in the table.
QString cpuVendorName(const char* vendorText);
// "major[.minor[.micro]]" with the parts that are known (not negative); empty when none is.
QString operatingSystemVersionText(int major, int minor, int micro);

}  // namespace systemsurvey
