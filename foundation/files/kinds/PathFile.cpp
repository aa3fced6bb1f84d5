/*
 * Reads a whole binary file into memory in one call, freeing the block on either failure.
 */
#include "foundation/files/kinds/PathFile.h"

#include "foundation/containers/MemoryBlock.h"

bool ReadWholeFile(MemoryBlock& block, const std::string& path)
{
    PathFile file(path);
    if (!file.OpenRead() || !file.ReadAll(block, true)) {
        block.Free();
        return false;
    }
    file.Close();
    return true;
}
