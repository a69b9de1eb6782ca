#pragma once

#include <QtGui/QDoubleValidator>

// Numbers typed with a point, within the range and with at most `decimals` digits after
// the point; what is still on its way there (empty, a lone "-", out of range) is
// intermediate. fixup clamps a number into the range and writes it with `decimals` digits.
class TextFieldDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit TextFieldDoubleValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
