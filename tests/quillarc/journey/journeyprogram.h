#pragma once

#include "programfixture.h"

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class TelemetryPeer;
class VxQuickView;

// The assembled program as a person starts it: the real composition root with its real
// windows, in a settings store and data folder of its own that outlive a restart, beside
// the local telemetry peer on 127.0.0.1 and a folder for the files the person saves.
class JourneyProgram
{
public:
    // The peer's vehicle name and password, to type into the connection settings.
    static constexpr const char *vehicleName = "demo";
    static constexpr const char *password = "demo";

    // Before the application object (a test's initMain), as the entry point does.
    static void prepareProcess();

    // A fresh store and folder; the peer listens and streams. The program is not started.
    JourneyProgram();
    ~JourneyProgram();

    JourneyProgram(const JourneyProgram &) = delete;
    JourneyProgram &operator=(const JourneyProgram &) = delete;

    // Builds the program and opens its windows; returns the first once it has drawn.
    VxQuickView &start(const QStringList &arguments = {});
    // Destroys the program and builds it again on the same store and data folder.
    VxQuickView &restart();
    void stop();

    // Runs the program's event loop, as its entry point does once the windows are open,
    // and takes `steps` from inside it. Returns the loop's result once the program has
    // ended, or nothing when the steps failed or it had not ended `ceilingMs` (scaled as
    // every wait) after them: the loop is then ended from outside. The windows stay built
    // until stop() or restart().
    std::optional<int> runUntilEnded(const std::function<void()> &steps, int ceilingMs);

    bool running() const;
    QuillarcProgram &program();
    VxQuickView &window(int index = 0);

    TelemetryPeer &peer();
    // What a person types as the host: "127.0.0.1:<port>".
    QString peerHost() const;

    // Puts a file into the program's data folder as an earlier run left it ("client.bin").
    bool leaveDataFile(const QString &fileName, const QByteArray &contents) const;

    // A folder for the person's own files, removed with the journey.
    QString filePath(const QString &fileName) const;
    // A file of the circuit maps shipped with the telemetry peer.
    static QString mapFile(const QString &fileName);

private:
    ProgramFixture m_fixture;
    std::unique_ptr<TelemetryPeer> m_peer;
    QTemporaryDir m_files;
    bool m_running = false;
};
