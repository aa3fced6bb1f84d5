/*
 * Keeps a cell's text or number and gives it back as text; kind alone decides which field counts,
 * and the other may hold an older value.
 */
#include "ui/grid/CellValue.h"

#include "foundation/text/StrUtil.h"

void CellValue::SetText(const std::string& newText)
{
    text = newText;
    kind = kText;
}

void CellValue::SetNumber(double newNumber)
{
    number = newNumber;
    kind = kNumber;
}

std::string CellValue::ToText() const
{
    if (kind == kEmpty) {
        return std::string();
    }
    if (kind == kText) {
        return text;
    }
    return StrUtil::FromDouble(number);
}
