#pragma once
// One network-time source: an address whose responses carry an HTTP "date" header.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/web/WebRequest.h"

namespace TimeServer {

class TimeServer {
public:
    explicit TimeServer(std::string url) : Url(std::move(url)) {}
    virtual ~TimeServer() = default;

    // The "date" header of a finished request as device-local time; the minimum date-time when
    // it is missing or not exactly "ddd, dd MMM yyyy HH:mm:ss 'GMT'".
    virtual engine::DateTime GetTime(const engine::WebRequest& request) const;

    std::string Url;
};

}  // namespace TimeServer
