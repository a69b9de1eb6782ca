// Enumeration texts in the "number=name;..." form, as typed into catalogues.
// Checks that nothing crashes, that read entries are well formed, that what
// was read survives the JSON writer and reader unchanged, and that the form is
// recognised exactly where the pattern that defines it matches.

#include "service/channels/enumparser.h"

#include <QtCore/QRegularExpression>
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

namespace {

// The definition of the form, for texts short enough for a regular expression.
bool matchesDefinition(QString text)
{
    static const QRegularExpression pairs(
        QStringLiteral("^\\d+\\s*=\\s*[^;=]+(?:;\\s*\\d+\\s*=\\s*[^;=]+)*\\s*;?\\s*$"));
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    for (const char separator : {'\n', '\t', ','})
        text.replace(QLatin1Char(separator), QLatin1Char(' '));
    return pairs.match(text.simplified()).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const EnumEntries direct = EnumParser::parseKeyValue(text);
    const EnumEntries detected = EnumParser::parse(text);
    if (EnumParser::isKeyValueFormat(text) && !EnumParser::isJsonFormat(text) && detected != direct)
        std::abort();
    if (text.size() < 2048 && EnumParser::isKeyValueFormat(text) != matchesDefinition(text))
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
