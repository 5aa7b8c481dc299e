#include "engine/core/Object.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

// Under AddressSanitizer a block on the free list is marked unusable, so a use after free of a
// lifeline is still caught although the block is not given back to the heap.
#include <sanitizer/asan_interface.h>

namespace engine {
namespace {
std::atomic<int64_t> g_nextId{1};

// Every object has a lifeline, so they are made and dropped by the thousand (a restored board
// of 300 tiles makes some 4,000). They all have one size: they come from blocks carved out of
// large slabs and go back to a free list, instead of one heap allocation each on a heap that
// destroyed objects have left in pieces. Each thread keeps its own free list, so no lock is
// taken for a lifeline; a block dropped on another thread joins that thread's list. Slabs are
// never given back: they stay listed, so memory checkers see them reachable.
constexpr size_t kBlock = 32;
constexpr size_t kSlabBlocks = 1024;

union Block {
    Block* next;
    alignas(std::max_align_t) unsigned char bytes[kBlock];
};

thread_local Block* t_free = nullptr;

Block* NewSlab() {
    static std::mutex* lock = new std::mutex;
    static auto* slabs = new std::vector<Block*>;
    auto* slab = static_cast<Block*>(::operator new(sizeof(Block) * kSlabBlocks));
    {
        std::lock_guard<std::mutex> held(*lock);
        slabs->push_back(slab);
    }
    for (size_t i = 1; i + 1 < kSlabBlocks; ++i) slab[i].next = &slab[i + 1];
    slab[kSlabBlocks - 1].next = nullptr;
    ASAN_POISON_MEMORY_REGION(&slab[1], sizeof(Block) * (kSlabBlocks - 1));
    t_free = &slab[1];
    return &slab[0];
}

template <class T>
struct LifelineAllocator {
    using value_type = T;
    LifelineAllocator() = default;
    template <class U>
    LifelineAllocator(const LifelineAllocator<U>&) {}  // NOLINT: rebinding, as allocators do

    T* allocate(size_t n) {
        if constexpr (sizeof(T) <= kBlock && alignof(T) <= alignof(Block)) {
            if (n == 1) {
                Block* b = t_free;
                if (b) {
                    ASAN_UNPOISON_MEMORY_REGION(b, sizeof(Block));
                    t_free = b->next;
                } else {
                    b = NewSlab();
                }
                return reinterpret_cast<T*>(b);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if constexpr (sizeof(T) <= kBlock && alignof(T) <= alignof(Block)) {
            if (n == 1) {
                auto* b = reinterpret_cast<Block*>(p);
                b->next = t_free;
                ASAN_POISON_MEMORY_REGION(b, sizeof(Block));
                t_free = b;
                return;
            }
        }
        ::operator delete(p);
    }
    template <class U>
    bool operator==(const LifelineAllocator<U>&) const {
        return true;
    }
};
}  // namespace

Object::Object()
    : id_(g_nextId++), lifeline_(std::allocate_shared<Lifeline>(LifelineAllocator<Lifeline>())) {
    lifeline_->object = this;
}

Object::~Object() { lifeline_->object = nullptr; }

}  // namespace engine
