// A plain singleton made by its holder's static initialiser at the first read.
#pragma once

namespace morlen {

template <class T>
class MorlenSingleton {
  public:
    static T* Instance() { return &SingletonCreator::instance(); }

  private:
    struct SingletonCreator {
        // The language runs this once, even when threads race to the first read.
        static T& instance() {
            static T value;
            return value;
        }
    };
};

}  // namespace morlen
