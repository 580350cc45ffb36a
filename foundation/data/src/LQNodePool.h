#pragma once
// Fixed-size blocks for the nodes of archive trees. A program file is a tree of hundreds of thousands
// of small nodes; taking them from large slabs and handing the slabs back at once when the last node
// goes spares the general heap from splitting and merging that many small blocks.

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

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
        if (m_slabs.empty() || m_used == kPerSlab) {
            m_slabs.reserve(m_slabs.size() + 1);
            m_slabs.push_back(static_cast<Block*>(::operator new(sizeof(Block) * kPerSlab)));
            m_used = 0;
        }
        return &m_slabs.back()[m_used++];
    }

    void Release(void* p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto* block = static_cast<Free*>(p);
        block->next = m_free;
        m_free = block;
        if (--m_live == 0) {
            for (Block* slab : m_slabs)
                ::operator delete(slab);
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
    static constexpr std::size_t kPerSlab = (std::size_t{256} << 10) / sizeof(Block);

    std::mutex m_mutex;
    Free* m_free = nullptr;
    std::vector<Block*> m_slabs;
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
