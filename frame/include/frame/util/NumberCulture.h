// The phone's number culture as far as the utilities need it, and the number texts made and read in it.
// The separators come from the engine's culture setting; SetCurrent changes that setting too.
#pragma once

#include <string>
#include <string_view>

namespace frame::util {

struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
};

class NumberCulture {
  public:
    static NumberFormat Current();
    static void SetCurrent(NumberFormat format);
    static void ResetToDefault();

    // Fixed-point text with `decimals` decimals ("f2" for 2). Like the platform, the value is first taken to
    // 15 significant digits and that decimal is rounded half away from zero, so 1.005 gives "1.01".
    static std::string FormatFixed(double value, int decimals);
    static std::string FormatFixed(double value, int decimals, const NumberFormat& format);

    // Reads a double: blanks around, a sign, digits with group separators before the decimal separator, a
    // fraction, an exponent, or the NaN and infinity symbols. Throws FormatError otherwise.
    static double ParseDouble(std::string_view text);
    static double ParseDouble(std::string_view text, const NumberFormat& format);
};

}  // namespace frame::util
