#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// The one process-wide notifier through which any part of the program asks for a short
// on-screen notice. It only turns a request into toastRequested: the toast overlay of
// every window shows each one. QML reaches it as the singleton "ToastManager".
class ToastManager : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Success = 0,
        Warning = 1,
        Error = 2,
        Info = 3,
    };
    Q_ENUM(Type)

    static constexpr int defaultDurationMs = 6000;

    // Created at the first call; it outlives the application object, so it keeps no
    // connection or timer that would need the application at exit.
    static ToastManager &instance();

    ToastManager();

    Q_INVOKABLE void show(const QString &message, ToastManager::Type type, int durationMs);
    Q_INVOKABLE void show(const QString &message, ToastManager::Type type);
    Q_INVOKABLE void show(const QString &message);

signals:
    void toastRequested(const QString &message, int type, int durationMs);
};
