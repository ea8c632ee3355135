#pragma once

// An item a killed monster dropped, waiting for the player: picked up once, by its own timer or when the
// manager collects every drop.
class IDropItem {
  public:
    virtual ~IDropItem() = default;
    virtual void PickUp() = 0;
};
