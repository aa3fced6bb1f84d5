/*
 * Writes the parts of one board point as tagged text and reads them back. Records nest: a point's
 * text holds the texts of its stone, annotation and mark, and the annotation holds those of its
 * labels and link. Each key written by a Save must also be known to the matching reader. The state
 * bytes take no part in this.
 */
#include "model/rules/PointCell.h"

#include "foundation/text/TaggedFields.h"
#include "model/rules/StoneColor.h"

std::string TextLabel::Save() const
{
    TaggedFields writer;
    writer.PutInt('c', code);
    writer.PutString('s', text);
    return std::string(writer.Text());
}

void TextLabel::Load(std::string_view tagged)
{
    TaggedFields reader(tagged, "cs");
    // An absent code reads as 0, the value a cleared label has.
    code = reader.GetInt('c', 0);
    text = reader.GetView('s');
}

void CellInfo::ToggleSetupStone(int colour)
{
    // A played stone belongs to the move sequence, so only empty points and start stones get past
    // this test.
    if (StoneColor::IsStone(stone) && !startStone) {
        return;
    }
    if (stone == colour) {
        Clear();
        return;
    }
    stone = colour;
    startStone = true;
}

std::string CellInfo::Save() const
{
    TaggedFields writer;
    writer.PutInt('T', stone);
    writer.PutBool('o', startStone);
    writer.PutInt('n', number);
    return std::string(writer.Text());
}

std::string CellAnnotation::Save() const
{
    TaggedFields writer;
    writer.PutInt('T', type);
    writer.PutString('a', a.Save());
    writer.PutString('b', b.Save());
    writer.PutString('c', c.Save());
    writer.PutString('l', link.Save());
    writer.PutBool('j', mainLine);
    writer.PutInt('m', valueM);
    return std::string(writer.Text());
}

std::string CellMark::Save(bool skipEmpty) const
{
    if (skipEmpty && text.empty()) {
        // The colour is dropped together with the empty symbol, so it does not survive a save with
        // the flag.
        return std::string();
    }
    TaggedFields writer;
    writer.PutStringField('m', text);
    writer.PutIntField('c', colour);
    return std::string(writer.Text());
}

void CellMark::Load(std::string_view tagged)
{
    TaggedFields reader(tagged, "mc");
    text = reader.GetView('m');
    colour = reader.GetInt('c', 0);
}

bool PointCell::HasStone(bool startOnly) const
{
    return StoneColor::IsStone(info.stone) && (!startOnly || info.startStone);
}

bool PointCell::HasContent(bool startOnly) const
{
    // The flag narrows only the stone test. Label texts on a point whose type is not 1 do not
    // count as content.
    return annotation.IsCandidate() || mark.IsSet() || HasStone(startOnly);
}

namespace {

void LoadAnnotation(CellAnnotation& annotation, std::string_view tagged)
{
    annotation.Clear();
    TaggedFields reader(tagged, "Tabcljm");
    annotation.type = reader.GetInt('T', 0);
    annotation.a.Load(reader.GetText('a'));
    annotation.b.Load(reader.GetText('b'));
    annotation.c.Load(reader.GetText('c'));
    annotation.link.Load(reader.GetText('l'));
    annotation.mainLine = reader.GetBool('j', false);
    annotation.valueM = reader.GetInt('m', 0);
}

}  // namespace

void PointCell::Load(std::string_view tagged)
{
    if (tagged.empty()) {
        return;
    }
    TaggedFields reader(tagged, "ijm");
    const std::string_view infoText = reader.GetView('i');
    // Without an info record the stone, its flag and its number stay as they were, whereas
    // annotation and mark below are replaced in either case.
    if (!infoText.empty()) {
        TaggedFields infoReader(infoText, "Ton");
        info.stone = infoReader.GetInt('T', 0);
        info.startStone = infoReader.GetBool('o', false);
        info.number = infoReader.GetInt('n', 0);
    }
    LoadAnnotation(annotation, reader.GetView('j'));
    mark.Load(reader.GetView('m'));
}

std::string PointCell::Save() const
{
    TaggedFields writer;
    writer.PutString('i', info.Save());
    // One field away from its default is enough to write the record, for example a label text left
    // on a point with type 0.
    if (!(annotation == CellAnnotation())) {
        writer.PutString('j', annotation.Save());
    }
    writer.PutString('m', mark.Save(true));
    return std::string(writer.Text());
}
