// Comparison and copy of local users without their medals.
#pragma once

#include "data/LocalUser.h"

class LocalUserCmp {
  public:
    // mute, level and levelPractice; the medals are not compared.
    static bool Compare(const LocalUser& a, const LocalUser& b);
    static LocalUser CheapCopy(const LocalUser& a);
};
