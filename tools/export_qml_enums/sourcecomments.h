#pragma once

#include <google/protobuf/descriptor.pb.h>

#include <map>
#include <string>
#include <vector>

// The comments protoc kept around the declarations of one schema file
// (--include_source_info), looked up by a declaration's descriptor path.
class SourceComments
{
public:
    explicit SourceComments(const google::protobuf::FileDescriptorProto &file);

    // The comment lines written above the declaration, detached ones first,
    // each without its "//".
    std::vector<std::string> linesAbove(const std::vector<int> &path) const;
    // The comment written behind the declaration, folded onto one line; empty if none.
    std::string textBehind(const std::vector<int> &path) const;

private:
    std::map<std::vector<int>, const google::protobuf::SourceCodeInfo::Location *> m_locations;
};
