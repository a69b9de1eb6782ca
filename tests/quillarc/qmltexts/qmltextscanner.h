#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace vardix::qmltexts {

// A string literal that a property showing text to the user is bound or assigned to
// without passing through a translation function.
struct BareText {
    int line = 0;     // 1-based, the line the literal starts on
    QString property; // as written, e.g. "ToolTip.text"
    QString literal;  // the literal's value, escapes resolved

    friend bool operator==(const BareText &, const BareText &) = default;
};

// Whether a property of this name shows its value to the user: texts, labels, titles,
// messages, tool tips, headings, descriptions, file-type filters and list models.
bool showsText(QStringView property);

// The bare texts of one QML document. A literal counts when it holds a letter and
// sits, at any depth and across any number of lines, in the value of a property that
// showsText: in a binding, a property declaration's default value, a key of a
// JavaScript object, or an assignment. Literals passed to a function, used as a
// subscript, compared, or named by `case` are not shown and do not count.
QList<BareText> bareTexts(QStringView qml);

} // namespace vardix::qmltexts
