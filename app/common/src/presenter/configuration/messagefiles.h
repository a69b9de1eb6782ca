#pragma once

#include <QtCore/QString>

#include <memory>

namespace google::protobuf {
class Message;
}

class ConfigurationPresenter;

// Plain serialized messages in files, such as the client configuration "client.bin".
namespace vardix::configuration {

// Largest message file read: what is larger is refused unread.
inline constexpr qint64 MaxMessageFileSize = 64 * 1024 * 1024;

// Parses the whole file into a fresh message and only then replaces the given one's
// content: false, with the message untouched, when the file is missing, unreadable,
// too large or does not parse. Nothing is logged.
bool readMessageFromFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message);

// Replaces the file atomically with the message's serialization. True only once the new
// content is committed; on failure the old file stays and the failure is logged.
bool writeMessageToFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message);

// The client configuration's start-up wiring: reads the file into a fresh client
// configuration (a file that exists but does not read is kept beside it as
// fileName + ".bad", and the configuration starts empty), mounts it on the presenter's
// Client root and saves every published client configuration to the same file, the
// first one at once.
void attachClientConfiguration(ConfigurationPresenter &presenter, const QString &fileName);

} // namespace vardix::configuration
