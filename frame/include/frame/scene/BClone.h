#pragma once

// The base of message parameters.
class BClone {
  public:
    virtual ~BClone() = default;
};
