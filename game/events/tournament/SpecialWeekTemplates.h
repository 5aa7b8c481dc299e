#pragma once
// Registers the special week's theme templates (screens and home button) for every theme.
class SpecialWeekTemplates {
public:
    static void Register();
};
