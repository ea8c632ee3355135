/*
 * Thins a stream of touch positions to every n-th sample, with one counter for the paired moves
 * and another for screen moves.
 */
#include "match/TouchMove_Exporter.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/ABVersion.h"
#include "config/DataCore.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/AsyncTask.h"
#include "frame/LiveAsyncTask.h"
#include "frame/compress/Base64.h"
#include "frame/core/HostFacade.h"
#include "services/DeviceInfo.h"
#include "services/JavaInterface.h"
#include "services/SocketEngine.h"
#include "targets/StaticObjectManager.h"

namespace Zt::Record {

using namespace Zt::Protobuf;

void TouchMove_Exporter::Reset() {
    moveR.clear();
    movePR.clear();
    screenMove.clear();
    curIndex = curSMIndex = 0;
}

void TouchMove_Exporter::Sample(const ProVec2& r, const ProVec2& pr) {
    // With an interval of 3, samples 0, 3 and 6 are kept; the first after a Reset is always among
    // them. Both lists grow together, so equal indexes belong to the same moment.
    if (curIndex % FrameInverval == 0) {
        moveR.push_back(r);
        movePR.push_back(pr);
        curIndex = 0;
    }
    ++curIndex;
}

void TouchMove_Exporter::SampleScreen(const ProVec2& p) {
    if (curSMIndex % FrameScreen == 0) {
        screenMove.push_back(p);
        curSMIndex = 0;
    }
    ++curSMIndex;
}

}  // namespace Zt::Record
