#pragma once
// The Google source: only its address differs from the base.
#include "game/core/time/TimeServer.h"

namespace TimeServer {

class GoogleServer : public TimeServer {
public:
    explicit GoogleServer(std::string url) : TimeServer(std::move(url)) {}
};

}  // namespace TimeServer
