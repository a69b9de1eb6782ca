/*
 * Drives the program's configuration, live-data and logging services from QML tests. The
 * constructor builds them over one shared catalogue manager and mounts an empty client
 * configuration, so one is already in place when publish() hands the services to an engine. Tests
 * write messages as protobuf text and file contents as hexadecimal, and message types are looked
 * up by name at run time. Failed set-up and malformed input end the process through qFatal, while
 * outcomes a test may want to check, such as a refused file, come back as false, null or empty.
 */
#include "configurationcontext.h"

#include "apischema.h"
#include "presenter/channels/channelproperty.h"
#include "presenter/configuration/configurationtypes.h"
#include "presenter/livedata/realtimechannelvaluemodel.h"
#include "presenter/plotdata/plotdatatypes.h"
#include "service/container/packagedconfig.h"
#include "view/plots/gputimeplot.h"

#include <QtCore/QDir>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

namespace {

using google::protobuf::Message;

// The name field a save dialog shows; an open dialog hides it.
QQuickItem *visibleNameField(const QObject *dialog)
{
    // The search covers the whole object tree below the dialog, and isVisible() also counts hidden
    // ancestors, so a field inside a hidden part gives null too.
    auto *field = dialog->findChild<QQuickItem *>(QStringLiteral("fileNameTextField"));
    return field && field->isVisible() ? field : nullptr;
}

// A message of the schema by its qualified name; null when the schema has no such type.
std::unique_ptr<Message> newMessage(const QString &typeName)
{
    // The name needs its package, as in api.QuillarcClientConfig.
    const google::protobuf::Descriptor *type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(typeName.toStdString());
    if (!type)
        return nullptr;
    // The prototype belongs to the factory and must not be changed or deleted; New() makes a
    // separate message that the caller owns.
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Replaces what the message held, since the parser clears it first. Empty text is valid and leaves
// the fields at their defaults.
void parseText(const QString &text, Message &message)
{
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &message))
        qFatal("test message does not parse: %s", qPrintable(text));
}

QString singleLine(const Message &message)
{
    std::string text;
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    printer.PrintToString(message, &text);
    // The single-line printer leaves a space after the last field, which trimmed() takes off so
    // that tests can compare exact text.
    return QString::fromStdString(text).trimmed();
}

} // namespace

// Members are built in the order the class declares them, not the order written here: the
// catalogue has to come before the services that take its manager, and the logger before its
// presenter.
ConfigurationContext::ConfigurationContext()
    : m_presenter(&m_catalogue.manager, QStringLiteral("api"), api::reflectionEntry())
    , m_realtimeData(&m_catalogue.manager)
    , m_logger(&m_catalogue.manager, nullptr, [] { return qint64(0); })
    , m_loggerPresenter(&m_logger, &m_catalogue.manager)
{
    // QTemporaryDir reports a failure only through isValid(), so it is checked before a file
    // helper can use the path.
    if (!m_catalogue.prepared || !m_folder.isValid())
        qFatal("cannot prepare the catalogue or the test folder");
    mountClient(QString());
}

void ConfigurationContext::registerTypes()
{
    vardix::configuration::registerTypes();
    vardix::plotdata::registerTypes();
    qmlRegisterType<RealtimeChannelValueModel>("Vardix", 1, 0, "RealtimeChannelValueModel");
    qmlRegisterType<ChannelProperty>("Vardix", 1, 0, "ChannelProperty");
    qmlRegisterType<GpuTimePlot>("Vardix", 1, 0, "GpuTimePlot");
}

void ConfigurationContext::publish(QQmlEngine *engine)
{
    // The engine receives plain pointers and no ownership, so this object has to outlive the QML
    // that reads them.
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("config"), &m_presenter);
    context->setContextProperty(QStringLiteral("channelManager"), &m_catalogue.manager);
    context->setContextProperty(QStringLiteral("realtimeChannelData"), &m_realtimeData);
    context->setContextProperty(QStringLiteral("dataLoggerPresenter"), &m_loggerPresenter);
    context->setContextProperty(QStringLiteral("settingsPresenter"), &m_settings);
    context->setContextProperty(QStringLiteral("testContext"), this);
}

void ConfigurationContext::mountClient(const QString &text)
{
    // A new message instead of a cleared one, so a holder of the previous pointer keeps its
    // contents. The text is parsed before the presenter receives the message.
    m_client = std::make_shared<api::QuillarcClientConfig>();
    parseText(text, *m_client);
    m_presenter.setBinaryClientConfiguration(m_client);
}

QString ConfigurationContext::clientText() const
{
    return singleLine(*m_client);
}

void ConfigurationContext::pushValue(double channelId, const QVariant &value)
{
    // The time is a counter and not a clock: the first push carries 1, the next 2, so no two
    // pushes share a time.
    m_realtimeData.realtimeChannelValuesUpdate(++m_time, {{VardixId(VardixId::Raw(channelId)), value}});
}

