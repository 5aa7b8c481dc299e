#pragma once
// Once at application start: makes the merge records' resolver (the generated table first,
// then the standard formatters), with LZ4 compression in its single-block form, the
// serializer's default options. Later calls do nothing.
namespace MergeGame {

class Startup {
public:
    static void Run();
    static bool HasRun();
};

}  // namespace MergeGame
