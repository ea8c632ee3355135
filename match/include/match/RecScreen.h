// The replay screen: the match records of the persistent "Rec" folder as level cards; pressing one plays it
// back as a watched match of the recorded loadout and field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Transform.h"
#include "match/WatchMatch.h"

// On the "Rec" scene's root: makes the screen from "UnPack/RecRoot".
class Rec : public engine::Component {
  public:
    static inline const std::string RootPath = "UnPack/RecRoot";
    void Start() override;
};

// The list of records, one card ("UnPack/RecCard") per file, oldest first; a damaged record's card carries
// the damaged mark and does not play.
class RecView : public engine::Component {
  public:
    static inline const std::string CardPath = "UnPack/RecCard";
    engine::Ref<engine::Transform> cards;

    void Start() override;
    // Lists the folder's records again.
    void Refresh();
    // Plays the record of card `index`; false (with a log line) when it is refused.
    bool Play(std::size_t index);

    const std::vector<Zt::Record::RecSimpleInfo>& records() const { return records_; }

  private:
    std::vector<Zt::Record::RecSimpleInfo> records_;
    engine::Connections listeners_;
};

// The record folder of this player.
std::string RecordFolder();
