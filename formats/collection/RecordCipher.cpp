#include "formats/collection/RecordCipher.h"

#include <array>
#include <cstdint>

// Form of an enciphered line after its ">":
//   field (9 characters): "1" (the form), 4 upper-case hex digits of a 16-bit seed, 4 of a
//                         16-bit check (Fletcher-16 of the plain text);
//   ciphertext:           as many bytes as the plain text.
// The alphabet is the 254 byte values other than CR and LF, in ascending order. Plain byte j
// (counted from 0) at alphabet index p becomes the byte at index (p + k_j) mod 254, where k_j
// is drawn from a linear congruential generator started from the seed. An escaped text holds
// no CR or LF, and no ciphertext byte is one, so an enciphered line never breaks. The seed is
// a hash of the plain text, so the same text always gives the same line.

namespace {

constexpr int kAlphabetSize = 254;
constexpr char kForm = '1';

struct Alphabet {
    std::array<int, 256> indexOf{};
    std::array<unsigned char, kAlphabetSize> byteAt{};

    Alphabet()
    {
        int next = 0;
        for (int b = 0; b < 256; ++b) {
            if (b == '\r' || b == '\n') {
                indexOf[b] = -1;
                continue;
            }
            indexOf[b] = next;
            byteAt[next++] = static_cast<unsigned char>(b);
        }
    }
};

const Alphabet& TheAlphabet()
{
    static const Alphabet alphabet;
    return alphabet;
}

class KeyStream {
public:
    explicit KeyStream(uint32_t seed) : state_(seed * 2654435761u + 0x7F4A7C15u) {}
    int Next()
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % kAlphabetSize);
    }

private:
    uint32_t state_;
};

uint32_t SeedOf(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619u;
    }
    return (hash >> 16) ^ (hash & 0xFFFFu);
}

uint32_t CheckOf(std::string_view text)
{
    uint32_t low = 0;
    uint32_t high = 0;
    for (unsigned char byte : text) {
        low = (low + byte) % 255;
        high = (high + low) % 255;
    }
    return (high << 8) | low;
}

void PutHex4(std::string& out, uint32_t value)
{
    static const char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kDigits[(value >> shift) & 0xF];
    }
}

bool ReadHex4(std::string_view text, uint32_t& value)
{
    value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
}

}  // namespace

bool RecordCipher::Encipher(std::string_view plain, std::string& field, std::string& cipher)
{
    if (plain.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    const Alphabet& alphabet = TheAlphabet();
    const uint32_t seed = SeedOf(plain);
    field.assign(1, kForm);
    PutHex4(field, seed);
    PutHex4(field, CheckOf(plain));
    cipher.resize(plain.size());
    KeyStream keys(seed);
    for (size_t j = 0; j < plain.size(); ++j) {
        const int p = alphabet.indexOf[static_cast<unsigned char>(plain[j])];
        cipher[j] = static_cast<char>(alphabet.byteAt[(p + keys.Next()) % kAlphabetSize]);
    }
    return true;
}

bool RecordCipher::Decipher(std::string_view field, std::string_view cipher, std::string& plain)
{
    uint32_t seed = 0;
    uint32_t check = 0;
    if (field.size() != kFieldLength || field[0] != kForm || !ReadHex4(field.substr(1, 4), seed) ||
        !ReadHex4(field.substr(5, 4), check)) {
        return false;
    }
    const Alphabet& alphabet = TheAlphabet();
    std::string text(cipher.size(), '\0');
    KeyStream keys(seed);
    for (size_t j = 0; j < cipher.size(); ++j) {
        const int c = alphabet.indexOf[static_cast<unsigned char>(cipher[j])];
        if (c < 0) {
            return false;
        }
        text[j] =
            static_cast<char>(alphabet.byteAt[(c - keys.Next() + kAlphabetSize) % kAlphabetSize]);
    }
    if (CheckOf(text) != check) {
        return false;
    }
    plain = std::move(text);
    return true;
}
