#pragma once
// The pass's screens as code: each template registered under the resource path the pass loads
// it from, one set per theme.
class MissionPassTemplates {
public:
    static void Register();
};
