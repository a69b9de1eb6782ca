#pragma once

#include <QtCore/QString>

namespace google::protobuf {
class Descriptor;
}

// How configuration messages are labelled when they leave the program.
namespace vardix::configuration {

// The clipboard format of a message type: "application/", the application name without
// spaces, "/" and the unqualified type name. A paste finds only what a copy of the same
// program and of the same type put there.
QString clipboardFormat(const google::protobuf::Descriptor &type);

// The header text of an exported file: the package-qualified type name and " 1".
QString fileHeader(const google::protobuf::Descriptor &type);

} // namespace vardix::configuration
