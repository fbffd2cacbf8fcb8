#include "sound/sounddecompressorthreadpool.h"

namespace marok::sound {

TSoundDecompressorThreadpool::TSoundDecompressorThreadpool(QObject* pParent)
    : QObject(pParent)
{
}

TSoundDecompressorThreadpool::~TSoundDecompressorThreadpool() = default;

void TSoundDecompressorThreadpool::decompress(const QString& FileName,
                                              std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob)
{
    Q_UNUSED(pBlob)
    m_receivedFileNames.append(FileName);
}

}  // namespace marok::sound