void ConfigurationContext::logValues(double timeMs, const QVariantList &channelIds, const QVariantList &values)
{
    // The loop below reads values by the position of the channel id, so both lists need the same
    // length.
    if (channelIds.size() != values.size())
        qFatal("%lld channels for %lld values", qlonglong(channelIds.size()), qlonglong(values.size()));
    // Ids [5, 9] with values [1.5, 2.5] become the pairs (5, 1.5) and (9, 2.5), logged under one
    // time.
    LiveValues batch;
    for (qsizetype i = 0; i < channelIds.size(); ++i)
        batch.append({VardixId(VardixId::Raw(channelIds[i].toDouble())), values[i]});
    // The cast cuts fractions, so 12.7 is logged as 12; the time must not be negative.
    m_logger.logValues(qulonglong(timeMs), batch);
    // The logger announces new data through a queued notice.
    QCoreApplication::processEvents();
}

QVariant ConfigurationContext::storedCustomSetting(const QString &key) const
{
    // A key that was never stored gives an invalid QVariant, which QML sees as undefined.
    return QSettings().value(SettingsPresenter::customKeyPrefix + key);
}

void ConfigurationContext::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QObject *ConfigurationContext::shownFileDialog() const
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (!quickWindow)
            continue;
        for (QObject *object : quickWindow->findChildren<QObject *>()) {
            // The class is private to Qt, so it is matched by name. A closed dialog can remain in
            // the object tree, hence the check of visible.
            if (object->inherits("QQuickFileDialogImpl") && object->property("visible").toBool())
                return object;
        }
    }
    return nullptr;
}

bool ConfigurationContext::acceptFileDialog(const QUrl &file)
{
    QObject *dialog = shownFileDialog();
    if (!dialog)
        return false;
    // Folder first, then name: for /tmp/t/a.cfg the folder becomes /tmp/t and the field a.cfg,
    // which together must give the URL compared below.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath()));
    // A save dialog takes only the name in its field, so the name goes there as if typed.
    if (QQuickItem *nameField = visibleNameField(dialog)) {
        nameField->setProperty("text", file.fileName());
        // Setting text from code does not emit textEdited, which is kept for user input, so the
        // signal is raised by hand.
        QMetaObject::invokeMethod(nameField, "textEdited");
    } else {
        dialog->setProperty("selectedFile", file);
    }
    // The dialog refuses a file it cannot show and keeps the one chosen before.
    if (dialog->property("selectedFile").toUrl() != file)
        return false;
    return QMetaObject::invokeMethod(dialog, "accept");
}

QString ConfigurationContext::filePath(const QString &name) const
{
    // Leading folders are dropped: sub/a.bin and a.bin name the same file.
    return m_folder.filePath(QFileInfo(name).fileName());
}

QUrl ConfigurationContext::fileUrl(const QString &name) const
{
    return QUrl::fromLocalFile(filePath(name));
}

void ConfigurationContext::makeFolder(const QString &name)
{
    // mkpath() also succeeds when the folder exists, so a repeated call does no harm.
    if (!QDir(m_folder.path()).mkpath(QFileInfo(name).fileName()))
        qFatal("cannot make the folder %s", qPrintable(name));
}

QUrl ConfigurationContext::writeFile(const QString &name, const QString &hexBytes)
{
    QFile file(filePath(name));
    // Opening for writing empties an existing file. fromHex() skips characters that are not
    // hexadecimal digits, so "0a 0b" writes two bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromHex(hexBytes.toLatin1())) < 0)
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return fileUrl(name);
}

QString ConfigurationContext::readFile(const QString &name) const
{
    QFile file(filePath(name));
    // An empty file gives the same empty string as an unreadable one.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QString();
}

QString ConfigurationContext::serialize(const QString &typeName, const QString &text) const
{
    const std::unique_ptr<Message> message = newMessage(typeName);
    if (!message)
        qFatal("no message type %s in the schema", qPrintable(typeName));
    // With an int32 field numbered 1 set to 5, the result is 0805.
    parseText(text, *message);
    return QString::fromLatin1(QByteArray::fromStdString(message->SerializeAsString()).toHex());
}

QUrl ConfigurationContext::packageFile(const QString &name, const QString &header, const QString &payloadHex)
{
    if (!vardix::container::packageConfigFile(filePath(name), header, QByteArray::fromHex(payloadHex.toLatin1())))
        qFatal("cannot package %s", qPrintable(name));
    return fileUrl(name);
}

QVariantMap ConfigurationContext::readPackagedFile(const QString &name) const
{
    const PackagedConfigFile file = vardix::container::loadPackagedConfigFile(filePath(name));
    // Only ok is present here; header and text read as undefined in QML.
    if (!file.ok)
        return {{QStringLiteral("ok"), false}};
    // The type is the header's first word, up to the first space. An unknown type makes ok false
    // instead of ending the program.
    const std::unique_ptr<Message> message = newMessage(file.header.section(u' ', 0, 0));
    const bool parsed = message && message->ParseFromArray(file.payload.constData(), int(file.payload.size()));
    // The header is returned even when the payload does not parse, so a test can tell that case
    // from a file that did not load.
    return {{QStringLiteral("ok"), parsed},
            {QStringLiteral("header"), file.header},
            {QStringLiteral("text"), parsed ? singleLine(*message) : QString()}};
}
