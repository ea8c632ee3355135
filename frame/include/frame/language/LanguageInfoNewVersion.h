// The texts of the rating prompt, the store hand-off and the video-reward offers in one language.
#pragma once

#include <string>
#include <utility>

// With no default constructor, a row can't be built with a text left out; an empty text is kept as
// given, unchecked.
class LanguageInfoNewVersion {
  public:
    std::string inviteLanguage;
    std::string toEvaluate;
    std::string laterHints;
    std::string giveHints;
    std::string rateOnStore;
    std::string goStore;
    std::string acknowledgments;
    std::string congratulation;
    std::string equip;
    std::string watchingVideo;
    std::string adsPreparing;
    std::string watchVideoGetAdvancedWeapons;
    std::string watchingVideoRewards;

    // The first four arguments come in LanguageInfo's order, not the field order. The next two are
    // crossed as well: the fifth argument fills goStore, the sixth field, and the sixth fills
    // rateOnStore, the fifth field. From acknowledgments_ on, both orders agree. Since every
    // parameter is a string, a misplaced text compiles and only shows up as the wrong wording on
    // screen.
    LanguageInfoNewVersion(std::string giveHints_, std::string inviteLanguage_, std::string laterHints_,
                           std::string toEvaluate_, std::string goStore_, std::string rateOnStore_,
                           std::string acknowledgments_, std::string congratulation_, std::string equip_,
                           std::string watchingVideo_, std::string adsPreparing_,
                           std::string watchVideoGetAdvancedWeapons_, std::string watchingVideoRewards_)
        : inviteLanguage(std::move(inviteLanguage_)),
          toEvaluate(std::move(toEvaluate_)),
          laterHints(std::move(laterHints_)),
          giveHints(std::move(giveHints_)),
          rateOnStore(std::move(rateOnStore_)),
          goStore(std::move(goStore_)),
          acknowledgments(std::move(acknowledgments_)),
          congratulation(std::move(congratulation_)),
          equip(std::move(equip_)),
          watchingVideo(std::move(watchingVideo_)),
          adsPreparing(std::move(adsPreparing_)),
          watchVideoGetAdvancedWeapons(std::move(watchVideoGetAdvancedWeapons_)),
          watchingVideoRewards(std::move(watchingVideoRewards_)) {}
};
