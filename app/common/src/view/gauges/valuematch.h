#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

// Gauges that show one of several entries: the first entry whose value equals the
// gauge's value exactly. NaN equals nothing, so it matches no entry.
namespace vardix::gauge {

struct ImageChoice {
    double value = 0.0;
    QString fileName;
};

// The picture a multi-image gauge shows; empty when no entry matches (nothing shown).
QString multiImageFile(const QList<ImageChoice> &images, double value);

struct StatusChoice {
    double value = 0.0;
    QString text;
    QColor textColour;
    QColor backgroundColour;
};

struct StatusAppearance {
    QString text;
    QColor textColour = Qt::transparent;
    QColor backgroundColour = Qt::transparent;
};

// What a status gauge shows; no text on a transparent background when no entry matches.
StatusAppearance statusAppearance(const QList<StatusChoice> &texts, double value);

} // namespace vardix::gauge
