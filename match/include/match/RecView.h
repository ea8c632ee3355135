// The replay screen's list: the match records of the persistent "Rec" folder as level cards.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "match/WatchMatchImporter.h"

// The list of records, one card ("UnPack/RecCard") per file, oldest first; a damaged record's card carries
// the damaged mark and does not play.
class RecView : public engine::Component {
  public:
    static inline const std::string CardPath = "UnPack/RecCard";
    engine::Ref<engine::Transform> cards;
    // Back to the main screen.
    engine::Ref<engine::Button> btnBack;

    void Start() override;

    // What a card press does with its record; the screen's mediator sets it unless it is already set.
    std::function<void(const Zt::Record::RecSimpleInfo&)> worker;

    // Lists the folder's records again.
    void Refresh();
    // One card per record.
    void Show(std::vector<Zt::Record::RecSimpleInfo> records);
    // Loads the record of card `index` for the replay ("reco"); false (with a log line) when it is refused.
    bool Play(std::size_t index);

    const std::vector<Zt::Record::RecSimpleInfo>& records() const { return records_; }

  private:
    std::vector<Zt::Record::RecSimpleInfo> records_;
    engine::Connections listeners_;       // the cards', made again with the list
    engine::Connections listeners_back_;  // the back button's, for the screen's life
};

// The record folder of this player.
std::string RecordFolder();
