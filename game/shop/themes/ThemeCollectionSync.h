#pragma once
// The theme collection for callers that cannot see the collection's own types (the cloud's
// "Collection" record has the same name): the scene's manager, and the text the cloud save
// carries (all themes' save integers, empty without a collection) and pulls back.
#include <string>

namespace ThemeCollectionSync {
// The game scene's collection manager, on its own object.
void AddToScene();
std::string Export();
void Import(const std::string& text);
}  // namespace ThemeCollectionSync
