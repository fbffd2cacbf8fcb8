#pragma once

#include <QString>

namespace marok::client {

// The name every running client marks itself with.
extern const QString RUNNING_CLIENT_MARKER_NAME;

// Marks this process as a running client: an exclusive advisory lock (flock) on the file of
// the marker's name in a directory, held until the object is destroyed. The kernel drops the
// lock when the process ends, crashed or not, so a stale file never counts as a running client.
// A second client finds the lock taken and starts all the same, holding nothing.
class TRunningClientMarker
{
public:
    // In the user's runtime directory (the temporary directory when there is none).
    TRunningClientMarker();
    // Throws std::runtime_error "Error from CreateFileMapping: %1" (%1 the errno) when the
    // marker file cannot be opened or locked for another reason than another holder.
    TRunningClientMarker(const QString& directory, const QString& name);
    ~TRunningClientMarker();
    TRunningClientMarker(const TRunningClientMarker&) = delete;
    TRunningClientMarker& operator=(const TRunningClientMarker&) = delete;

    // True when another running client held the marker at construction.
    bool anotherClientWasRunning() const { return m_fileDescriptor < 0; }
    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
    int m_fileDescriptor = -1;
};

}  // namespace marok::client
