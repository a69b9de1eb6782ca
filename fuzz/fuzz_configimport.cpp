// Paste and FileLoad take a serialized message from outside (another program's clipboard
// entry, a file from anywhere) and share one import step. The rest of the input is that
// message, sealed as a copy or an export would seal it; the first byte chooses where it
// goes: pasted at the end of a list or after its first element, or loaded into a list,
// onto an element, onto a singular sub-message or onto the whole configuration.
// Afterwards the whole message is in, exactly as it parses, and nothing else changed; or,
// when it does not parse, the configuration is as it was and nothing was announced.

#include "presenter/configuration/configurationpresenter.h"
#include "presenter/configuration/contentdifferencer.h"
#include "presenter/configuration/transferformat.h"
#include "service/container/packagedconfig.h"

#include "apischema.h"
#include "configtest.pb.h"
#include "offscreenapplication.h"
#include "scratchfolder.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <google/protobuf/text_format.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using Cmd = ConfigurationCommand::Cmd;
using google::protobuf::Message;

const char *const Configuration = R"(
    iteration: 7
    branch { name: "single" leaf { count: 2 } }
    branches { name: "a" leaves { name: "x" } ids: 1 }
    branches { name: "b" }
    values: 1.5
)";

enum class Route { PasteAtTheEnd, PasteAfterTheFirst, LoadIntoTheList, LoadOntoAnElement, LoadOntoASubMessage, LoadWhole };
constexpr int RouteCount = int(Route::LoadWhole) + 1;

const char *pathOf(Route route)
{
    switch (route) {
    case Route::PasteAtTheEnd:
    case Route::LoadIntoTheList:
        return "branches";
    case Route::PasteAfterTheFirst:
        return "branches[0]";
    case Route::LoadOntoAnElement:
        return "branches[1]";
    case Route::LoadOntoASubMessage:
        return "branch";
    case Route::LoadWhole:
        return "";
    }
    return "";
}

// The configuration as the import must leave it when the message parsed.
void applyExpected(Route route, cfgtest::Device &device, const Message &imported)
{
    const auto branch = [&imported]() -> const cfgtest::Branch & { return static_cast<const cfgtest::Branch &>(imported); };
    switch (route) {
    case Route::PasteAtTheEnd:
    case Route::LoadIntoTheList:
        device.add_branches()->CopyFrom(branch());
        return;
    case Route::PasteAfterTheFirst:
        device.add_branches()->CopyFrom(branch());
        for (int at = device.branches_size() - 1; at > 1; --at)
            device.mutable_branches()->SwapElements(at, at - 1);
        return;
    case Route::LoadOntoAnElement:
        device.mutable_branches(1)->CopyFrom(branch());
        return;
    case Route::LoadOntoASubMessage:
        device.mutable_branch()->CopyFrom(branch());
        return;
    case Route::LoadWhole:
        device.CopyFrom(imported);
        return;
    }
}

class Announcements : public QObject
{
public:
    explicit Announcements(ConfigRoot *root)
    {
        const auto count = [this] { ++m_count; };
        connect(root, &ConfigRoot::beginInsertRows, this, count);
        connect(root, &ConfigRoot::beginRemoveRows, this, count);
        connect(root, &ConfigRoot::dataChanged, this, count);
        connect(root, &ConfigRoot::messageChanged, this, count);
    }

    int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    scratchFolder(); // before the first input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto route = Route(data[0] % RouteCount);
    const QByteArray payload(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);

    auto config = std::make_shared<cfgtest::Device>();
    google::protobuf::TextFormat::ParseFromString(Configuration, config.get());
    ConfigurationPresenter presenter(nullptr, QStringLiteral("api"), api::reflectionEntry());
    // The Client root: the change checks, which look at the Function root, leave it alone.
    presenter.setBinaryClientConfiguration(config);

    const Message &prototype = route == Route::LoadWhole ? static_cast<const Message &>(cfgtest::Device::default_instance())
                                                        : cfgtest::Branch::default_instance();
    const QString path = QString::fromLatin1(pathOf(route));
    if (route == Route::PasteAtTheEnd || route == Route::PasteAfterTheFirst) {
        auto *mimeData = new QMimeData;
        mimeData->setData(vardix::configuration::clipboardFormat(*prototype.GetDescriptor()),
                          vardix::container::packConfigString(payload));
        QGuiApplication::clipboard()->setMimeData(mimeData);
    } else {
        const QString file = scratchFolder().filePath(QStringLiteral("import.bin"));
        vardix::container::packageConfigFile(file, vardix::configuration::fileHeader(*prototype.GetDescriptor()), payload);
    }

    cfgtest::Device expected = *config;
    std::unique_ptr<Message> imported(prototype.New());
    const bool parses = imported->ParseFromArray(payload.constData(), int(payload.size()));
    if (parses)
        applyExpected(route, expected, *imported);
    expected.set_iteration(expected.iteration() + 1);

    Announcements announcements(presenter.clientRoot());
    const bool pastes = route == Route::PasteAtTheEnd || route == Route::PasteAfterTheFirst;
    const QString url = QUrl::fromLocalFile(scratchFolder().filePath(QStringLiteral("import.bin"))).toString();
    presenter.modify(pastes ? Cmd::Paste : Cmd::FileLoad, path, pastes ? QVariant() : QVariant(url),
                     ConfigurationPresenter::Client);

    if (!ContentDifferencer::equal(*config, expected))
        __builtin_trap();
    if ((announcements.count() > 0) != parses)
        __builtin_trap();
    return 0;
}
