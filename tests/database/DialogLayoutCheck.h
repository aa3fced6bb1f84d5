#pragma once

#include <string>
#include <vector>

#include "platform/windows/Dialog.h"

// The layout check of an open dialog against its dialog definition: what a person sees when
// the dialog has laid itself out.
namespace layouttest {

// A child control of the dialog as it lies now, with the rectangle the definition gives it (in
// pixels of the dialog's font) when it was made from the definition; a control the dialog made
// itself (radio buttons, evaluation buttons) has none.
struct PlacedControl {
    Window* window = nullptr;
    PixelRect now;
    bool fromDefinition = false;
    PixelRect defined;
};

// Pages of controls laid over each other (`PagedLayout`): the controls inside each page frame
// of the definition are moved onto the first frame, 10 pixels down, and the page frames
// themselves stay where the definition puts them, out of view.
struct Paging {
    int firstFrame = 0;
    std::vector<int> pageFrames;
};

// Every child of the dialog, matched to the definition's controls: the n-th control with an id
// in the definition is the n-th child with that id (labels share the id -1). With paging, the
// controls on pages are defined where their pages put them, and the page frames are left out.
std::vector<PlacedControl> PlaceControls(const Dialog& dialog, const DialogDefinition& definition,
                                         const Paging& paging = {});

// The faults of the layout, one line each, empty when there is none:
// - a visible control that reaches outside the client area;
// - two visible controls that overlap where their defined rectangles do not (a control the
//   dialog made itself may lie only inside a group box, over nothing else; any control may lie
//   on a tab control's frame);
// - a control defined inside a group box that is not inside it;
// - a static text that does not fit its rectangle, wrapped as the control wraps it.
std::vector<std::string> LayoutFaults(const Dialog& dialog, const DialogDefinition& definition,
                                      const Paging& paging = {});

// How a control reads in a fault: its id, its kind and its text.
std::string Describe(const Window& control);

}  // namespace layouttest
