/*
 * Formats doubles with a fixed number of decimals and parses them back, using a culture's symbols.
 * Current() merges two stores, separators from the engine and the remaining symbols from a
 * process-wide NumberFormat, and SetCurrent updates both under the same mutex. The overloads
 * without a format take a copy from Current(). Parsing rewrites the text as plain ASCII for a
 * C-locale strtod and throws FormatError on malformed text.
 */
#include "frame/util/NumberCulture.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/NumberCulture.h"
#include "frame/util/FormatError.h"

namespace frame::util {

namespace {
std::mutex& M() {
    static std::mutex m;
    return m;
}
NumberFormat& Cur() {
    static NumberFormat f;
    return f;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Take(std::string_view& s, std::string_view token) {
    // An empty token never matches, so a format with an empty symbol consumes nothing for it.
    if (token.empty() || s.substr(0, token.size()) != token) return false;
    s.remove_prefix(token.size());
    return true;
}

// Reads the normalised ASCII form with the C locale whatever the process locale is.
double ReadC(const std::string& ascii) {
    // Created once on first use and kept for the life of the process.
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(ascii.c_str(), nullptr, c);
}

[[noreturn]] void Bad(std::string_view text) {
    throw FormatError("Input string was not in a correct format: \"" + std::string(text) + "\"");
}
}  // namespace

// The separators are the engine's culture setting (the host's "phone culture"); the other symbols are ours.
NumberFormat NumberCulture::Current() {
    std::lock_guard lock(M());
    NumberFormat f = Cur();
    const engine::NumberCulture& device = engine::NumberCulture::current();
    f.decimalSeparator = std::string(1, device.decimalSeparator);
    f.groupSeparator = std::string(1, device.groupSeparator);
    return f;
}
void NumberCulture::SetCurrent(NumberFormat format) {
    std::lock_guard lock(M());
    // Starting from the engine's present setting keeps whatever is not replaced below. Only the
    // first byte of each separator is passed on, and an empty one leaves the engine's as it is.
    engine::NumberCulture device = engine::NumberCulture::current();
    if (!format.decimalSeparator.empty()) device.decimalSeparator = format.decimalSeparator[0];
    if (!format.groupSeparator.empty()) device.groupSeparator = format.groupSeparator[0];
    engine::NumberCulture::setCurrent(device);
    Cur() = std::move(format);
}
void NumberCulture::ResetToDefault() {
    SetCurrent(NumberFormat{});
}

std::string NumberCulture::FormatFixed(double value, int decimals) {
    return FormatFixed(value, decimals, Current());
}

std::string NumberCulture::FormatFixed(double value, int decimals, const NumberFormat& format) {
    if (std::isnan(value)) return format.nanSymbol;
    if (std::isinf(value)) return value > 0 ? format.positiveInfinitySymbol : format.negativeInfinitySymbol;
    if (decimals < 0) decimals = 0;

    // 15 significant digits d0.d1...d14 times 10^exp.
    char buf[40];
    // Limiting to 15 digits hides binary noise before rounding: 2.675 is stored slightly low but
    // prints as 2.67500000000000e+00, so two decimals give 2.68.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    // Taking digits only skips the decimal point, whichever character the process locale made
    // snprintf write.
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) digits += *p;
    int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    if (value == 0.0) exp = 0;

    // Keep the digits down to the last decimal; the next one rounds half away from zero.
    long keep = static_cast<long>(exp) + 1 + decimals;
    std::string kept;
    // keep is 0 for 0.6 with no decimals: kept starts empty, the next digit 6 rounds up and the
    // result is "1". A negative keep means the value is under a tenth of the last unit, so it
    // stays zero.
    if (keep >= 0) {
        kept = digits.substr(
            0, static_cast<std::size_t>(std::min<long>(keep, static_cast<long>(digits.size()))));
        if (keep < static_cast<long>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = static_cast<int>(kept.size()) - 1;
            // Carries through nines: 9.99 with one decimal keeps "99", turns it into "00", then
            // gains a leading 1 to give 10.0.
            for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
                kept[static_cast<std::size_t>(i)] = '0';
            if (i >= 0)
                ++kept[static_cast<std::size_t>(i)];
            else
                kept.insert(kept.begin(), '1');
        }
        // Places past the 15 known digits are filled with zeros, as for 1e20.
        if (static_cast<long>(kept.size()) < keep)
            kept.append(static_cast<std::size_t>(keep) - kept.size(), '0');
    }
    // kept is the value times 10^decimals as a whole number.
    if (kept.size() < static_cast<std::size_t>(decimals) + 1)
        kept.insert(kept.begin(), static_cast<std::size_t>(decimals) + 1 - kept.size(), '0');
    std::size_t first = 0;
    while (first + 1 + static_cast<std::size_t>(decimals) < kept.size() && kept[first] == '0') ++first;
    kept.erase(0, first);

    // Tested after rounding, so -0.001 with two decimals prints 0.00 without a sign.
    bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (value < 0 && !zero) out = format.negativeSign;
    // The padding above guarantees at least one integer digit: 0.05 with two decimals is "005"
    // here and splits into "0" and "05".
    std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    out.append(kept, 0, intLen);
    if (decimals > 0) {
        out += format.decimalSeparator;
        out.append(kept, intLen, std::string::npos);
    }
    return out;
}

double NumberCulture::ParseDouble(std::string_view text) {
    return ParseDouble(text, Current());
}

double NumberCulture::ParseDouble(std::string_view text, const NumberFormat& format) {
    std::string_view s = text;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\0')) s.remove_suffix(1);

    // The special symbols are compared whole and before the sign is taken, since a negative
    // infinity symbol may itself begin with the negative sign.
    if (s == format.nanSymbol) return std::nan("");
    if (s == format.positiveInfinitySymbol) return HUGE_VAL;
    if (s == format.negativeInfinitySymbol) return -HUGE_VAL;

    std::string ascii;
    if (Take(s, format.negativeSign))
        ascii += '-';
    else
        Take(s, format.positiveSign);

    bool anyDigit = false;
    // Group separators count only after a digit, and their spacing is not checked: with ',' and
    // '.', "1,2,34.5" reads as 1234.5. If both separators are the same, it is taken as the decimal
    // one.
    while (!s.empty()) {
        if (IsDigit(s.front())) {
            ascii += s.front();
            s.remove_prefix(1);
            anyDigit = true;
        } else if (anyDigit && format.decimalSeparator != format.groupSeparator &&
                   Take(s, format.groupSeparator)) {
            // group separators are dropped
        } else {
            break;
        }
    }
    if (Take(s, format.decimalSeparator)) {
        ascii += '.';
        while (!s.empty() && IsDigit(s.front())) {
            ascii += s.front();
            s.remove_prefix(1);
            anyDigit = true;
        }
    }
    // Digits on either side of the separator are enough, so ".5" and "5." pass while "." or a lone
    // sign throws.
    if (!anyDigit) Bad(text);
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        ascii += 'e';
        // The culture's sign is translated to ASCII here too, because strtod knows only '-' and
        // '+'.
        if (Take(s, format.negativeSign))
            ascii += '-';
        else
            Take(s, format.positiveSign);
        bool expDigit = false;
        while (!s.empty() && IsDigit(s.front())) {
            ascii += s.front();
            s.remove_prefix(1);
            expDigit = true;
        }
        if (!expDigit) Bad(text);
    }
    if (!s.empty()) Bad(text);
    // A well-formed but too large number such as "1e999" does not throw; strtod returns infinity.
    return ReadC(ascii);
}

}  // namespace frame::util
