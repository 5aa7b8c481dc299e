#pragma once
// The customer-support help centre: signs in to the support service once, with the values that
// are known, and opens its help centre.
#include <string>

class HelpShiftManager {
public:
    static void ShowFAQs(const std::string& userId, const std::string& userName,
                         const std::string& email);
};
