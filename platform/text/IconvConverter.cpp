/*
 * Owns one iconv descriptor and runs whole strings through it, collecting the output by way of a
 * fixed buffer. Each run resets the descriptor, converts until the input ends or fails, and
 * reports how far it got, so that a caller can skip a bad sequence and run again on the rest.
 */
#include "platform/text/IconvConverter.h"

#include <cerrno>

#include <iconv.h>

namespace {

iconv_t Descriptor(void* cd)
{
    return static_cast<iconv_t>(cd);
}

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter()
{
    if (Valid()) {
        iconv_close(Descriptor(cd_));
    }
}

bool IconvConverter::Valid() const
{
    // iconv_open reports failure as -1, not as null.
    return Descriptor(cd_) != reinterpret_cast<iconv_t>(-1);
}

bool IconvConverter::Run(std::string_view in, std::string& out, size_t& consumed)
{
    out.clear();
    consumed = 0;
    if (!Valid()) {
        return false;
    }
    iconv(Descriptor(cd_), nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[4096];
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(Descriptor(cd_), &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        // E2BIG only means the buffer is full: iconv has advanced the source, and the next round
        // goes on from there with an empty buffer.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    if (ok) {
        // A stateful encoding (ISO-2022-JP) may still owe the bytes that end its state.
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(Descriptor(cd_), nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
    }
    // On failure iconv leaves the source at the bad sequence, so two good bytes before it give 2.
    consumed = in.size() - srcLeft;
    return ok;
}

IconvConverter& IconvConverter::SjisToUtf8()
{
    static IconvConverter c("UTF-8", "CP932");
    return c;
}

IconvConverter& IconvConverter::Utf8ToSjis()
{
    static IconvConverter c("CP932", "UTF-8");
    return c;
}
