#pragma once

#include <QtCore/QObject>

#include <memory>

// Requests that the program end, told on the thread that made this object, from its event
// loop, instead of ending the program at once: the system's (as the user logs out), and
// those of the terminal the program was started from (Ctrl+C, the terminal closing). One
// such object at a time; while it lives, those requests no longer end the program by
// themselves. A request the program was started to ignore (as nohup ignores the terminal
// closing) stays ignored.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    // Who asks.
    enum class Source {
        // The system, as when the user logs out (SIGTERM on Linux).
        System,
        // The user at the terminal, with Ctrl+C (SIGINT).
        Interrupt,
        // The terminal has closed, or asks its programs to end as it closes (SIGHUP).
        TerminalClosed,
    };
    Q_ENUM(Source)

    explicit TerminationRequests(QObject *parent = nullptr);
    // The handling before is back in place.
    ~TerminationRequests() override;

    TerminationRequests(const TerminationRequests &) = delete;
    TerminationRequests &operator=(const TerminationRequests &) = delete;

signals:
    // Once per request.
    void requested(TerminationRequests::Source source);

private:
    void takeRequests();

    struct Channel;
    std::unique_ptr<Channel> m_channel;
};
