// Copy and Paste through the system clipboard, FileSave and FileLoad through exported
// configuration files; both carry the message sealed in the packaged container.

#include "presenter/configuration/commandhandlers.h"
#include "presenter/configuration/configroot.h"
#include "presenter/configuration/protobufreflection.h"
#include "presenter/configuration/transferformat.h"
#include "service/container/packagedconfig.h"

#include <QtCore/QDebug>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace vardix::reflection;

// Null when the running application is not a QGuiApplication, because Qt's clipboard needs one.
// Both users, copy and clipboardContainer, have to test the result.
QClipboard *transferClipboard()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qInfo() << "No clipboard";
        return nullptr;
    }
    return QGuiApplication::clipboard();
}

// The local file a command value names: a file URL, or a plain absolute path as some file
// dialogs hand over; empty for anything else.
QString localFile(const QVariant &value)
{
    const QString text = value.toString();
    const QUrl url(text);
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.scheme().isEmpty() && QDir::isAbsolutePath(text) ? QDir::cleanPath(text) : QString();
}

// What the user is told of a file that was not loaded. Paths that lead nowhere are the
// program's fault, not the file's: those are only logged.
enum class LoadFault { None, Unreadable, Damaged, AnotherKind };

// None gives an empty text; fileLoad tests for it first, so no user message is built from it.
QString loadFaultReason(LoadFault fault)
{
    switch (fault) {
    case LoadFault::Unreadable:
        return QCoreApplication::translate("ConfigurationPresenter", "the file is missing or cannot be read");
    case LoadFault::Damaged:
        return QCoreApplication::translate("ConfigurationPresenter", "the file is damaged or is not a layout file");
    case LoadFault::AnotherKind:
        return QCoreApplication::translate("ConfigurationPresenter", "the file holds another kind of layout");
    case LoadFault::None:
        break;
    }
    return {};
}

// Shared by fileSave and fileLoad for a value that localFile turned into an empty path.
QString notLocalReason()
{
    return QCoreApplication::translate("ConfigurationPresenter", "not a file on this computer");
}

// Parses into a fresh message, the import step of Paste and FileLoad: the configuration
// takes the result whole, or nothing when the bytes do not parse.
std::unique_ptr<Message> importedMessage(const Message &prototype, const QByteArray &bytes)
{
    // The prototype supplies only the type: New() makes an empty message of the same class, and
    // none of the prototype's content is carried over.
    std::unique_ptr<Message> imported(prototype.New());
    // Zero bytes are a valid encoding of a message without required fields, so they import as an
    // empty message and are not a failure.
    if (!imported->ParseFromArray(bytes.constData(), int(bytes.size())))
        return nullptr;
    return imported;
}

// Asks the factory behind the message itself, so that New() on the result yields the class the
// field holds, as AddAllocatedMessage and Swap need. It works for an empty list or an unset
// sub-message too, since no existing element is consulted.
const Message &elementPrototype(const Message &message, const FieldDescriptor *field)
{
    return *message.GetReflection()->GetMessageFactory()->GetPrototype(field->message_type());
}

// Replaces the content of a message in the tree by an imported one of the same type.
void replaceContent(Message &target, Message &imported)
{
    // Swapping keeps the target object in its place in the tree; its old content moves into the
    // imported message and goes when the caller destroys that.
    target.GetReflection()->Swap(&target, &imported);
}

// Inserts an imported element at position, after announcing it; positions before the
// end are reached by swapping it forward from the end.
void insertElement(CommandRequest &request, Message &list, const FieldDescriptor *field, const QString &listPath,
                   int position, std::unique_ptr<Message> element)
{
    const google::protobuf::Reflection *reflection = list.GetReflection();
    // Taken before the element is added, so it is also the index at which the new element lands.
    const int size = fieldSize(list, field);
    emit request.root.beginInsertRows(listPath, position, position);
    // The list takes ownership here, hence the release().
    reflection->AddAllocatedMessage(&list, field, element.release());
    // With three elements A B C and position 1, N arrives at index 3 and is swapped with 2, then
    // with 1: A B C N, A B N C, A N B C. The others keep their order, and a position equal to the
    // size needs no swap.
    for (int at = size; at > position; --at)
        reflection->SwapElements(&list, field, at, at - 1);
    emit request.root.endInsertRows(listPath);
    // Elements from this position on now have other indexes, so paths noted earlier may name a
    // different element. UndoHistory::forgetShifted works from such a shift.
    request.shifts.append({listPath, position});
}

// QMimeData::data gives an empty array for a format it does not hold, so a clipboard filled with
// another message type ends in the same nullopt as an empty one.
std::optional<QByteArray> clipboardContainer(const QString &format)
{
    QClipboard *clipboard = transferClipboard();
    const QMimeData *mimeData = clipboard ? clipboard->mimeData() : nullptr;
    if (!mimeData) {
        qInfo() << "No mime data";
        return std::nullopt;
    }
    QByteArray container = mimeData->data(format);
    if (container.isEmpty()) {
        qInfo() << "Mime data empty";
        return std::nullopt;
    }
    return container;
}

