/*
 * Looks each text up by its content and, on a miss, lays it out or measures it and keeps the
 * result for later frames.
 */
#include "view/paintedplot/xytextcache.h"

#include <QtCore/QDebug>
#include <QtGui/QFontMetrics>

const QStaticText &XYTextCache::staticText(const QString &text)
{
    // The size is tested before the insert, so the cache peaks at 257 texts: with 256 held a new
    // one still goes in, and the next call empties the cache first, even if its text was held.
    if (m_staticTexts.size() > mostEntries) {
        qInfo() << "Static Text Cache Flush";
        m_staticTexts.clear();
    } else if (const auto held = m_staticTexts.constFind(text); held != m_staticTexts.cend()) {
        return *held;
    }
    QStaticText laidOut(text);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    return *m_staticTexts.insert(text, laidOut);
}

int XYTextCache::textWidth(const QString &text, const QFontMetrics &metrics, int fontPixelSize)
{
    if (fontPixelSize != m_widthsPixelSize || m_widths.size() > mostEntries) {
        m_widths.clear();
        m_widthsPixelSize = fontPixelSize;
    }
    if (const auto held = m_widths.constFind(text); held != m_widths.cend())
        return *held;
    return *m_widths.insert(text, metrics.horizontalAdvance(text));
}
