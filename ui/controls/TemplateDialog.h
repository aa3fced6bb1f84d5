#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/containers/Rect.h"
#include "platform/windows/Dialog.h"

// A dialog without a resource: its template (caption, size, font, no controls) is built in
// memory when it runs.
class TemplateDialog : public Dialog {
public:
    // In dialog units.
    Rect dialogRect = Rect{0, 0, 200, 150};
    std::string caption;
    std::string face;

    TemplateDialog() = default;

    int RunModal();
    // The template block: header, no menu, no class, caption, point size 11 and face.
    std::vector<uint8_t> BuildTemplate() const;

protected:
    bool OnInitDialog() override;
};
