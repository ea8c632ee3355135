// The texts of the rating prompt, the store hand-off and the video-reward offers in one language.
#pragma once

#include <string>
#include <utility>

// Owns the thirteen texts of one language's long row, passed by value and moved into place.
class LanguageInfoNewVersion {
  public:
    std::string inviteLanguage;
    std::string toEvaluate;
    std::string laterHints;
    std::string giveHints;
    // The short label, "Rate" in the English row; goStore holds the full sentence that asks for
    // the rating.
    std::string rateOnStore;
    std::string goStore;
    std::string acknowledgments;
    std::string congratulation;
    std::string equip;
    std::string watchingVideo;
    std::string adsPreparing;
    std::string watchVideoGetAdvancedWeapons;
    std::string watchingVideoRewards;

    // Arguments are matched by position and all are strings, so a mix-up compiles: goStore is
    // fifth and rateOnStore sixth here, while the fields stand the other way round. In the
    // initializers the name in parentheses is the parameter, which hides the field. Renaming a
    // parameter without its initializer would make the field move from itself.
    LanguageInfoNewVersion(std::string giveHints, std::string inviteLanguage, std::string laterHints,
                           std::string toEvaluate, std::string goStore, std::string rateOnStore,
                           std::string acknowledgments, std::string congratulation, std::string equip,
                           std::string watchingVideo, std::string adsPreparing,
                           std::string watchVideoGetAdvancedWeapons, std::string watchingVideoRewards)
        : inviteLanguage(std::move(inviteLanguage)),
          toEvaluate(std::move(toEvaluate)),
          laterHints(std::move(laterHints)),
          giveHints(std::move(giveHints)),
          rateOnStore(std::move(rateOnStore)),
          goStore(std::move(goStore)),
          acknowledgments(std::move(acknowledgments)),
          congratulation(std::move(congratulation)),
          equip(std::move(equip)),
          watchingVideo(std::move(watchingVideo)),
          adsPreparing(std::move(adsPreparing)),
          watchVideoGetAdvancedWeapons(std::move(watchVideoGetAdvancedWeapons)),
          watchingVideoRewards(std::move(watchingVideoRewards)) {}
};
