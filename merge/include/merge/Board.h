// The merge board: spaces, the guns standing on them (drag, drop, merge, move, exchange, sell), the boxes
// that deliver guns, and the manager that rebuilds the board from the save record and adds guns.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/MergeTables.h"

class ComposeGameController;

namespace CompoundInterface {

class BowsManager;

// The tutorial's gates, from the save record and the test group.
struct TutorialGates {
    bool running = false;   // the merge tutorial has not ended
    bool variantA = false;  // UseGuide_1 or UseGuide_3
    int step = 1;
    bool DragGate() const { return running && (variantA ? step == 1 : step < 3); }
    bool MoveGate() const { return running && (!variantA || step == 2); }
    static TutorialGates Current();
};

// What a drop does, decided from the two guns' levels and the target's tag.
enum class DropAction { Refused, Merge, TopLevel, Move, Exchange, Sell, Nothing };
// `targetBusy`: the target gun is itself being merged. A merge that is not refused, stopped by the move
// gate or aimed at a gun in a merge takes precedence over move, exchange and sale.
DropAction DecideDrop(const TutorialGates& g, bool levelUp, const std::string& targetTag, bool sameName,
                      bool self, int id, bool targetBusy);

class DroppableSpace : public engine::Component {
  public:
    bool isOccupied = false;
};

class Droppable : public engine::Component, public engine::IDropHandler {
  public:
    void OnDrop(engine::PointerEventData& e) override;
};

class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
  public:
    static constexpr int MaxIndex = 42;

    int ID = 0;
    engine::Ref<engine::GameObject> currentOccupiedSpace;
    engine::Ref<engine::Image> dragedImage;
    engine::Ref<engine::GameObject> effectImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::GameObject> pointTrans;
    // The gun's picture and its two copies that part and close again when a merge lands on this gun.
    engine::Ref<engine::Image> image_Gun, image_Left, image_Right;
    // The recycle button's grow or shrink now running.
    engine::Tween bigger;
    // Where the income label rests between pop-ups.
    engine::Vector3 incomeRest{};
    // The picture's pulse with each pop-up.
    static constexpr float Pulse = 1.2f;
    // The recycle button's alpha while no gun is dragged (200 of 255).
    static constexpr float RecycleIdleAlpha = 0.78431374f;
    double FlyTime = 5;
    double money = 0;
    engine::Ref<engine::GameObject> NeedDes;
    bool isLevelUp = false;
    int incomePops = 0;  // income labels shown so far

    void Initialization(int id, engine::GameObject* space);
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // The drop rule; what it did.
    DropAction CheckAndExecute(engine::GameObject* target);
    void ShowCompose();
    void ChangeSpace(engine::GameObject* targetSpace);
    void ExchangeSpaceWith(Draggable& other);
    void InstantiateNextLevelWith(Draggable& partner);
    static void SetUseSpace(int space, int level);
    // Several entries in one write, so that a board operation is saved whole or not at all.
    static void SetUseSpaces(std::initializer_list<std::pair<int, int>> changes);
    void SetTwinkleOnCombinable(bool on);
    void SetEffect(bool on);
    void ResetGlobalState();
    int SpaceNumber() const;

    void Start() override;

  private:
    engine::Routine IncomeRoutine();
    engine::Routine MergeRoutine();
    engine::RoutineHandle income_;
};

class SpacesManager : public engine::Component {
  public:
    int maxSpaceCount = 12;
    std::vector<engine::Ref<engine::Transform>> SpaceList;
    void Awake() override;
    std::vector<engine::Transform*> GetUnoccupied() const;
};

class BoxScript : public engine::Component {
  public:
    engine::Ref<engine::Button> btn_Box;
    int getid = 0;
    engine::Ref<engine::GameObject> gettargetSpace;
    engine::Ref<Draggable> draggable;
    bool opened = false;

    void Awake() override;
    void GetInfo(int id, engine::GameObject* space, Draggable* gun);
    void Click();
    void OnDropDownComplete();
    // From a screen's height above its space down onto the space's "Item" point in 0.2 s, then the bob.
    void PlayDropDownAni();
    // After one frame, back on the space's "Item" point.
    void OutToReset();

  private:
    engine::Vector3 ItemPosition() const;
    void SetScale();
    engine::Routine waittodown();
    engine::Routine resetNextFrame();
    engine::Transform& Button();
    engine::Connections listeners_;
};

// Puts the coin-burst collider on the ground plane under where the scene placed it.
class GoldExplodController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goldCollison;
    engine::Vector3 mPos{};
    void Awake() override;
    void Start() override;
};

// Kept for the scenes that place it; it animates nothing.
class GoldPromptAnimation : public engine::Component {};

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
