// The date reader (the time servers' Date header, the dates in tables, settings and remote
// values): any text parses or is refused without a crash, and a date that parses writes in the
// round-trip form and reads back to the same instant. A format picked by the first byte parses
// the rest exactly the same way.
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/DateTime.h"

namespace {
const char* const kFormats[] = {"yyyy-MM-dd",
                                "yyyy-MM-dd HH:mm:ss",
                                "dd/MM/yyyy",
                                "M/d/yyyy h:mm:ss tt",
                                "R",
                                "o",
                                "yyyyMMddHHmmss",
                                "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                                "K",
                                "zzz"};
constexpr const char* kRoundTrip = "yyyy-MM-ddTHH:mm:ss.fffffff";

void ReadsBack(const engine::DateTime& d) {
    engine::DateTime back;
    const std::string text = d.ToString(kRoundTrip);
    fuzz::Check(engine::DateTime::TryParseExact(text, kRoundTrip, back),
                "a written date does not parse");
    fuzz::Check(back.Ticks() == d.Ticks(), "a written date reads back as another instant");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));
    engine::DateTime d;
    if (engine::DateTime::TryParse(text, d)) ReadsBack(d);
    if (engine::DateTime::TryParse(text, d, engine::DateStyles::AdjustToUniversal)) ReadsBack(d);
    if (size > 0) {
        const char* format = kFormats[data[0] % std::size(kFormats)];
        if (engine::DateTime::TryParseExact(text.substr(1), format, d)) ReadsBack(d);
        (void)d.ToString(text.substr(1));  // any text as a format
    }
    return 0;
}