// Element i of a repeated message field, whole field otherwise: the loaded message
// replaces an element, replaces a singular sub-message or joins a list.
LoadFault loadIntoField(CommandRequest &request, Message &target, QStringView last, const PackagedConfigFile &file)
{
    if (last.contains(u'[')) {
        const auto [name, index] = splitIndex(last);
        const FieldDescriptor *field = findField(*target.GetDescriptor(), name);
        if (!field || !field->is_repeated() || field->type() != FieldDescriptor::TYPE_MESSAGE) {
            qInfo() << "Illegal file load on non-repeated message field : " << last;
            return LoadFault::None;
        }
        // Negative indexes are refused here, whereas paste accepts -1.
        if (index < 0 || index >= fieldSize(target, field)) {
            qInfo() << "Index out of bounds" << index;
            return LoadFault::None;
        }
        Message *element = target.GetReflection()->MutableRepeatedMessage(&target, field, index);
        // Another type's bytes often parse as this one and would replace the element.
        if (file.header != vardix::configuration::fileHeader(*element->GetDescriptor())) {
            qInfo() << "Incorrect message type";
            return LoadFault::AnotherKind;
        }
        // Parsed completely before the swap, so bytes that fail leave the element as it was.
        const std::unique_ptr<Message> imported = importedMessage(*element, file.payload);
        if (!imported) {
            qInfo() << "Failed to parse load file contents";
            return LoadFault::Damaged;
        }
        replaceContent(*element, *imported);
        // The element is replaced at its own index, so no shift is recorded and no row signals are
        // sent.
        emit request.root.dataChanged(request.path);
        return LoadFault::None;
    }

    const FieldDescriptor *field = findField(*target.GetDescriptor(), last);
    if (!field || field->type() != FieldDescriptor::TYPE_MESSAGE)
        return LoadFault::None;
    if (field->is_repeated() && file.header != vardix::configuration::fileHeader(*field->message_type())) {
        qInfo() << "Incorrect message type";
        return LoadFault::AnotherKind;
    }
    std::unique_ptr<Message> imported = importedMessage(elementPrototype(target, field), file.payload);
    if (!imported) {
        qInfo() << "Failed to parse load file contents";
        return LoadFault::Damaged;
    }
    if (field->is_repeated()) {
        // The position is the current size, so the message is appended. The path has no index in
        // this branch and therefore already names the list.
        insertElement(request, target, field, request.path, fieldSize(target, field), std::move(imported));
        return LoadFault::None;
    }
    // MutableMessage creates the sub-message when it is unset. It is called only after a
    // successful parse, so a damaged file does not leave an empty one behind.
    replaceContent(*target.GetReflection()->MutableMessage(&target, field), *imported);
    emit request.root.dataChanged(request.path);
    return LoadFault::None;
}

// A file that did not open: gone or unreadable, or there but not a sealed layout file.
LoadFault unopenedFileFault(const QString &file)
{
    const QFileInfo info(file);
    // Asked only after the load has failed: a readable regular file must then have bad content,
    // while a directory or an absent path counts as Unreadable.
    return info.isFile() && info.isReadable() ? LoadFault::Damaged : LoadFault::Unreadable;
}

// Used when the path leaves no last step, so the resolved message itself is replaced. The header
// is compared before parsing, and messageChanged is emitted in place of dataChanged because no
// single field path describes the change.
LoadFault loadIntoMessage(CommandRequest &request, Message &target, const PackagedConfigFile &file)
{
    if (file.header != vardix::configuration::fileHeader(*target.GetDescriptor())) {
        qInfo() << "Incorrect message type";
        return LoadFault::AnotherKind;
    }
    const std::unique_ptr<Message> imported = importedMessage(target, file.payload);
    if (!imported) {
        qInfo() << "Failed to parse load file contents";
        return LoadFault::Damaged;
    }
    replaceContent(target, *imported);
    emit request.root.messageChanged();
    return LoadFault::None;
}

// The file is opened before the path is resolved, so a bad file is reported even if the path leads
// nowhere. With a good file, an unresolvable path gives None and the user sees no error.
LoadFault loadFile(CommandRequest &request, const QString &file)
{
    const PackagedConfigFile loaded = vardix::container::loadPackagedConfigFile(file);
    if (!loaded.ok) {
        qInfo() << "Failed to load file";
        return unopenedFileFault(file);
    }
    const vardix::commands::Target target = vardix::commands::resolveTarget(request.root, request.path);
    if (!target.message)
        return LoadFault::None;
    if (!target.last.isEmpty())
        return loadIntoField(request, *target.message, target.last, loaded);
    return loadIntoMessage(request, *target.message, loaded);
}

} // namespace

