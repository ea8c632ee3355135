/*
 * Base of the requests, holding the number given at construction for derived classes to use.
 */
#pragma once

namespace Zt::Network {

enum class HttpRequestNo : int { Internal_Control = -1, Common_Http_Request = 1 };

class BaseHttpRequest {
  public:
    explicit BaseHttpRequest(int no) : _no(no) {}
    virtual ~BaseHttpRequest() = default;

  protected:
    int _no;
};

}  // namespace Zt::Network
