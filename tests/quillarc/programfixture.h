#pragma once

#include "quillarcprogram.h"
#include "settingsstore.h"
#include "startup.h"

#include "service/shell/commandlineparser.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <memory>
#include <utility>

// The program as its entry point runs it, up to the event loop, in a settings store and
// data folder of its own.
class ProgramFixture
{
public:
    // Before the application object, as the entry point does.
    static void prepareProcess() { vardix::startup::prepareProcess(); }

    ProgramFixture() { useFreshSettingsStore(); }

    QuillarcProgram &start(const QStringList &arguments = {})
    {
        m_commandLine = vardix::CommandLineParser::createUnparsed(QCoreApplication::instance());
        m_commandLine->parse(QStringList{QStringLiteral("quillarc")} + arguments);
        m_program = std::make_unique<QuillarcProgram>(*m_commandLine);
        m_program->openWindows();
        return *m_program;
    }
    void stop() { m_program.reset(); }

    QuillarcProgram &program() { return *m_program; }

private:
    std::unique_ptr<vardix::CommandLineParser> m_commandLine;
    std::unique_ptr<QuillarcProgram> m_program;
};

// The messages and types of the toasts the window shows, oldest first.
inline QList<std::pair<QString, int>> toastsIn(QQuickWindow &window)
{
    QList<std::pair<QString, int>> shown;
    auto *overlay = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("toastOverlay"));
    const auto *toasts = overlay ? overlay->property("toasts").value<QAbstractItemModel *>() : nullptr;
    if (!toasts)
        return shown;
    const QHash<int, QByteArray> roles = toasts->roleNames();
    for (int row = 0; row < toasts->rowCount(); ++row) {
        const QModelIndex index = toasts->index(row, 0);
        shown.append({index.data(roles.key("message")).toString(), index.data(roles.key("toastType")).toInt()});
    }
    return shown;
}

// The text a window's status bar shows for the telemetry connection.
inline QString telemetryStatusText(QQuickWindow &window)
{
    auto *status = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("telemetryStatus"));
    auto *text = status ? status->findChild<QQuickItem *>(QStringLiteral("statusText")) : nullptr;
    return text ? text->property("text").toString() : QString();
}
