#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QString>

#include <functional>

// Records a device of the private sound server of tests/run-isolated.sh audio as another
// program does, through the server's own recorder: 16 kHz mono 16-bit PCM, handed to
// `take` as it comes. It records for as long as it lives.
class ServerRecorder : public QObject
{
public:
    static constexpr int sampleRate = 16000;
    // The server's microphone, which the tests speak into.
    static inline const QString microphone = QStringLiteral("quillarc_source");

    // `take` may be empty: what is recorded is then thrown away.
    ServerRecorder(QString device, std::function<void(const QByteArray &pcm)> take);
    ~ServerRecorder() override;

    // Waits until the recorder hears the device (its silence, while nothing sounds), so
    // that nothing after it is missed; false, with errorString(), when it does not.
    bool start();
    QString errorString() const { return m_error; }

private:
    void takeRecorded();

    const QString m_device;
    const std::function<void(const QByteArray &pcm)> m_take;
    QProcess m_recorder;
    QString m_error;
    qint64 m_heardBytes = 0;
};
