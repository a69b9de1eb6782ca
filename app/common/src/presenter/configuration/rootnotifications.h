#pragma once

#include "presenter/configuration/protobufreflection.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

// What the configuration models share in reading a root's notifications.
namespace vardix::configuration {

// The notified path lies above the model's own: what the model holds may have moved.
inline bool isAncestor(PathRelation relation)
{
    return relation == PathRelation::ParentLevel1 || relation == PathRelation::ParentLevel2
           || relation == PathRelation::ParentLevel3OrMore;
}

// Insertions and removals are announced for the list itself, never for an element.
inline bool namesTheList(const QString &path)
{
    return !path.split('.').last().contains('[');
}

// A change a list model is told of below its own path, read from the rest of the notified
// path: [row].field (the field perhaps sub.field) names one field of one element. The row
// is as written, perhaps counted from the end; numbered is false where its text is no number.
struct ElementChange
{
    bool matched = false;
    bool numbered = false;
    int row = 0;
    QString field;
};

inline ElementChange elementChange(QStringView belowList)
{
    static const QRegularExpression elementField(QStringLiteral(R"(\[([\-0-9]+)\]\.([a-zA-Z0-9.]+))"));
    const QRegularExpressionMatch match = elementField.match(belowList);
    ElementChange change;
    change.matched = match.hasMatch();
    change.row = match.capturedView(1).toInt(&change.numbered);
    change.field = match.captured(2);
    return change;
}

} // namespace vardix::configuration
