// Enumeration texts in the "number=name;..." form, as typed into catalogues.
// Checks that nothing crashes, that read entries are well formed, and that
// what was read survives the JSON writer and reader unchanged.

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
    const EnumEntries direct = EnumParser::parseKeyValue(text);
    const EnumEntries detected = EnumParser::parse(text);
    if (EnumParser::isKeyValueFormat(text) && !EnumParser::isJsonFormat(text) && detected != direct)
        std::abort();

    EnumEntries named;
    for (const EnumEntry &entry : direct) {
        if (entry.value < 0 || !entry.description.isEmpty() || !entry.shortName.isEmpty())
            std::abort();
        if (!entry.name.isEmpty())
            named.push_back(entry);
    }
    // The JSON reader never yields an empty name; everything else comes back as written.
    if (EnumParser::parseJson(EnumParser::toJson(direct)) != named)
        std::abort();
    return 0;
}
