#pragma once

#include <QtCore/QObject>

#include <memory>

// The system's requests that the program end, such as the one sent to every program as
// the user logs out (SIGTERM on Linux), told on the thread that made this object, from
// its event loop, instead of ending the program at once. One such object at a time;
// while it lives, those requests no longer end the program by themselves.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequests(QObject *parent = nullptr);
    // The system's own handling of the requests is back in place.
    ~TerminationRequests() override;

    TerminationRequests(const TerminationRequests &) = delete;
    TerminationRequests &operator=(const TerminationRequests &) = delete;

signals:
    // Once per request.
    void requested();

private:
    void takeRequests();

    struct Channel;
    std::unique_ptr<Channel> m_channel;
};
