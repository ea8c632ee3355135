// What the shooter's drag-end handler made of the drag: nothing, a shot let loose, or the aim called off.
#pragma once

enum class MoveEndStatus { None = 0, Loosing = 1, Canceling = 2 };
