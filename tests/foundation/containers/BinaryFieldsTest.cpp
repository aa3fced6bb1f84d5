/*
 * Tests three byte containers. BinaryFields reads and writes fields at one-based positions in a
 * buffer owned by the caller; its calls return the field's width, so a running position walks a
 * layout. ByteWriter grows its own data as values are appended, and MemoryBlock owns one
 * allocation that can be freed, replaced or moved.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/BinaryFields.h"
#include "foundation/containers/ByteWriter.h"
#include "foundation/containers/MemoryBlock.h"

namespace {

TEST(BinaryFields, WalksAFixedLayoutLittleEndian)
{
    std::vector<uint8_t> buffer(12, 0xEE);
    BinaryFields writer(buffer.data(), buffer.size());
    int pos = 1;
    pos += writer.WriteShort(pos, 0x1234);
    pos += writer.WriteLong(pos, 0x89ABCDEF);
    pos += writer.WriteByte(pos, 7);
    pos += writer.WriteString(pos, "ab");
    // Position 1 is buffer[0]; the widths add up as 1 + 2 + 4 + 1 + 2 = 10.
    EXPECT_EQ(10, pos);
    EXPECT_EQ(0x34, buffer[0]);
    EXPECT_EQ(0x12, buffer[1]);
    EXPECT_EQ(0xEF, buffer[2]);
    EXPECT_EQ(0x89, buffer[5]);
    EXPECT_EQ(0xEE, buffer[9]);  // no terminator written

    const BinaryFields reader(static_cast<const void*>(buffer.data()), buffer.size());
    int16_t s = 0;
    uint32_t l = 0;
    std::string text;
    pos = 1;
    pos += reader.ReadShort(pos, s);
    pos += reader.ReadLong(pos, l);
    // Returns the width of the byte field without reading it, which keeps the position in step
    // with the layout written above.
    pos += reader.SkipByte();
    pos += reader.ReadBytes(pos, text, 2);
    EXPECT_EQ(0x1234, s);
    EXPECT_EQ(0x89ABCDEFu, l);
    EXPECT_EQ("ab", text);
    int16_t negative = 0;
    buffer[0] = 0xFF;
    buffer[1] = 0xFF;
    reader.ReadShort(1, negative);
    EXPECT_EQ(-1, negative);
}

TEST(BinaryFields, NeverReadsOrWritesOutsideTheBuffer)
{
    std::vector<uint8_t> storage = {0xAA, 1, 2, 3, 0xBB};
    // The fields see only the middle three bytes.
    BinaryFields fields(storage.data() + 1, 3);
    uint32_t l = 99;
    // The result is the full width even though only two of the four bytes exist, so a walk keeps
    // its positions in a short buffer.
    EXPECT_EQ(4, fields.ReadLong(2, l));
    EXPECT_EQ(0x0302u, l);  // the byte past the end reads as 0
    uint16_t s = 99;
    fields.ReadShort(0, s);
    // Position 0 lies before the buffer and gives a low byte of 0; position 1 gives the high byte
    // 1, hence 0x0100.
    EXPECT_EQ(0x0100u, s);
    fields.ReadShort(-100000, s);
    EXPECT_EQ(0u, s);
    // Fields are clipped byte by byte: only the lowest byte lands at position 3, and only the high
    // byte of the next write lands at position 1.
    fields.WriteLong(3, 0xFFFFFFFF);
    fields.WriteShort(0, 0xFFFF);
    fields.WriteString(2000000000, "xyz");
    EXPECT_EQ((std::vector<uint8_t>{0xAA, 0xFF, 2, 0xFF, 0xBB}), storage);
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(4, fields.ReadBytes(2, out, 4));
    EXPECT_EQ(0, std::memcmp(out, "\x02\xFF\0\0", 4));
    EXPECT_EQ(0, fields.ReadBytes(1, out, -5));

    const uint8_t constant[2] = {1, 2};
    BinaryFields readOnly(static_cast<const void*>(constant), 2);
    readOnly.WriteShort(1, 0);  // a const buffer is never written
    EXPECT_EQ(1, constant[0]);
}

TEST(ByteWriter, BuildsWordsAndWideStrings)
{
    ByteWriter writer;
    writer.WriteWord(0x1234);
    writer.WriteBytes("ab", 2);
    writer.WriteWideString("A表");
    // The wide string is UTF-16 with the low byte first, so U+8868 becomes 0x68, 0x88, and two
    // zero bytes end it.
    const std::vector<uint8_t> expected = {0x34, 0x12, 'a', 'b', 'A', 0, 0x68, 0x88, 0, 0};
    EXPECT_EQ(expected, writer.Data());
    EXPECT_EQ(10, writer.Position());
}

TEST(MemoryBlock, ReleasesEachBlockOnce)
{
    MemoryBlock block;
    EXPECT_EQ(nullptr, block.GetData());
    block.Allocate(16);
    ASSERT_NE(nullptr, block.GetData());
    block.GetData()[15] = 1;
    block.Free();
    EXPECT_EQ(nullptr, block.GetData());
    block.Free();
    block.Allocate(8);
    // Allocating again replaces the block, so the size is 4 and not 12.
    block.Allocate(4);
    EXPECT_EQ(4, block.GetSize());
    MemoryBlock moved = std::move(block);
    EXPECT_EQ(nullptr, block.GetData());
    EXPECT_EQ(4, moved.GetSize());
    moved.Allocate(0);
    EXPECT_EQ(nullptr, moved.GetData());
}

}  // namespace
