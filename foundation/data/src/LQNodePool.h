#pragma once
// Fixed-size blocks for the nodes of archive trees. A program file is a tree of hundreds of thousands
// of small nodes; taking them from large slabs and handing the slabs back at once when the last node
// goes spares the general heap from splitting and merging that many small blocks.

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

// `bytes` (a multiple of 2 MB) aligned to 2 MB with huge pages advised, or null; freed by LQFreeHugeSlab.
void* LQHugeSlab(std::size_t bytes) noexcept;
void LQFreeHugeSlab(void* p, std::size_t bytes) noexcept;

template <std::size_t Size> class LQNodePool
{
public:
    static LQNodePool& Get()
    {
        // Never destroyed: nodes of static trees may go after the pool's own static lifetime.
        static LQNodePool* pool = new LQNodePool;
        return *pool;
    }

    void* Allocate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_live;
        if (m_free) {
            Free* block = m_free;
            m_free = block->next;
            return block;
        }
        if (m_slabs.empty() || m_used == m_slabs.back().count) {
            m_slabs.reserve(m_slabs.size() + 1);
            m_slabs.push_back(NewSlab(m_slabs.empty()));
            m_used = 0;
        }
        return &m_slabs.back().blocks[m_used++];
    }

    void Release(void* p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto* block = static_cast<Free*>(p);
        block->next = m_free;
        m_free = block;
        if (--m_live == 0) {
            for (const Slab& slab : m_slabs)
                DeleteSlab(slab);
            m_slabs.clear();
            m_free = nullptr;
            m_used = 0;
        }
    }

private:
    struct Free
    {
        Free* next;
    };
    struct alignas(alignof(std::max_align_t)) Block
    {
        unsigned char bytes[Size < sizeof(Free) ? sizeof(Free) : Size];
    };
    struct Slab
    {
        Block* blocks;
        std::size_t count;
        bool large;
    };
    // A small tree stays in one small slab. A large one grows by huge-page slabs: a program file's tree
    // of hundreds of megabytes otherwise takes a page fault for every 4 KB it fills.
    static constexpr std::size_t kSmallSlab = std::size_t{256} << 10;
    static constexpr std::size_t kLargeSlab = std::size_t{2} << 20;

    static Slab NewSlab(bool first)
    {
        if (void* huge = first ? nullptr : LQHugeSlab(kLargeSlab))
            return {static_cast<Block*>(huge), kLargeSlab / sizeof(Block), true};
        return {static_cast<Block*>(::operator new(kSmallSlab)), kSmallSlab / sizeof(Block), false};
    }
    static void DeleteSlab(const Slab& slab)
    {
        if (slab.large)
            LQFreeHugeSlab(slab.blocks, kLargeSlab);
        else
            ::operator delete(slab.blocks);
    }

    std::mutex m_mutex;
    Free* m_free = nullptr;
    std::vector<Slab> m_slabs;
    std::size_t m_used = 0;
    std::size_t m_live = 0;
};

// Class-level allocation through the pool; a derived class of another size uses the general heap.
#define LQ_DEFINE_POOLED_NEW(Class)                                                                          \
    void* Class::operator new(std::size_t size)                                                              \
    {                                                                                                        \
        return size == sizeof(Class) ? LQNodePool<sizeof(Class)>::Get().Allocate() : ::operator new(size);   \
    }                                                                                                        \
    void Class::operator delete(void* p, std::size_t size)                                                   \
    {                                                                                                        \
        if (!p)                                                                                              \
            return;                                                                                          \
        if (size == sizeof(Class))                                                                           \
            LQNodePool<sizeof(Class)>::Get().Release(p);                                                     \
        else                                                                                                 \
            ::operator delete(p);                                                                            \
    }
