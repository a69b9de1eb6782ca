#pragma once

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <memory>

// The program's log file "app.log" in the application data folder, held open for
// appending from start-up until it is closed at shutdown. A log grown beyond
// RotationThreshold is first moved to "app.log.old", replacing an older one, so that
// at most two generations are kept.
class AppLogFile
{
public:
    static constexpr qint64 RotationThreshold = 32 * 1024 * 1024;
    static constexpr const char *FileName = "app.log";
    static constexpr const char *PreviousFileName = "app.log.old";

    // Rotates and opens the log in the folder; an unusable folder leaves the log closed.
    explicit AppLogFile(const QDir &folder);

    bool isOpen() const { return m_file != nullptr; }
    void close() { m_file.reset(); }

private:
    static void rotateIfOversized(const QDir &folder);

    std::unique_ptr<QFile> m_file;
};
