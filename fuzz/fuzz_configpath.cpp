// Paths and values reach the configuration presenter from QML as text, so any text may
// arrive. Each line of the input is one step on a test configuration, with a list model
// and a property map attached:
//   <command><value kind><path>[TAB<value>]
// command: 'a' + the command number (a None, b Append, ... q DBCImport, r to z: no
// command; other characters wrap into 0 to 31), or '<' undo, '>' redo, '(' open and ')' close an undo group; value kind:
// '0' text, '1' whole number, '2' number, '3' map "key=value", '4' none, '5' list of
// numbers; FileSave and FileLoad always get one file of their own.
// Whatever the steps, nothing may crash or overrun, every insertion or removal must be
// announced in a begin and end pair for the list itself, and the list models must stay
// consistent (as the item model tester checks them) and, while resolved, know the length
// of their lists.

#include "presenter/configuration/configlistmodel.h"
#include "presenter/configuration/configmodel.h"
#include "presenter/configuration/configurationpresenter.h"
#include "service/container/packagedconfig.h"

#include "apischema.h"
#include "configtest.pb.h"
#include "offscreenapplication.h"
#include "scratchfolder.h"

#include <QtCore/QUrl>
#include <QtTest/QAbstractItemModelTester>

#include <google/protobuf/text_format.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using Cmd = ConfigurationCommand::Cmd;

const char *const Configuration = R"(
    iteration: 7
    scalars { aString: "text" anInt32: 3 someBytes: "\001\377" anEnum: Blue }
    branch { name: "single" leaf { name: "leaf" samples: 1.5 } }
    branches { name: "a" leaves { name: "x" count: 1 } leaves { name: "y" } ids: 1 ids: 2 }
    branches { name: "b" leaf { count: 4 } }
    branches { name: "c" }
    values: 1 values: 2.5
    counts: 3
    levels: -1
    labels: "one"
    blobs: "\000"
    group_name: "g"
    userChannels { channels { id: 1 name: "user" } }
    table { columnCount: 2 rowCount: 1 columnHeaders: 1 columnHeaders: 2 rows { columns: 5 columns: 6 } }
)";

QString fileUrl()
{
    return QUrl::fromLocalFile(scratchFolder().filePath(QStringLiteral("exported.bin"))).toString();
}

QVariant valueOf(char kind, const QString &text)
{
    switch (kind) {
    case '0':
        return text;
    case '1':
        return text.toLongLong();
    case '2':
        return text.toDouble();
    case '3': {
        const qsizetype equals = text.indexOf(u'=');
        return QVariantMap{{text.left(equals), text.mid(equals + 1)}};
    }
    case '5': {
        QVariantList numbers;
        for (const QString &number : text.split(u','))
            numbers.append(number.toInt());
        return numbers;
    }
    default:
        return {};
    }
}

// Announcements must come in begin and end pairs for a list path.
class AnnouncementCheck : public QObject
{
public:
    explicit AnnouncementCheck(ConfigRoot *root)
    {
        connect(root, &ConfigRoot::beginInsertRows, this, &AnnouncementCheck::begin);
        connect(root, &ConfigRoot::beginRemoveRows, this, &AnnouncementCheck::begin);
        connect(root, &ConfigRoot::endInsertRows, this, &AnnouncementCheck::end);
        connect(root, &ConfigRoot::endRemoveRows, this, &AnnouncementCheck::end);
    }

    bool balanced() const { return m_open.isNull(); }

private:
    void begin(const QString &path, int first, int last)
    {
        if (!m_open.isNull() || path.split(u'.').last().contains(u'[') || first < 0 || last < first)
            __builtin_trap();
        m_open = path;
    }
    void end(const QString &path)
    {
        if (path != m_open)
            __builtin_trap();
        m_open = QString();
    }

    QString m_open;
};

template<typename Model>
void attach(Model &model, ConfigRoot *root, const char *path)
{
    model.setRoot(root);
    model.set_path(QString::fromLatin1(path));
}

void runStep(ConfigurationPresenter &presenter, const QString &line)
{
    if (line.size() < 2)
        return;
    const char command = char(line.at(0).unicode());
    const qsizetype tab = line.indexOf(u'\t');
    const QString path = line.mid(2, tab < 0 ? -1 : tab - 2);
    const QString text = tab < 0 ? QString() : line.mid(tab + 1);
    switch (command) {
    case '<':
        return presenter.undo(nullptr);
    case '>':
        return presenter.redo(nullptr);
    case '(':
        return presenter.startUndoGroup(nullptr);
    case ')':
        return presenter.endUndoGroup(nullptr);
    default:
        break;
    }
    // Within the enumeration's range of values, as QML sends them.
    const auto cmd = Cmd((command - 'a') & 0x1f);
    const bool usesFile = cmd == ConfigurationCommand::FileLoad || cmd == ConfigurationCommand::FileSave;
    const QVariant value = usesFile ? QVariant(fileUrl()) : valueOf(char(line.at(1).unicode()), text);
    presenter.modify(cmd, path, value, ConfigurationPresenter::Function);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    scratchFolder(); // before the first input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The file FileLoad finds before a FileSave of this input writes one, the same for
    // every input.
    cfgtest::Branch exported;
    exported.set_name("loaded");
    exported.add_leaves()->set_name("loaded leaf");
    vardix::container::packageConfigFile(QUrl(fileUrl()).toLocalFile(), QStringLiteral("cfgtest.Branch 1"),
                                         QByteArray::fromStdString(exported.SerializeAsString()));
    auto config = std::make_shared<cfgtest::Device>();
    google::protobuf::TextFormat::ParseFromString(Configuration, config.get());
    ConfigurationPresenter presenter(nullptr, QStringLiteral("api"), api::reflectionEntry());
    presenter.setBinaryConfiguration(config);
    AnnouncementCheck announcements(presenter.root());
    ConfigListModel list;
    ConfigListModel nested;
    ConfigModel element;
    ConfigModel nestedElement;
    attach(list, presenter.root(), "branches");
    attach(nested, presenter.root(), "branches[0].leaves");
    attach(element, presenter.root(), "branches[1]");
    attach(nestedElement, presenter.root(), "branches[0].leaves[0]");
    const QAbstractItemModelTester checkList(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QAbstractItemModelTester checkNested(&nested, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &line : input.split(u'\n')) {
        runStep(presenter, line);
        // A model whose path did not resolve hears nothing until its root is replaced.
        if (!announcements.balanced() || list.length() != config->branches_size()
            || (nested.valid() && nested.length() != config->branches(0).leaves_size()))
            __builtin_trap();
        // Reading every row and role must be safe whatever the steps did.
        for (const ConfigListModel *model : {&list, &nested}) {
            const QHash<int, QByteArray> roles = model->roleNames();
            for (int row = 0; row < model->rowCount(); ++row) {
                for (auto role = roles.cbegin(); role != roles.cend(); ++role)
                    model->data(model->index(row), role.key());
            }
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
