// A plain singleton made at the first read, also when threads race to it; the engine's reset drops it.
#pragma once

#include "frame/Singleton.h"

namespace morlen {

template <class T>
class MorlenSingleton {
  public:
    static T* Instance() { return ::Singleton<T>::Instance(); }
};

}  // namespace morlen
