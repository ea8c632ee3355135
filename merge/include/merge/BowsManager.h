#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Image.h"
#include "merge/Draggable.h"

namespace CompoundInterface {

class BowsManager : public engine::Component {
  public:
    enum class PackageType {
        None = 0,
        BoxPaperCommon = 1,
        BoxPaperStar = 2,
        BoxMoodAdd = 3,
        BoxFree12Add = 4
    };
    static const char* PackageName(PackageType t);

    int maxLevelLimit = 43;
    int addedBowID = 0;
    engine::Ref<engine::Image> Image_Drag;
    bool IsInit = false;

    void Awake() override;
    void Start() override;
    void AddInit();
    Draggable* CreatAndInitializeDraggableBow(int id, engine::Transform* space);
    Draggable* CreatBow(int id, engine::Transform* space);
    // The level-up panel's placement on its reserved space.
    void AddBow(int id, engine::Transform* space, bool ad);
    // A purchase; with the buy flag the free level-up offer may take the gun's place.
    void AddBow(int id, bool buy);
    // The box add of `AddItem`.
    void AddBow(int id, PackageType type);
    // The merge add: the gun of the level after `mergedLevel` on the space.
    void AddMerged(int mergedLevel, engine::Transform* space);
    void AddBow();
    void CreatBox(int id, engine::Transform* space, PackageType type);
    void GetGunNum(int level);
    void PopupBowLevelUpWindow(int level);
    engine::Transform* RandomFreeSpace();

  private:
    engine::Routine Replace(engine::Ref<engine::Transform> gun, engine::Ref<engine::Transform> space);
    engine::Connections listeners_;
};

}  // namespace CompoundInterface
