/*
 * Formats and parses numbers with the separators of a process-wide current culture or of any other
 * instance. FormatNumber adds grouping on top of FormatFixed, and Parse is TryParse with an
 * exception on failure.
 */
#include "engine/NumberCulture.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Object.h"

namespace engine {

namespace {
NumberCulture& Current() {
    static NumberCulture c;
    return c;
}
}  // namespace

const NumberCulture& NumberCulture::current() {
    return Current();
}
void NumberCulture::setCurrent(NumberCulture c) {
    // Replaces the contents in place, so references from current() see the new culture.
    Current() = std::move(c);
}

std::string NumberCulture::FormatFixed(double value, int decimals) const {
    // printf treats a negative precision as none given and would print six decimals.
    if (decimals < 0) decimals = 0;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s = buf;
    // Small negatives round to a signed zero: -0.001 with 2 decimals gives "-0.00", which becomes
    // "0.00". This has to run while the separator is still '.'.
    if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos))
        s.erase(0, 1);
    for (char& c : s)
        if (c == '.') c = decimalSeparator;
    return s;
}

std::string NumberCulture::FormatNumber(double value, int decimals) const {
    std::string fixed = FormatFixed(value, decimals);
    std::size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
    std::size_t dot = fixed.find(decimalSeparator, start);
    std::size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
    std::string out = fixed.substr(0, start);
    std::size_t digits = intEnd - start;
    for (std::size_t i = 0; i < digits; ++i) {
        out += fixed[start + i];
        // Counts the digits still to come: in 1234567 a separator follows the 1 (6 left) and the 4
        // (3 left). The sign is kept out of the count, so -123 gets none.
        std::size_t left = digits - i - 1;
        if (left > 0 && left % 3 == 0) out += groupSeparator;
    }
    out += fixed.substr(intEnd);
    return out;
}

// Leaves out untouched on failure; blank text fails.
bool NumberCulture::TryParse(const std::string& text, double& out) const {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    // Only this culture's decimal separator counts; group separators may stand between digits.
    std::string plain;
    bool seenDecimal = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == decimalSeparator && !seenDecimal) {
            plain += '.';
            seenDecimal = true;
        } else if (c == groupSeparator && !seenDecimal && i > 0 &&
                   std::isdigit(static_cast<unsigned char>(t[i - 1])) && i + 1 < t.size() &&
                   std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
            continue;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   ((c == '-' || c == '+') && (i == 0 || t[i - 1] == 'e' || t[i - 1] == 'E')) ||
                   ((c == 'e' || c == 'E') && i > 0)) {
            plain += c;
        } else {
            return false;
        }
    }
    char* end = nullptr;
    double v = std::strtod(plain.c_str(), &end);
    // Rejects leftovers such as the "e" in "1e", and overflow such as "1e999", which strtod turns
    // into infinity.
    if (end == plain.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double NumberCulture::Parse(const std::string& text) const {
    double v = 0;
    if (!TryParse(text, v)) throw Exception("FormatException: Input string was not in a correct format.");
    return v;
}

}  // namespace engine
