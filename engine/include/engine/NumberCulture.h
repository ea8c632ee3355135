// How numbers are written and read: the decimal and group separators of the current culture.
#pragma once

#include <string>

namespace engine {

class NumberCulture {
  public:
    std::string name = "en-US";
    char decimalSeparator = '.';
    char groupSeparator = ',';

    static NumberCulture Invariant() { return {"", '.', ','}; }
    // The culture "f2" texts and parsing use. Settable by the host (a device in German writes "3,50").
    static const NumberCulture& current();
    static void setCurrent(NumberCulture c);

    // Fixed-point with `decimals` places ("f2": 3.5 -> "3.50").
    std::string FormatFixed(double value, int decimals) const;
    // With group separators ("N0": 12345 -> "12,345").
    std::string FormatNumber(double value, int decimals) const;
    // Reads a number written in this culture; false (and `out` untouched) for anything else.
    bool TryParse(const std::string& text, double& out) const;
    // Same, throwing engine::Exception "FormatException: ..." for bad text.
    double Parse(const std::string& text) const;
};

}  // namespace engine
