#include "platform/windows/ToolTip.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/text/TextCodec.h"
#include "platform/windows/Window.h"

// A dialog's controls may already be gone with its window (a tooltip is a member of the dialog
// and outlives the modal run): only controls that are still children of the owner are touched.
ToolTip::~ToolTip()
{
    if (owner_ == nullptr || !owner_->IsCreated()) {
        return;
    }
    const std::vector<Window*> children = owner_->Children();
    for (auto& [control, text] : tools_) {
        if (std::find(children.begin(), children.end(), control) == children.end()) {
            continue;
        }
        if (auto* widget = static_cast<QWidget*>(control->NativeWidget())) {
            widget->setToolTip(QString());
        }
    }
}

bool ToolTip::Create(Window& owner)
{
    owner_ = &owner;
    return owner.IsCreated();
}

void ToolTip::AddTool(Window& control, const std::string& sjisText)
{
    tools_[&control] = sjisText;
    Apply(control);
}

void ToolTip::UpdateTipText(Window& control, const std::string& sjisText)
{
    AddTool(control, sjisText);
}

void ToolTip::Activate(bool active)
{
    active_ = active;
    for (auto& [control, text] : tools_) {
        Apply(*control);
    }
}

void ToolTip::Apply(Window& control)
{
    auto* widget = static_cast<QWidget*>(control.NativeWidget());
    if (widget == nullptr) {
        return;
    }
    widget->setToolTip(active_ ? QString::fromStdString(TextCodec::ToUtf8(tools_[&control]))
                               : QString());
}

std::string ToolTip::TipText(const Window& control)
{
    auto* widget = static_cast<QWidget*>(control.NativeWidget());
    return widget != nullptr ? TextCodec::ToSjis(widget->toolTip().toStdString()) : std::string();
}
