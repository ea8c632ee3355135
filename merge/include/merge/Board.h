#pragma once
// Transitional: the headers this one was split into.
#include "merge/BowsManager.h"
#include "merge/BoxScript.h"
#include "merge/Draggable.h"
#include "merge/Droppable.h"
#include "merge/DroppableSpace.h"
#include "merge/GoldExplodController.h"
#include "merge/GoldPromptAnimation.h"
#include "merge/SpacesManager.h"
#include "merge/TutorialGates.h"
