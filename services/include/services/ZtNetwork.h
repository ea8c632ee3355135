#pragma once
// Transitional: the headers this one was split into.
#include "services/BaseHttpRequest.h"
#include "services/BaseRequestParam.h"
#include "services/HttpDataMgr.h"
#include "services/HttpData_Completeness.h"
#include "services/HttpData_No.h"
#include "services/HttpUtil.h"
#include "services/UInt16Converter.h"
#include "services/ZtNetworkHttpClient.h"
#include "services/ZtNetworkHttpRequest.h"
