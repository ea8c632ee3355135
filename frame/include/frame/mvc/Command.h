#pragma once
// Transitional: the headers this one was split into.
#include "frame/mvc/ICommand.h"
#include "frame/mvc/MacroCommand.h"
#include "frame/mvc/SimpleCommand.h"
