#pragma once
// Transitional: the headers this one was split into.
#include "match/RedRecorder.h"
#include "match/TouchMove_Exporter.h"
#include "match/WatchMatchExporter.h"
#include "match/WatchMatchImporter.h"
