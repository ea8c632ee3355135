// The texts of the first rating prompt in one language.
#pragma once

#include <string>
#include <utility>

// Owns four prompt texts, which the constructor takes by value and moves in.
class LanguageInfo {
  public:
    std::string inviteLanguage;
    std::string toEvaluate;
    std::string laterHints;
    std::string giveHints;

    // The argument order differs from the field order, and a swapped pair of strings compiles
    // without complaint.
    LanguageInfo(std::string giveHints, std::string inviteLanguage, std::string laterHints,
                 std::string toEvaluate)
        : inviteLanguage(std::move(inviteLanguage)),
          toEvaluate(std::move(toEvaluate)),
          laterHints(std::move(laterHints)),
          giveHints(std::move(giveHints)) {}
};
