#pragma once
// The Amazon source: only its address differs from the base.
#include "game/core/time/TimeServer.h"

namespace TimeServer {

class AmazonServer : public TimeServer {
public:
    explicit AmazonServer(std::string url) : TimeServer(std::move(url)) {}
};

}  // namespace TimeServer
