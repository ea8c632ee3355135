// The texts of the first rating prompt in one language.
#pragma once

#include <string>
#include <utility>

class LanguageInfo {
  public:
    std::string inviteLanguage;
    std::string toEvaluate;
    std::string laterHints;
    std::string giveHints;

    // Arguments don't follow the field order: the first fills giveHints, the last field, and the
    // fourth fills toEvaluate, the second. All are strings, so swapped texts still compile.
    LanguageInfo(std::string giveHints_, std::string inviteLanguage_, std::string laterHints_,
                 std::string toEvaluate_)
        : inviteLanguage(std::move(inviteLanguage_)),
          toEvaluate(std::move(toEvaluate_)),
          laterHints(std::move(laterHints_)),
          giveHints(std::move(giveHints_)) {}
};
