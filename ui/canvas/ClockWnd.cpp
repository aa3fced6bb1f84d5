/*
 * Draws the current time into the offscreen bitmap, once a second from the timer and also on start
 * and resize. Each draw reads the time anew and flips the blink phase, which all clocks share.
 */
#include "ui/canvas/ClockWnd.h"

#include "ui/canvas/SevenSegment.h"

namespace {

int g_blinkPhase = 1;

}  // namespace

int ClockWnd::BlinkPhase()
{
    return g_blinkPhase;
}

std::string ClockWnd::ClockText(const Time& time, int phase)
{
    std::string text = time.Format().substr(0, 5);
    // Index 2 is the colon of "14:05", which becomes "14 05"; the size test keeps a shorter text
    // from being written past its end.
    if (phase == 2 && text.size() >= 3) {
        text[2] = ' ';
    }
    return text;
}

void ClockWnd::Start()
{
    EnsureOffscreen();
    Draw();
    SetTimer(kTimerId, 1000);
}

void ClockWnd::Draw()
{
    if (!IsReady()) {
        return;
    }
    g_blinkPhase = g_blinkPhase == 1 ? 2 : 1;
    time.SetNow();
    const std::string text = ClockText(time, g_blinkPhase);
    const int height = canvas.rect.Height();
    canvasStyle.SetDefaults();
    canvasStyle.placement.SetCentred();
    canvasStyle.placement.mode = TextPlacement::kNarrowed;
    // A canvas height of 44 gives a font 40 high and 26 wide.
    canvasStyle.font.height = height - 4;
    canvasStyle.font.width = static_cast<int>(height * 0.6);
    canvasStyle.fill.color.Set(188, 188, 188);
    SevenSegment digits;
    digits.cell = &canvas;
    digits.text = &text;
    digits.Draw();
}

void ClockWnd::OnPaint()
{
    // A clock painted before it has a bitmap is started here, timer included.
    if (!IsReady()) {
        Start();
        Draw();
    }
    CanvasWnd::OnPaint();
}

void ClockWnd::OnSize(int width, int height)
{
    CanvasWnd::OnSize(width, height);
    Draw();
}

void ClockWnd::OnTimer(int /*id*/)
{
    Draw();
    InvalidateAll();
}
