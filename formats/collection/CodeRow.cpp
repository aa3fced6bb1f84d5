/*
 * Fills a code table row and turns it into a tab-separated line and back. ParseTabs reads the
 * columns in the order JoinTabs writes them; the count is not part of the line.
 */
#include "formats/collection/CodeRow.h"

#include "foundation/text/Tokenizer.h"
#include "model/info/CodedName.h"

void CodeRow::SetCodeName(const std::string& newCode, const std::string& newName)
{
    *this = CodeRow();
    code = newCode;
    name = newName;
    count = 1;
}

void CodeRow::SetNameCounted(const std::string& newName)
{
    name = newName;
    count = 1;
}

std::string CodeRow::SortKey() const
{
    // The leading digit decides first, so a name is never compared with a reading.
    return reading.empty() ? "2" + name : "1" + reading;
}

std::string CodeRow::CodedName() const
{
    // The leading "::" selects the CodedName type; without it the name would mean this method.
    return ::CodedName::Compose(code, name);
}

std::string CodeRow::JoinTabs() const
{
    Tokenizer tokens;
    tokens.SetSeparator('\t');
    tokens.Append(code);
    tokens.Append(reading);
    tokens.Append(name);
    tokens.Append(fourth);
    tokens.Append(fifth);
    return tokens.GetBuffer();
}

void CodeRow::ParseTabs(const std::string& line)
{
    Tokenizer tokens(line, '\t');
    code = tokens.GetToken(1);
    reading = tokens.GetToken(2);
    name = tokens.GetToken(3);
    fourth = tokens.GetToken(4);
    fifth = tokens.GetToken(5);
    count = 0;
}
