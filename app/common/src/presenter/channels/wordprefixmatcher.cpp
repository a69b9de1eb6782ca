#include "presenter/channels/wordprefixmatcher.h"

#include <algorithm>

WordPrefixMatcher::WordPrefixMatcher(const QString &pattern)
    : m_words(pattern.split(u' ', Qt::SkipEmptyParts))
{
}

bool WordPrefixMatcher::matches(QStringView text) const
{
    const QList<QStringView> textWords = text.split(u' ', Qt::SkipEmptyParts);
    // A match starts at an existing word of the text, even for a pattern without words.
    const qsizetype lastStart = std::min(textWords.size() - 1, textWords.size() - m_words.size());
    for (qsizetype start = 0; start <= lastStart; ++start) {
        bool allMatch = true;
        for (qsizetype k = 0; k < m_words.size() && allMatch; ++k)
            allMatch = textWords.at(start + k).startsWith(m_words.at(k), Qt::CaseInsensitive);
        if (allMatch)
            return true;
    }
    return false;
}
