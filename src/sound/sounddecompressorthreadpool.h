#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::sound {

// Decodes sound effects in the background. Decoding joins this class with the sound
// subsystem; so far it keeps the names of the effects it was given.
class TSoundDecompressorThreadpool : public QObject
{
    Q_OBJECT

public:
    explicit TSoundDecompressorThreadpool(QObject* pParent = nullptr);
    ~TSoundDecompressorThreadpool() override;

    virtual void decompress(const QString& FileName, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob);

    QStringList getReceivedFileNames() const { return m_receivedFileNames; }

private:
    QStringList m_receivedFileNames;
};

}  // namespace marok::sound
