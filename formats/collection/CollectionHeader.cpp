/*
 * Turns the collection header into tagged text and back, pairing each field with one key letter
 * that Save and Load must share.
 */
#include "formats/collection/CollectionHeader.h"

#include "foundation/text/TaggedFields.h"

std::string CollectionHeader::Save() const
{
    // A key added here must also join kHeaderKeys in CollectionFile.cpp, or Read refuses a file
    // holding only this header.
    TaggedFields fields;
    fields.PutBool('E', editAllowed ? 1 : 0);
    fields.PutBool('M', moveAllowed ? 1 : 0);
    fields.PutString('s', eventTableFile);
    fields.PutString('k', playerTableFile);
    fields.PutInt('A', lastRecordCode);
    fields.PutInt('m', recordCount);
    fields.PutString('v', listSettings);
    return fields.GetBuffer();
}

void CollectionHeader::Load(const std::string& text)
{
    TaggedFields fields(text);
    // Every field is overwritten, so an empty text turns both flags off.
    editAllowed = fields.GetBool('E');
    moveAllowed = fields.GetBool('M');
    eventTableFile = fields.GetText('s');
    playerTableFile = fields.GetText('k');
    lastRecordCode = fields.GetInt('A');
    recordCount = fields.GetInt('m');
    listSettings = fields.GetText('v');
}
