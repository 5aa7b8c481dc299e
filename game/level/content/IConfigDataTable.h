#pragma once
// What every built-in table offers its loaders, whatever its record type.
#include <string>

class IConfigDataTable {
public:
    virtual ~IConfigDataTable() = default;
    virtual void LoadFromAssetPath(const std::string& path, bool useAppDataPath) = 0;
    virtual void Clear() = 0;
};
