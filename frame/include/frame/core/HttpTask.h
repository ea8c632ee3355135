#pragma once

namespace ZtCore {

class HttpTask {};

}  // namespace ZtCore
