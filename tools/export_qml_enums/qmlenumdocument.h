#pragma once

#include <google/protobuf/descriptor.pb.h>

#include <set>
#include <string>
#include <vector>

class SourceComments;

// The text of a QML singleton that declares the top-level enumerations of
// schema files, so that views can name the numbers they read and write.
// QML looks values up without their enumeration too (Enums.AlwaysTrue), so a
// value name may occur only once in the whole document.
class QmlEnumDocument
{
public:
    // Adds the file's enumerations in declaration order. Returns false and
    // leaves the document unchanged when one of them cannot be declared in QML.
    bool addFile(const google::protobuf::FileDescriptorProto &file);

    const std::string &error() const { return m_error; }
    std::string text() const;

private:
    bool checkNames(const google::protobuf::FileDescriptorProto &file);
    bool fail(const std::string &message);

    std::vector<std::string> m_fileNames;
    std::vector<std::string> m_declarations;
    std::set<std::string> m_enumNames;
    std::set<std::string> m_valueNames;
    std::string m_error;
};
