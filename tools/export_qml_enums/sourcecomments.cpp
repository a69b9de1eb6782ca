/*
 * Indexes a schema file's source locations by descriptor path once, then answers each lookup from
 * that index. The index holds pointers into the descriptor, so the descriptor must outlive this
 * object.
 */
#include "sourcecomments.h"

#include <sstream>

namespace {

void appendLines(const std::string &comment, std::vector<std::string> &lines)
{
    std::istringstream stream(comment);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
}

} // namespace

SourceComments::SourceComments(const google::protobuf::FileDescriptorProto &file)
{
    for (const auto &location : file.source_code_info().location())
        m_locations.emplace(std::vector<int>(location.path().begin(), location.path().end()), &location);
}

std::vector<std::string> SourceComments::linesAbove(const std::vector<int> &path) const
{
    std::vector<std::string> lines;
    const auto found = m_locations.find(path);
    // A path without an entry is no error: a file compiled without source info gives no lines at
    // all.
    if (found == m_locations.end())
        return lines;
    for (const auto &detached : found->second->leading_detached_comments())
        appendLines(detached, lines);
    appendLines(found->second->leading_comments(), lines);
    return lines;
}

std::string SourceComments::textBehind(const std::vector<int> &path) const
{
    const auto found = m_locations.find(path);
    if (found == m_locations.end())
        return {};
    std::vector<std::string> lines;
    appendLines(found->second->trailing_comments(), lines);
    std::string text;
    // Joined without a separator: the blank protoc keeps after each "//" parts the lines, so " a"
    // and " b" give " a b".
    for (const auto &line : lines)
        text += line;
    return text;
}
