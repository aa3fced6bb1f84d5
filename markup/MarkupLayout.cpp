#include "markup/MarkupLayout.h"

#include "foundation/text/MarkupText.h"
#include "foundation/text/StrUtil.h"
#include "markup/MarkupCodes.h"
#include "markup/MarkupLinePrinter.h"
#include "ui/bitmaps/OffscreenBitmap.h"

MarkupLayout::MarkupLayout()
{
    linkColour.Set(0, 0, 255);
}

void MarkupLayout::Run()
{
    if (area.painter == nullptr || fileElements == nullptr || pageElements == nullptr) {
        return;
    }
    if (printer == nullptr) {
        ownPrinter_ = std::make_unique<MarkupLinePrinter>();
        printer = ownPrinter_.get();
    }
    if (links == nullptr) {
        links = &scratchLinks_;
    }
    if (pictures == nullptr) {
        ownPictures_ = std::make_unique<MarkupPictures>();
        pictures = ownPictures_.get();
    }
    pictures->BeginDrawing();
    fontStack.Clear();
    fontStack.SetDefault(baseFont);
    work_ = 0;
    textParsed_ = 0;
    picturePixels_ = 0;
    insertCount_ = 0;
    if (backgroundColour >= 0) {
        Color fill;
        fill.value = static_cast<uint32_t>(backgroundColour);
        area.Fill(fill);
    }
    printer->Start(area, lineHeight);
    printer->PenY() = 1 - top;
    DrawPageBackground();
    printer->SetArea(area.InsetMargins(pageElements->pageElement.attributes.Margins()));
    LayoutList(*pageElements);
}

// The page's bgcolor fills the whole area, margins included; with bghalf it tints it.
void MarkupLayout::DrawPageBackground()
{
    const MarkupAttrList& page = pageElements->pageElement.attributes;
    if (!page.Has(MarkupAttrCode::kColor)) {
        return;
    }
    Color colour = page.Colour(Color());
    if (page.Has(MarkupAttrCode::kBgHalf)) {
        area.Tint(colour, page.Real(MarkupAttrCode::kBgHalf, 0.0));
    } else {
        area.Fill(colour);
    }
}

void MarkupLayout::LayoutList(const MarkupElementList& list)
{
    for (const MarkupElement& element : list) {
        if (++work_ > kMaxWork) {
            return;
        }
        LayoutElement(element);
    }
}

void MarkupLayout::LayoutElement(const MarkupElement& element)
{
    printer->Font() = fontStack.Last();
    const MarkupAttrList& attributes = element.attributes;
    if (attributes.Has(MarkupAttrCode::kLeft)) {
        printer->PenX() = attributes.Int(MarkupAttrCode::kLeft, 0);
    }
    if (attributes.Has(MarkupAttrCode::kTops)) {
        printer->PenY() += attributes.Int(MarkupAttrCode::kTops, 0);
    }
    switch (element.code) {
        case MarkupTagCode::kImg:
            DrawImage(element);
            break;
        case MarkupTagCode::kLink:
            DrawLink(element, element.inner);
            break;
        case MarkupTagCode::kJump:
            DrawLink(element, attributes.Text(MarkupAttrCode::kValue));
            break;
        case MarkupTagCode::kInsert:
            LayoutInsert(attributes.Text(MarkupAttrCode::kJname));
            break;
        case MarkupTagCode::kText:
            printer->LineRect(attributes.Text(MarkupAttrCode::kValue));
            break;
        case MarkupTagCode::kLabel:
            printer->LineRect(LabelText(attributes));
            break;
        case MarkupTagCode::kBr:
            printer->NewLine();
            break;
        case MarkupTagCode::kFont:
            PushFont(element);
            break;
        case MarkupTagCode::kBold:
            PushBold(element.inner);
            break;
        default:
            break;
    }
}

// The link text is drawn as written (tags inside a link are not read), in the link colour and
// underlined; a copy of the element with the drawn rectangle goes to the links.
void MarkupLayout::DrawLink(const MarkupElement& element, const std::string& text)
{
    printer->Font().color = linkColour;
    printer->Font().underline = 1;
    MarkupElement drawn = element;
    drawn.rect = printer->LineRect(text);
    links->Add(drawn);
}

// A label shows its escaped text when it has one (outside text written by MarkupText), else its
// value as written.
std::string MarkupLayout::LabelText(const MarkupAttrList& attributes)
{
    if (attributes.Has(MarkupAttrCode::kText)) {
        return MarkupText::Unescape(attributes.Text(MarkupAttrCode::kText));
    }
    return attributes.Text(MarkupAttrCode::kValue);
}

void MarkupLayout::LayoutText(const std::string& text)
{
    if (text.empty() || nesting_ >= kMaxNesting || work_ >= kMaxWork ||
        text.size() > kMaxText - textParsed_) {
        return;
    }
    textParsed_ += text.size();
    MarkupElementList list;
    list.ParseText(text);
    work_ += list.GetCount();
    ++nesting_;
    LayoutList(list);
    --nesting_;
}

void MarkupLayout::LayoutInsert(const std::string& name)
{
    if (fileElements == nullptr || insertDepth_ >= kMaxInsertDepth || insertCount_ >= kMaxInserts) {
        return;
    }
    ++insertCount_;
    ++insertDepth_;
    LayoutText(fileElements->FindPage(name).inner);
    --insertDepth_;
}

// A picture is read (once a page, see MarkupPictures) only where its line is shown, and only
// while the drawing has pixels left for pictures; past them its place is framed.
void MarkupLayout::DrawImage(const MarkupElement& element)
{
    std::string source = element.attributes.Text(MarkupAttrCode::kSrc);
    if (StrUtil::IsBlank(source) || !printer->LineFits()) {
        return;
    }
    const std::string path = baseFolder + source;
    if (picturePixels_ >= kMaxPicturePixels) {
        Point size;
        if (pictures->FindSize(path, size)) {
            printer->DrawPictureFrame(size);
        }
        return;
    }
    const OffscreenBitmap* picture = pictures->Find(path);
    if (picture == nullptr) {
        return;
    }
    printer->DrawPicture(*picture);
    const Point size = picture->GetSize();  // one more each way
    picturePixels_ += int64_t{size.x - 1} * (size.y - 1);
}

// A font starts again from the base font: a font inside b is not bold unless it says so.
void MarkupLayout::PushFont(const MarkupElement& element)
{
    LayoutWithFont(element.attributes.AppliedTo(baseFont), element.inner);
}

// b keeps the colour and size of an enclosing font.
void MarkupLayout::PushBold(const std::string& inner)
{
    FontStyle font = fontStack.Last();
    font.weight = FontStyle::kBold;
    LayoutWithFont(font, inner);
}

void MarkupLayout::LayoutWithFont(const FontStyle& font, const std::string& text)
{
    fontStack.Add(font);
    LayoutText(text);
    fontStack.RemoveLast();
}
