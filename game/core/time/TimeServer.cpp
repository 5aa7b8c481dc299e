#include "game/core/time/TimeServer.h"

#include "engine/core/Log.h"

namespace TimeServer {

engine::DateTime TimeServer::GetTime(const engine::WebRequest& request) const {
    for (const auto& [name, value] : request.ResponseHeaders()) engine::Log::Info(name, " ", value);
    auto header = request.GetResponseHeader("date");
    if (!header) return engine::DateTime::MinValue();
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseExact(*header, "ddd, dd MMM yyyy HH:mm:ss 'GMT'", parsed,
                                         engine::DateStyles::AssumeUniversal,
                                         engine::DateCulture::Invariant))
        return engine::DateTime::MinValue();
    return parsed.ToLocalTime();
}

}  // namespace TimeServer
