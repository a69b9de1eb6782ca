#pragma once

namespace google::protobuf {
class EnumDescriptor;
}

namespace api {

// The way into the descriptors of package "api" for code that finds types by name, such
// as the configuration editor: the anchor enumeration, whose file's pool holds every file
// of the package. A program that takes its descriptors from here links every file's
// generated code, so none is missing from the pool, whichever message classes it names.
const google::protobuf::EnumDescriptor *reflectionEntry();

} // namespace api
