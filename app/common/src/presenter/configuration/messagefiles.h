#pragma once

#include <QtCore/QString>

#include <memory>
#include <optional>

namespace google::protobuf {
class Message;
}

class ConfigurationPresenter;

// Plain serialized messages in files, such as the client configuration "client.bin".
namespace vardix::configuration {

// Largest message file read: what is larger is refused unread.
inline constexpr qint64 MaxMessageFileSize = 64 * 1024 * 1024;

// Parses the whole file into a fresh message and only then replaces the given one's
// content: false, with the message untouched and `reason` (when given) saying why in
// the user's words, when the file is missing, unreadable, too large or does not parse.
// Nothing is logged.
bool readMessageFromFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message,
                         QString *reason = nullptr);

// Replaces the file atomically with the message's serialization. True only once the new
// content is committed; on failure the old file stays and the failure is logged.
bool writeMessageToFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message);

// The client configuration's start-up wiring: reads the file into a fresh client
// configuration, mounts it on the presenter's Client root and saves every later
// published client configuration to the same file. A file that exists but does not
// read is set aside (localfiles::setAside) and the configuration starts empty; what
// the user is to be told of that is returned, nothing otherwise.
std::optional<QString> attachClientConfiguration(ConfigurationPresenter &presenter, const QString &fileName);

} // namespace vardix::configuration
