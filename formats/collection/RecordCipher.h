#pragma once

#include <string>
#include <string_view>

// The cipher of enciphered record lines: ">" + a 9-character field + the ciphertext of the
// escaped record text. It hides the text from casual reading; it is no protection against a
// determined reader. The form is described where it is implemented.
class RecordCipher {
public:
    static constexpr int kFieldLength = 9;

    // Turns an escaped record text into its field and ciphertext. The result is a function of
    // the text alone, so saving the same records twice writes the same bytes. False (nothing
    // written) when the text holds a CR or an LF, which an escaped text never does.
    static bool Encipher(std::string_view plain, std::string& field, std::string& cipher);
    // The inverse; false when the field is not of this cipher or the deciphered text fails the
    // check carried in the field (a damaged line, or one written by another program).
    static bool Decipher(std::string_view field, std::string_view cipher, std::string& plain);
};
