/*
 * Reads and writes numbers with the decimal separator of the user's settings. Reading swaps that
 * separator for a point and parses with from_chars; writing takes rounded digits from to_chars and
 * places the separator by hand, so neither depends on the C locale. The throwing variant is built
 * on the plain reader and differs only in explaining a refusal.
 */
#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/failure.h"

namespace {

bool within(double number, Range range) {
    return range == Range::Any || number > 0 || (range == Range::NotNegative && number == 0);
}

}  // namespace

std::optional<double> Numbers::read(const QString& text, Range range) const {
    QStringView rest = QStringView(text).trimmed();
    // One sign is taken off here. A second one, or a blank between sign and digits, is refused by
    // the loop below.
    const bool negative = rest.startsWith('-');
    if (negative || rest.startsWith('+'))
        rest = rest.mid(1);

    std::string plain;
    for (const QChar character : rest) {
        if (character >= '0' && character <= '9')
            plain += character.toLatin1();
        else if (character == separator_)
            plain += '.';
        else
            return std::nullopt;
    }

    double number = 0;
    const char* end = plain.data() + plain.size();
    const std::from_chars_result parsed = std::from_chars(plain.data(), end, number, std::chars_format::fixed);
    // An empty text, a lone separator and a number too large for a double give an error code.
    // "1,2,3" becomes "1.2.3", where parsing stops at the second point, short of the end.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    // Subtracting from 0 turns "-0" into plain 0, which a negation would not.
    if (negative)
        number = 0 - number;
    return within(number, range) ? std::optional(number) : std::nullopt;
}

double Numbers::require(const QString& text, Range range, const QString& subject, const QString& advice,
                        QObject* culprit) const {
    if (const std::optional<double> number = read(text, range))
        return *number;

    QString message = subject + ": нужно число";
    if (range == Range::NotNegative)
        message += " не меньше нуля";
    if (range == Range::Positive)
        message += " больше нуля";
    message += '.';
    if (!advice.isEmpty())
        message += '\n' + advice;
    // Reading again without a range tells the two refusals apart: -3 where a positive number is
    // wanted is still a number, so the hint about the separator is left out.
    if (!read(text))
        message += QString("\nДробная часть отделяется знаком «%1» (половина пишется как 0%2).")
                       .arg(separator_, separator_ + '5');
    throw BadInput(message, culprit);
}

QString Numbers::text(const Value& value) const {
    const std::optional<double> number = value.number();
    return number ? text(*number) : value.text();
}

QString Numbers::format(double number, int significantDigits) const {
    if (!std::isfinite(number))
        return {};
    // Zero has no significant digit, so stripping the zeros below would leave nothing of it.
    if (number == 0)
        return "0";

    // "d.ddde+xx" gives the rounded digits and the place of the separator among them.
    std::array<char, 32> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, std::abs(number), std::chars_format::scientific,
                  significantDigits - 1);
    const QString scientific = QString::fromLatin1(buffer.data());
    // With seven digits 1234.5 is "1.234500e+03": the first 8 characters give "1234500", and the
    // exponent 3 means 4 whole digits. Stripped to "12345", it gets the separator after the
    // fourth.
    QString digits = scientific.left(significantDigits + 1).remove('.');
    const int wholeDigits = scientific.mid(significantDigits + 2).toInt() + 1;
    while (digits.endsWith('0'))
        digits.chop(1);

    // 0.05 has the digits "5" and -1 whole digits, so one zero goes between the separator and the
    // 5. In the next branch 1200 has the digits "12" and is padded back to 4.
    if (wholeDigits <= 0)
        digits = '0' + separator_ + QString(-wholeDigits, '0') + digits;
    else if (wholeDigits >= digits.size())
        digits = digits.leftJustified(wholeDigits, '0');
    else
        digits.insert(wholeDigits, separator_);
    return number < 0 ? '-' + digits : digits;
}
