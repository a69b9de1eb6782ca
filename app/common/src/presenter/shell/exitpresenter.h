#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class DataLogger;
class QEvent;

// Decides what a request to close the program does. Every way of closing reaches it as
// the application's event filter: File > Exit and the title bar's close button (Qt.quit()),
// a request of the system to end the program (QCoreApplication::quit()), and the window
// system closing the last window that is shown.
//
// While no recording the user asked to save is being written, the program closes. While one
// is, the program stays until the file is whole and then closes by itself; a second request
// meanwhile asks whether to quit without the recording. A save that fails keeps the program
// open, so that the recording can be saved again.
class ExitPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool closingAfterSave READ closingAfterSave NOTIFY closingAfterSaveChanged)
    Q_PROPERTY(bool askingToQuitWithoutSave READ askingToQuitWithoutSave NOTIFY askingToQuitWithoutSaveChanged)

public:
    // Install it as the application's event filter to let it decide.
    explicit ExitPresenter(DataLogger *dataLogger, QObject *parent = nullptr);

    // The program closes once the save underway has written its file.
    bool closingAfterSave() const { return m_closingAfterSave; }
    // The user is asked whether to quit without waiting for the save.
    bool askingToQuitWithoutSave() const { return m_askingToQuitWithoutSave; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // The answers to that question: wait on for the save, or drop it and quit at once.
    void keepWaiting();
    void quitWithoutSave();

signals:
    void closingAfterSaveChanged(bool closingAfterSave);
    void askingToQuitWithoutSaveChanged(bool askingToQuitWithoutSave);
    // For the user: the program did not close after all.
    void userWarningMessage(const QString &warning);

private:
    // Whether the program may close now; otherwise the request is taken here.
    bool mayClose();
    void onSaveEnded(bool saved);
    // Once the event loop has finished what it is doing; nothing holds the program from then on.
    void quit();
    void setClosingAfterSave(bool closing);
    void setAskingToQuitWithoutSave(bool asking);

    DataLogger *m_dataLogger;
    bool m_closingAfterSave = false;
    bool m_askingToQuitWithoutSave = false;
    bool m_quitting = false;
};
