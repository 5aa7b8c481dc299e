#pragma once
// Once at application start: makes the merge records' resolver (the generated table first,
// then the standard formatters), with block compression, the serializer's default options.
// Later calls do nothing.
namespace MergeGame {

class Startup {
public:
    static void Run();
    static bool HasRun();
};

}  // namespace MergeGame
