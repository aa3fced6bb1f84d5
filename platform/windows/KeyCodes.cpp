/*
 * Translates between Qt key codes and virtual-key codes: digits, letters and function keys by
 * their offset within a range, other keys by a search through a shared table. Both directions fall
 * through to 0 when neither a range nor the table has the code.
 */
#include "platform/windows/KeyCodes.h"

#include <Qt>
#include <utility>

#include "platform/PlatformTypes.h"

namespace {

// Several Qt keys share one virtual key, and the reverse search takes the first match, so order
// matters: Key_Tab must stand before Key_Backtab, and Key_Return before Key_Enter.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, Vk::Back},    {Qt::Key_Tab, Vk::Tab},
    {Qt::Key_Backtab, Vk::Tab},       {Qt::Key_Return, Vk::Return},
    {Qt::Key_Enter, Vk::Return},      {Qt::Key_Shift, Vk::Shift},
    {Qt::Key_Control, Vk::Control},   {Qt::Key_Alt, Vk::Menu},
    {Qt::Key_Escape, Vk::Escape},     {Qt::Key_Space, Vk::Space},
    {Qt::Key_PageUp, Vk::Prior},      {Qt::Key_PageDown, Vk::Next},
    {Qt::Key_End, Vk::End},           {Qt::Key_Home, Vk::Home},
    {Qt::Key_Left, Vk::Left},         {Qt::Key_Up, Vk::Up},
    {Qt::Key_Right, Vk::Right},       {Qt::Key_Down, Vk::Down},
    {Qt::Key_Insert, Vk::Insert},     {Qt::Key_Delete, Vk::Delete},
    {Qt::Key_Henkan, Vk::ProcessKey}, {Qt::Key_Zenkaku_Hankaku, Vk::ProcessKey},
};

}  // namespace

int KeyCodes::VirtualFromNative(int nativeKey)
{
    if (nativeKey >= Qt::Key_0 && nativeKey <= Qt::Key_9) {
        return '0' + (nativeKey - Qt::Key_0);
    }
    if (nativeKey >= Qt::Key_A && nativeKey <= Qt::Key_Z) {
        return 'A' + (nativeKey - Qt::Key_A);
    }
    // Both ranges run without gaps, so the offset carries over: Key_F5 gives Vk::F1 + 4.
    if (nativeKey >= Qt::Key_F1 && nativeKey <= Qt::Key_F24) {
        return Vk::F1 + (nativeKey - Qt::Key_F1);
    }
    for (const auto& [native, virt] : kKeys) {
        if (native == nativeKey) {
            return virt;
        }
    }
    return 0;
}

int KeyCodes::NativeFromVirtual(int virtualKey)
{
    if (virtualKey >= '0' && virtualKey <= '9') {
        return Qt::Key_0 + (virtualKey - '0');
    }
    // Numpad digits become plain digits, one way only: Numpad0 + 3 gives Key_3, which
    // VirtualFromNative turns into '3'.
    if (virtualKey >= Vk::Numpad0 && virtualKey <= Vk::Numpad0 + 9) {
        return Qt::Key_0 + (virtualKey - Vk::Numpad0);
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return Qt::Key_A + (virtualKey - 'A');
    }
    if (virtualKey >= Vk::F1 && virtualKey < Vk::F1 + 24) {
        return Qt::Key_F1 + (virtualKey - Vk::F1);
    }
    for (const auto& [native, virt] : kKeys) {
        if (virt == virtualKey) {
            return native;
        }
    }
    return 0;
}
