#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/TutorialGates.h"

namespace CompoundInterface {

// What a drop does, decided from the two guns' levels and the target's tag.
enum class DropAction { Refused, Merge, TopLevel, Move, Exchange, Sell, Nothing };
// `targetBusy`: the target gun is itself being merged. A merge that is not refused, stopped by the move
// gate or aimed at a gun in a merge takes precedence over move, exchange and sale.
DropAction DecideDrop(const TutorialGates& g, bool levelUp, const std::string& targetTag, bool sameName,
                      bool self, int id, bool targetBusy);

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

}  // namespace CompoundInterface
