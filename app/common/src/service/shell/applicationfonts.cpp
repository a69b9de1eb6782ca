/*
 * Registers the bundled font files with Qt, then refers to them by family name to set up
 * substitutes and the default font.
 */
#include "service/shell/applicationfonts.h"

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

namespace vardix::applicationfonts {

QStringList resourcePaths()
{
    // Upright and italic faces are separate files, so a family that has both needs both entries.
    return {
        QStringLiteral(":/fonts/MaterialIconsOutlined-Regular.otf"),
        QStringLiteral(":/fonts/MaterialSymbolsOutlined.ttf"),
        QStringLiteral(":/fonts/Exo2-VariableFont_wght.ttf"),
        QStringLiteral(":/fonts/Exo2-Italic-VariableFont_wght.ttf"),
        QStringLiteral(":/fonts/Inconsolata-VariableFont_wdth,wght.ttf"),
        QStringLiteral(":/fonts/Inter-VariableFont_opsz,wght.ttf"),
        QStringLiteral(":/fonts/Inter-Italic-VariableFont_opsz,wght.ttf"),
        QStringLiteral(":/fonts/JetBrainsMono-VariableFont_wght.ttf"),
        QStringLiteral(":/fonts/JetBrainsMono-Italic-VariableFont_wght.ttf"),
    };
}

QStringList scriptFallbacks()
{
    // Qt tries substitutes in list order, so a preferred family belongs first.
    return {QStringLiteral("WenQuanYi Micro Hei")};
}

void install()
{
    // Loading comes first so that the families named below are known. They go by the name stored
    // in the font and not by the file name: the Exo2 files provide "Exo 2".
    for (const QString &path : resourcePaths())
        QFontDatabase::addApplicationFont(path);

    // A family's substitutes are the first places Qt looks for a glyph the family lacks.
    for (const QString &family : {QStringLiteral("Inter"), QStringLiteral("Exo 2"), QStringLiteral("Inconsolata"),
                                  QStringLiteral("JetBrains Mono")})
        QFont::insertSubstitutions(family, scriptFallbacks());

    QFont::insertSubstitution(QStringLiteral("monospace"), QStringLiteral("Inconsolata"));

    QFont applicationFont(QStringLiteral("Inter"));
    // A pixel size, unlike a point size, does not change with the screen's logical DPI.
    applicationFont.setPixelSize(13);
    QGuiApplication::setFont(applicationFont);
}

} // namespace vardix::applicationfonts
