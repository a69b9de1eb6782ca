#pragma once

#include "presenter/configuration/protobufreflection.h"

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

} // namespace vardix::configuration
