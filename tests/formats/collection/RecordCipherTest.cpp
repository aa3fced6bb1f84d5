/*
 * Checks the pair that Encipher makes from a line of text, a nine-character field and a ciphertext
 * as long as the text, and that Decipher turns it back. One test sends through the byte values a
 * line may hold; the other spoils one part of a good pair at a time and expects a refusal.
 */
#include <gtest/gtest.h>

#include "formats/collection/RecordCipher.h"

TEST(RecordCipher, EveryByteButLineBreaksRoundTripsAndNoLineBreakComesOut)
{
    std::string plain;
    // The 254 values that are not line breaks go in four times, 1016 bytes in all, so each value
    // is enciphered at four different positions.
    for (int repeat = 0; repeat < 4; ++repeat) {
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n') {
                plain += static_cast<char>(b);
            }
        }
    }
    std::string field;
    std::string cipher;
    ASSERT_TRUE(RecordCipher::Encipher(plain, field, cipher));
    ASSERT_EQ(9u, field.size());
    EXPECT_EQ(plain.size(), cipher.size());
    EXPECT_EQ(std::string::npos, (field + cipher).find_first_of("\r\n"));
    EXPECT_NE(plain, cipher);
    std::string back;
    ASSERT_TRUE(RecordCipher::Decipher(field, cipher, back));
    EXPECT_EQ(plain, back);

    std::string field2;
    std::string cipher2;
    RecordCipher::Encipher(plain, field2, cipher2);
    EXPECT_EQ(field + cipher, field2 + cipher2);  // the same text, the same line
}

TEST(RecordCipher, RefusesDamagedOrForeignLines)
{
    std::string field;
    std::string cipher;
    ASSERT_TRUE(RecordCipher::Encipher("_c214iT19be1bo1iA11", field, cipher));
    std::string flipped = cipher;
    flipped[3] ^= 0x01;
    std::string wrongForm = field;
    wrongForm[0] = '2';
    const struct {
        const char* what;
        std::string field;
        std::string cipher;
    } cases[] = {
        {"changed ciphertext", field, flipped},      {"other form", wrongForm, cipher},
        {"short field", field.substr(0, 8), cipher}, {"not hex", "1GGGG0000", cipher},
        {"line break", field, cipher + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A preset text shows that a refused line leaves the output string as it was.
        std::string plain = "unchanged";
        EXPECT_FALSE(RecordCipher::Decipher(c.field, c.cipher, plain));
        EXPECT_EQ("unchanged", plain);
    }
    EXPECT_FALSE(RecordCipher::Encipher("a\r\nb", field, cipher));
}
