#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QStaticText>

class QFontMetrics;

// The laid-out texts and title widths of a painted plot, kept from frame to
// frame so that unchanged labels cost no layout and no measuring. Each cache is
// dropped whole once it holds more than `mostEntries` texts, which bounds it
// however many different numbers the axes have shown.
class XYTextCache
{
public:
    static constexpr int mostEntries = 256;

    // The text laid out for drawing; valid until the next call.
    const QStaticText &staticText(const QString &text);
    // The text's horizontal advance in the font of `metrics`. Widths measured
    // in another pixel size are forgotten first.
    int textWidth(const QString &text, const QFontMetrics &metrics, int fontPixelSize);

    int staticTextCount() const { return int(m_staticTexts.size()); }

private:
    QHash<QString, QStaticText> m_staticTexts;
    QHash<QString, int> m_widths;
    int m_widthsPixelSize = 0;
};
