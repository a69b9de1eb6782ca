/*
 * Checks and corrects typed numbers. Both methods read the text in the C locale through one
 * helper, so a number validate finds out of range is one fixup can clamp.
 */
#include "view/colorpicker/textfielddoublevalidator.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<double> parsed(const QString &input)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(input, &ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

TextFieldDoubleValidator::TextFieldDoubleValidator(QObject *parent)
    : QDoubleValidator(parent)
{
}

QValidator::State TextFieldDoubleValidator::validate(QString &input, int &) const
{
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;
    // Numbers are read with a point, whatever the locale's decimal point is: digits after
    // either count.
    const QString localePoint = locale().decimalPoint();
    // With two decimals, "1.234" has 5 - 1 - 1 = 3 digits after the point and is rejected.
    for (const QChar point : {localePoint.back(), QChar(u'.')}) {
        const qsizetype at = input.indexOf(point);
        if (at >= 0 && input.size() - at - 1 > decimals())
            return Invalid;
    }
    const std::optional<double> number = parsed(input);
    if (!number)
        return Invalid;
    return *number >= bottom() && *number <= top() ? Acceptable : Intermediate;
}

void TextFieldDoubleValidator::fixup(QString &input) const
{
    const std::optional<double> number = parsed(input);
    // Clamping would pass NaN through, since its comparisons are all false.
    if (!number || std::isnan(*number))
        return;
    // With a range of 0 to 1 and two decimals, 1.5 becomes "1.00".
    input = QString::number(std::clamp(*number, bottom(), top()), 'f', std::clamp(decimals(), 0, 16));
}
