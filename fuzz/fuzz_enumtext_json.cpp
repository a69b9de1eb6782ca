// Enumeration texts in the JSON array form. Checks that nothing crashes, that
// read entries are well formed, and that writing and reading them again gives
// the same entries.

#include "service/channels/enumparser.h"

#include <QtCore/QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Undetectable texts are reported with a warning each; keep the run quiet.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const EnumEntries entries = EnumParser::parseJson(text);
    for (const EnumEntry &entry : entries) {
        if (entry.value < 0 || entry.name.isEmpty())
            std::abort();
    }
    if (EnumParser::isJsonFormat(text) && EnumParser::parse(text) != entries)
        std::abort();
    if (EnumParser::parseJson(EnumParser::toJson(entries)) != entries)
        std::abort();
    return 0;
}
