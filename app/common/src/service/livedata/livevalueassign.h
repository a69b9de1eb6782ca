#pragma once

#include <QtCore/QVariant>

namespace vardix::livedata {

// Sets `target` to `value`. Live values are nearly all numbers: a number written
// over a number goes straight into the stored one, without the generic copy that
// costs more than the rest of keeping a value.
inline void assignLiveValue(QVariant &target, const QVariant &value)
{
    // setValue writes over a number in place and replaces anything else.
    if (value.metaType() == QMetaType::fromType<double>())
        target.setValue(*static_cast<const double *>(value.constData()));
    else
        target = value;
}

} // namespace vardix::livedata
