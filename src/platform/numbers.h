#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "platform/row.h"

/// Which numbers an input accepts.
enum class Range { Any, NotNegative, Positive };

/// Numbers as text under the user's regional settings.
class Numbers {
public:
    explicit Numbers(const QLocale& regional) : separator_(regional.decimalPoint()) {}

    /// A number is digits with an optional sign and at most one decimal separator, with any blanks around it.
    /// Group separators and exponents are refused: a slip of the finger must not become a thousandfold dose.
    std::optional<double> read(const QString& text, Range range = Range::Any) const;

    /// The number in `text`, or BadInput whose message starts with `subject` and says what is wanted.
    double require(const QString& text, Range range, const QString& subject, const QString& advice = {},
                   QObject* culprit = nullptr) const;

    /// Up to fifteen significant digits, with no exponent, group separator or "-0"; empty if not finite.
    QString text(double number) const { return format(number, 15); }
    /// Likewise, with the seven digits that single precision holds.
    QString text(float number) const { return format(number, 7); }
    QString text(const Value& value) const;

private:
    QString format(double number, int significantDigits) const;

    QString separator_;
};
