/*
 * Forwards to one owned TZlibInflateWrapper and turns its failures into exceptions. Both inflate
 * overloads end in inflateInto, which throws on a nonzero status, whereas initialise hands its
 * status back for the caller to check.
 */
#include "shared/compression/compressionhelper.h"

#include <stdexcept>
#include <vector>

namespace shared {

TCompressionHelper::TCompressionHelper()
    : m_pInflater(std::make_unique<TZlibInflateWrapper>())
{
}

TCompressionHelper::~TCompressionHelper() = default;

QByteArray TCompressionHelper::inflate(const QByteArray& bytes)
{
    return inflate(bytes.constData(), bytes.size());
}

QByteArray TCompressionHelper::inflate(const char* pBytes, int size)
{
    QByteArray output;
    // Failure leaves through the exception, so a returned array, even an empty one, means the
    // inflater reported status 0.
    inflateInto(pBytes, size, output);
    return output;
}

void TCompressionHelper::inflateInto(const char* pBytes, int size, QByteArray& output)
{
    if (m_pInflater->inflate(pBytes, static_cast<unsigned>(size), output) != 0)
        throwInflateError();
}

void TCompressionHelper::throwInflateError() const
{
    throw std::runtime_error(m_pInflater->lastError());
}

int TCompressionHelper::initialise(bool packetMode)
{
    return m_pInflater->init(packetMode);
}

bool TCompressionHelper::isInitialised() const
{
    return m_pInflater->isInitialized();
}

bool TCompressionHelper::isPacketMode() const
{
    return m_pInflater->isSingleBlockMode();
}

}  // namespace shared
