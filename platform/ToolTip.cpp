#include "platform/ToolTip.h"

#include <QWidget>

#include "platform/TextCodec.h"
#include "platform/Window.h"

// The controls may be gone already (a dialog's controls go with its window, before the dialog
// object and its members): only those still standing in the owner are cleared.
ToolTip::~ToolTip()
{
    if (owner_ == nullptr || !owner_->IsCreated()) {
        return;
    }
    for (Window* control : owner_->Children()) {
        if (tools_.count(control) == 0) {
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
