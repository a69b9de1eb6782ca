// Writes the QML enumeration singleton from descriptor sets that protoc wrote
// with --include_source_info, so the views' copy of the numbers cannot drift
// from the schema.
//   export_qml_enums <output.qml> <descriptor-set>...

#include "qmlenumdocument.h"

#include <google/protobuf/descriptor.pb.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

std::optional<google::protobuf::FileDescriptorSet> readDescriptorSet(const std::string &path)
{
    std::ifstream stream(path, std::ios::binary);
    google::protobuf::FileDescriptorSet set;
    if (!stream || !set.ParseFromIstream(&stream))
        return std::nullopt;
    return set;
}

// Replaces the output only once the whole text is on disk, so a failed run
// never leaves a half-written singleton behind for the next build to pick up.
bool writeFile(const std::filesystem::path &path, const std::string &text)
{
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        if (!(stream << text) || !stream.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

int failure(const std::string &message)
{
    std::cerr << "export_qml_enums: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return failure("usage: export_qml_enums <output.qml> <descriptor-set>...");

    QmlEnumDocument document;
    for (int i = 2; i < argc; ++i) {
        const auto set = readDescriptorSet(argv[i]);
        if (!set)
            return failure(std::string("cannot read the descriptor set ") + argv[i]);
        for (const auto &file : set->file()) {
            if (!document.addFile(file))
                return failure(document.error());
        }
    }
    if (!writeFile(argv[1], document.text()))
        return failure(std::string("cannot write ") + argv[1]);
    return 0;
}
