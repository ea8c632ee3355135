// Where the merge mode's save file lies.
#pragma once

#include <string>

#include "engine/Application.h"

class GetConst {
  public:
    static std::string SAVEDATA_DIRECTORY() { return engine::Application::persistentDataPath() + "/Data"; }
    static std::string SAVEDATA_FILENAME() { return SAVEDATA_DIRECTORY() + "/ComSave"; }
};
