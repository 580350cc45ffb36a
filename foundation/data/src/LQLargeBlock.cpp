#include <lqdata/LQLargeBlock.h>

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = std::size_t{1} << 21;

std::align_val_t AlignmentOf(std::size_t bytes)
{
    return std::align_val_t{bytes >= kLQLargeBlockBytes ? kHugePage : 64};
}

} // namespace

void* LQF_AllocateBlock(std::size_t bytes)
{
    void* block = ::operator new(bytes, AlignmentOf(bytes));
#ifdef MADV_HUGEPAGE
    // Advice only: a kernel without huge pages refuses it, and the block works the same.
    if (bytes >= kLQLargeBlockBytes)
        (void)::madvise(block, bytes & ~(kHugePage - 1), MADV_HUGEPAGE);
#endif
    return block;
}

void LQF_FreeBlock(void* block, std::size_t bytes) noexcept
{
    if (block)
        ::operator delete(block, AlignmentOf(bytes));
}
