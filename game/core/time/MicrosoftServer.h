#pragma once
// The Microsoft source: only its address differs from the base.
#include "game/core/time/TimeServer.h"

namespace TimeServer {

class MicrosoftServer : public TimeServer {
public:
    explicit MicrosoftServer(std::string url) : TimeServer(std::move(url)) {}
};

}  // namespace TimeServer
