#pragma once

#include "presenter/releasenotes/releasenotesmodel.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtQuick/QQuickItem>

class QQmlEngine;

// Stands in for the program's toast notifier: show() only emits the request,
// as the real one does.
class FakeToastManager : public QObject
{
    Q_OBJECT

public:
    enum Type { Success = 0, Warning = 1, Error = 2, Info = 3 };
    Q_ENUM(Type)

    Q_INVOKABLE void show(const QString &message, int type = Info, int durationMs = 6000)
    {
        emit toastRequested(message, type, durationMs);
    }

signals:
    void toastRequested(QString message, int type, int durationMs);
};

// Stands in for the configuration presenter: records the undo and redo calls
// that the text fields hand to it.
class FakeConfigPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int undoCount MEMBER m_undoCount NOTIFY callsChanged)
    Q_PROPERTY(int redoCount MEMBER m_redoCount NOTIFY callsChanged)
    Q_PROPERTY(QQuickItem *lastContext MEMBER m_lastContext NOTIFY callsChanged)

public:
    Q_INVOKABLE void undo(QQuickItem *context) { record(m_undoCount, context); }
    Q_INVOKABLE void redo(QQuickItem *context) { record(m_redoCount, context); }
    Q_INVOKABLE void reset();

signals:
    void callsChanged();

private:
    void record(int &count, QQuickItem *context);

    int m_undoCount = 0;
    int m_redoCount = 0;
    QQuickItem *m_lastContext = nullptr;
};

// Stands in for the release-notes presenter over the real model; the tests set
// its state and rows directly and count the refreshes asked for.
class FakeReleaseNotesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY loadingChanged)
    Q_PROPERTY(QString errorString MEMBER m_errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool hasNewNotes MEMBER m_hasNewNotes NOTIFY hasNewNotesChanged)
    Q_PROPERTY(ReleaseNotesModel *model READ model CONSTANT)
    Q_PROPERTY(int refreshCount MEMBER m_refreshCount NOTIFY callsChanged)
    Q_PROPERTY(int dismissCount MEMBER m_dismissCount NOTIFY callsChanged)

public:
    ReleaseNotesModel *model() { return &m_model; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void dismissNewNotes();
    // Rows as objects with the five role names.
    Q_INVOKABLE void setNotes(const QVariantList &notes);
    Q_INVOKABLE void reset();

signals:
    void loadingChanged(bool loading);
    void errorStringChanged(QString errorString);
    void hasNewNotesChanged(bool hasNewNotes);
    void callsChanged();

private:
    ReleaseNotesModel m_model;
    bool m_loading = false;
    QString m_errorString;
    bool m_hasNewNotes = false;
    int m_refreshCount = 0;
    int m_dismissCount = 0;
};

// Builds a QML file in a context of its own below the engine's root context,
// with some context properties set apart (a second window's index, say).
class ContextFactory : public QObject
{
    Q_OBJECT

public:
    explicit ContextFactory(QQmlEngine *engine);

    Q_INVOKABLE QObject *create(const QUrl &file, const QVariantMap &contextProperties, QQuickItem *parent);
    // Objects made by create() belong to their parent: QML cannot destroy them itself.
    Q_INVOKABLE void dispose(QObject *object) { delete object; }

private:
    QQmlEngine *m_engine;
};

// The set-up object of a Qt Quick Test program (QUICK_TEST_MAIN_WITH_SETUP):
// registers the stand-in types once, makes the program's QML modules reachable
// from every test file's engine, then lets the program publish its stand-ins.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

protected:
    virtual void publish(QQmlEngine *engine) = 0;
};

namespace vardix::qmltest {

// Registers in the module "Vardix" 1.0, once for the process, the fake
// ToastManager singleton (every engine reaches the same instance) and the
// program's own types that the shared QML creates (BossModelFilter).
FakeToastManager *registerTypes();

// Makes the QML modules of the program, its images and fonts reachable from an engine.
void prepareEngine(QQmlEngine *engine);

// Builds the object of a QML file in the engine and publishes each of its
// properties as a context property of the same name: stand-ins for the
// services a window's QML reaches, written in QML.
void publishContextFakes(QQmlEngine *engine, const QString &fakesFile);

// Publishes the folder of the program's QML sources as qmlSourceDir and, unless it is
// empty, a folder for screenshots (made when missing) as screenshotDir.
void publishProgramQml(QQmlEngine *engine, const QString &qmlSourceDir, const QString &screenshotDir);

} // namespace vardix::qmltest
