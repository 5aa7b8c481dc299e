#pragma once
// The themes a special week can run under.
#include <cstdint>

enum class SpecialWeekType : int32_t {
    Unknow = 0,
    Autumn = 1,
    Halloween = 2,
    XMas = 3,
    NewYear = 4,
    ThanksGiving = 5,
    Valentine = 6,
};
