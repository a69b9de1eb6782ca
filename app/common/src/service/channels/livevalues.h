#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <utility>

// The values of one live batch, in the order their source produced them; the
// same channel may occur more than once. Every live-data signal carries such a
// list beside the batch's millisecond timestamp.
using LiveValues = QList<std::pair<VardixId, QVariant>>;

// Milliseconds on the data logger's time line, which runs on across recording
// pauses; the live path's unsigned batch times become this where they are recorded.
using TimestampMs = qint64;