namespace vardix::commands {

// Returns true on every way out. The clipboard is written last, so any earlier exit leaves its
// former content in place.
bool copy(CommandRequest &request)
{
    const Message *message = messageAt(request.root, request.path);
    if (!message)
        return true;
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return true;
    const QByteArray container = container::packConfigString(QByteArray::fromStdString(bytes));
    QClipboard *clipboard = transferClipboard();
    // An empty container is not stored, since clipboardContainer would treat it as nothing to
    // paste.
    if (container.isEmpty() || !clipboard)
        return true;
    // Created only after all the checks because setMimeData hands it to the clipboard; an earlier
    // exit would have to delete it.
    auto *mimeData = new QMimeData;
    mimeData->setData(configuration::clipboardFormat(*message->GetDescriptor()), container);
    clipboard->setMimeData(mimeData);
    return true;
}

// A path ending in an indexed element pastes behind that element, one ending in the list itself
// appends. Returns true on every way out, also when nothing was pasted.
bool paste(CommandRequest &request)
{
    const Target target = resolveTarget(request.root, request.path);
    if (!target.message)
        return true;
    Message &message = *target.message;
    const bool afterElement = target.last.contains(u'[');
    const IndexedName indexed = splitIndex(target.last);
    const FieldDescriptor *field = findField(*message.GetDescriptor(), afterElement ? indexed.name : target.last);
    if (!field || !field->is_repeated() || field->type() != FieldDescriptor::TYPE_MESSAGE)
        return true;
    const int size = fieldSize(message, field);
    // Index -1 is allowed and means before the first element. In a list of three, -1 to 2 are
    // accepted and 3 is refused.
    if (afterElement && (indexed.index < -1 || indexed.index >= size)) {
        qInfo() << "Index out of bounds" << indexed.index;
        return true;
    }
    // The format comes from the list's element type, so it matches only what copy stored for a
    // message of that type name.
    const std::optional<QByteArray> container = clipboardContainer(configuration::clipboardFormat(*field->message_type()));
    if (!container)
        return true;
    const std::optional<QByteArray> bytes = container::unpackConfigString(*container);
    if (!bytes) {
        qInfo() << "DecodeMime data empty";
        return true;
    }
    // The element is complete before insertElement announces a row, so a failed parse emits no
    // signals.
    std::unique_ptr<Message> element = importedMessage(elementPrototype(message, field), *bytes);
    if (!element) {
        qInfo() << "Failed to parse clipboard contents";
        return true;
    }
    // Index -1 gives position 0 and index 2 of three gives 3, the end.
    const int position = afterElement ? indexed.index + 1 : size;
    // The insertion signals and the shift name the list, so the index is dropped from an element's
    // path.
    const QString list = afterElement ? listPath(target.parent, indexed.name) : request.path;
    insertElement(request, message, field, list, position, std::move(element));
    return true;
}

// The outcome travels in the request, not in the return value, which is true throughout: userError
// is set on a refusal, savedFile on success.
bool fileSave(CommandRequest &request)
{
    const QString file = localFile(request.value);
    const auto refuse = [&request](const QString &target, const QString &reason) {
        // Both texts go into one arg() call, so a "%2" inside a file name is not taken for the
        // second placeholder.
        request.userError
            = QCoreApplication::translate("ConfigurationPresenter", "Could not save %1: %2").arg(target, reason);
        return true;
    };
    if (file.isEmpty())
        return refuse(request.value.toString(), notLocalReason());
    const Message *message = messageAt(request.root, request.path);
    if (!message)
        return refuse(file,
                      QCoreApplication::translate("ConfigurationPresenter", "there is nothing at %1").arg(request.path));
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return refuse(file,
                      QCoreApplication::translate("ConfigurationPresenter", "the layout cannot be written out"));
    QString error;
    // The header stored here is the text that loading later compares with the type of its
    // destination. On failure the error text becomes the reason shown to the user.
    if (!container::packageConfigFile(file, configuration::fileHeader(*message->GetDescriptor()),
                                      QByteArray::fromStdString(bytes), &error))
        return refuse(file, error);
    request.savedFile = file;
    return true;
}

// Like fileSave, returns true throughout and reports a refusal through userError.
bool fileLoad(CommandRequest &request)
{
    const QString file = localFile(request.value);
    const auto refuse = [&request](const QString &target, const QString &reason) {
        request.userError
            = QCoreApplication::translate("ConfigurationPresenter", "Could not load %1: %2").arg(target, reason);
        return true;
    };
    if (file.isEmpty()) {
        qInfo() << "Failed to load file";
        // There is no usable path at this point, so the message shows the value as it was given.
        return refuse(request.value.toString(), notLocalReason());
    }
    const LoadFault fault = loadFile(request, file);
    // None stands for a completed load and also for a path that led nowhere, which is only logged.
    if (fault != LoadFault::None)
        return refuse(file, loadFaultReason(fault));
    return true;
}

} // namespace vardix::commands
