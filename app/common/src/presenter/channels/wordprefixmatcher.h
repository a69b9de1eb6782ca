#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

// Matches typed text against a row's text word by word: every typed word must
// begin one of a run of consecutive words of the text, in the typed order and
// ignoring case. Words are separated by the space character only, so runs of
// spaces count as one separator.
class WordPrefixMatcher
{
public:
    explicit WordPrefixMatcher(const QString &pattern = {});

    bool matches(QStringView text) const;

private:
    QStringList m_words;
};
